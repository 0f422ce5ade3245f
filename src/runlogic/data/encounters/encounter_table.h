#pragma once

#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/data/format/row_map.h"

namespace pebblor {

class CellEffectDieLink;
class CellEffectModifierLink;
class ChallengeDefinition;
class EffectEntry;
class PlaceDefinition;
class StatusEffectDefinition;
class UnlockGroup;

/// Where an encounter is met. The first four are drawn by level; the others are named by id.
enum class EncounterKind {
  None = 0,
  DieOffer = 1,  ///< Its winning challenges pick one of the dice on offer.
  Fight = 2,
  Trial = 3,
  Bonus = 4,
  Chain = 5,
  Finale = 6,
  Event = 7,
  Story = 8,
  SingleTurn = 9,  ///< It ends with its first turn.
  Deal = 10,
  Tutorial = 11,
  Scripted = 12,
  CodexChoice = 13,  ///< Its reward panel shows the place's two choices from the codex.
  Draft = 14,        ///< Not loaded.
};

/// One encounter: three queues of challenges, and what lies on the board at its start.
class EncounterDefinition : public Object {
 public:
  static constexpr int kSlotCount = 3;
  static constexpr int kDefaultAmount = 3;

  /// Whether it requires a group of the same key.
  bool HasListedRow(Ref<UnlockGroup> group) const;
  /// Leaves one challenge in each slot, as far as they go.
  void SetChallenges(const List<Ref<ChallengeDefinition>>& challenges);

  std::string id;
  std::string title;
  std::string text;
  List<List<Ref<ChallengeDefinition>>> challengeSlots = {{}, {}, {}};
  List<Ref<UnlockGroup>> unlockGroups;
  EncounterKind kind = EncounterKind::None;
  int level = 0;
  bool skipWhenTierRaised = false;  ///< Its level was written as a half, such as 2.5.
  std::string closingSpeech;
  std::string thirdText;        ///< A line of introduction.
  int amount = kDefaultAmount;  ///< How many dice it offers.
  bool endsOnNextTurn = false;
  bool flag = false;
  List<Ref<EffectEntry>> effectEntries;
  List<Ref<StatusEffectDefinition>> statusEffects;
  List<Ref<CellEffectDieLink>> dieLinks;
  List<Ref<CellEffectModifierLink>> modifierLinks;
};

/// A chain of encounters that belongs to a destination.
class EncounterGroup : public Object {
 public:
  std::string id;
  List<Ref<EncounterDefinition>> encounters;
  Ref<PlaceDefinition> place;
  int variant = 0;  ///< Its number among the groups of its place, from 1.
};

/// The encounters, and the candidates from which the encounter flow draws.
class EncounterTable {
 public:
  /// The run variable that says which of its destination's groups a run plays.
  static constexpr std::string_view kVariantVariable = "groupVariant";

  static void LoadEncounters();
  static void LoadGroups();

  /// The die offers, the bonus encounters and the trials of a level.
  static List<Ref<EncounterDefinition>> GetLevelListA(int level);
  static List<Ref<EncounterDefinition>> GetLevelListB(int level);
  static List<Ref<EncounterDefinition>> GetLevelListC(int level);
  /// The fights of a level that require the given group and nothing outside the list; of those, the ones that require
  /// the most. Without a group or a list, the fights that require nothing.
  static List<Ref<EncounterDefinition>> CandidatesForLevel(int level, Ref<UnlockGroup> group,
                                                           const List<Ref<UnlockGroup>>& reachedGroups);
  /// The encounters of a single turn.
  static List<Ref<EncounterDefinition>> GetKind9List();

  /// The group of the run's variant. A place without groups borrows those of the default place.
  static Ref<EncounterGroup> PickGroupForPlace(Ref<PlaceDefinition> place);
  static void RollVariantVariable(std::string_view placeId);
  /// The fights in that group, or 0 while the run has rolled none; for the map to tell, so it logs nothing.
  static int CountFightsAtPlace(Ref<PlaceDefinition> place);

  static RowMap<EncounterDefinition> definitions;
  static RowMap<EncounterGroup> groups;
};

}  // namespace pebblor
