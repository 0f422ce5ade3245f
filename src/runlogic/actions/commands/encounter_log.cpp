/*
 * Collects the challenge entries of one encounter and writes them to an archive.
 */
#include "runlogic/actions/commands/encounter_log.h"

#include <algorithm>

#include "runlogic/save/archive.h"

namespace pebblor {

void ChallengeEntry::Serialize(Archive& archive) {
  archive.Field("Turn", turn).Field("Round", round).Field("ChallengeIds", challengeIds);
}

void EncounterLog::AddEntry(ChallengeEntry entry) {
  const auto isHeld = [this](const std::string& id) {
    return entries.Any([&](const ChallengeEntry& held) { return held.challengeIds.Contains(id); });
  };
  // One known id drops the whole entry: with "a" held, an entry of "a" and "b" adds neither. An
  // entry without ids matches nothing and is added.
  if (!entry.challengeIds.Any(isHeld)) entries.Add(std::move(entry));
}

int EncounterLog::HighestTurn() const {
  int highest = 0;
  for (const ChallengeEntry& entry : entries) highest = std::max(highest, entry.turn);
  return highest;
}

void EncounterLog::Serialize(Archive& archive) {
  archive.Field("Succeeded", succeeded)
      .Field("DefinitionId", definitionId)
      .Field("Level", level)
      .Field("Entries", entries);
}

}  // namespace pebblor
