#pragma once

#include <string>

#include "engine/core/list.h"

namespace pebblor {

class Archive;

/// The challenges completed at one moment of an encounter. Without any, it only marks how far the encounter got.
struct ChallengeEntry {
  void Serialize(Archive& archive);

  int turn = 0;
  int round = 0;
  List<std::string> challengeIds;
};

/// What a command keeps of one encounter.
struct EncounterLog {
  /// Drops an entry that names a challenge already held.
  void AddEntry(ChallengeEntry entry);
  /// Never below 0.
  int HighestTurn() const;
  void Serialize(Archive& archive);

  bool succeeded = true;
  std::string definitionId;
  int level = 0;
  List<ChallengeEntry> entries;
};

}  // namespace pebblor
