/*
 * Turns table rows into encounters and groups of encounters, and answers which encounters fit a
 * level and which group a place plays. Rows point into other tables by id; LoadGroups links to the
 * encounters that LoadEncounters reads, so it comes second. The questions about levels all go
 * through OfLevel, which also applies the stage tier. The questions about places meet in one run
 * variable: RollVariantVariable writes it, and PickGroupForPlace and CountFightsAtPlace match it
 * against the variants of the place's groups.
 */
#include "runlogic/data/encounters/encounter_table.h"

#include <algorithm>

#include "engine/core/list.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/text.h"
#include "runlogic/data/encounters/cell_effect_table.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/encounters/effect_entry_table.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/data/items/status_effect_table.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/framework/stage_tier_table.h"
#include "runlogic/run/run_manager.h"

namespace pebblor {

namespace {

using Encounters = List<Ref<EncounterDefinition>>;

/// A level whose fraction is above this is a half level.
constexpr float kHalfLevelThreshold = 0.4f;
/// The variants that the default place has, for the destinations without groups of their own.
constexpr int kDefaultVariants = 2;

// Curly quotes become straight ones first, so the one test for a straight quote finds both sorts.
// The quotes stay in the title; they are only logged.
std::string ReadTitle(const Record& record) {
  const std::string title = Replace(Replace(record.LocalTitle(Segments::All), "“", "\""), "”", "\"");
  if (Contains(title, "\"")) Log::Debug("Quotes in the title {}", title);
  return title;
}

// A null result means that the row yields no encounter: both check marks must be set, and the kind
// must be neither None nor Draft.
Ref<EncounterDefinition> ReadEncounter(const Record& record) {
  if (!record.Checked(column::kInclude) || !record.Checked(column::kReady)) return nullptr;
  const EncounterKind kind = record.Parsed(record.Option(column::kKind), EnumNamed<EncounterKind>);
  if (kind == EncounterKind::None || kind == EncounterKind::Draft) return nullptr;

  const auto encounter = New<EncounterDefinition>();
  encounter->id = record.Id();
  encounter->kind = kind;
  encounter->endsOnNextTurn = kind == EncounterKind::SingleTurn;
  encounter->title = ReadTitle(record);
  encounter->text = record.LocalText(column::kText);
  encounter->challengeSlots[0] = record.Links(column::kLeft, ChallengeTable::challenges);
  encounter->challengeSlots[1] = record.Links(column::kMiddle, ChallengeTable::challenges);
  encounter->challengeSlots[2] = record.Links(column::kRight, ChallengeTable::challenges);
  // The level is written as a fraction to carry two facts. 2.5 gives level 2, and as 2.5 is above
  // 2.4 the encounter is skipped once the tier is raised; 2.0 gives level 2 and is kept. The
  // threshold lies below one half so that the comparison does not hang on an exact float.
  const float level = record.Float(column::kLevel, 0);
  encounter->level = static_cast<int>(level);
  encounter->skipWhenTierRaised = level > static_cast<float>(encounter->level) + kHalfLevelThreshold;
  encounter->closingSpeech = Trim(record.OptionalLocalText(column::kClosingSpeech), " \n");
  encounter->thirdText = record.OptionalLocalText(column::kIntro);
  encounter->amount = record.Int(column::kAmount, EncounterDefinition::kDefaultAmount);
  encounter->unlockGroups = record.Links(column::kGroups, UnlockTable::groups);
  encounter->flag = record.Checked(column::kFlag);
  encounter->dieLinks = record.Links(column::kDieLinks, CellEffectTable::dieLinks);
  encounter->modifierLinks = record.Links(column::kModifierLinks, CellEffectTable::modifierLinks);
  encounter->statusEffects = record.Links(column::kStatuses, StatusEffectTable::definitions);
  encounter->effectEntries = record.Links(column::kEffects, EffectEntryTable::entries);
  return encounter;
}

Ref<EncounterGroup> ReadGroup(const Record& record) {
  if (!record.Checked(column::kInclude)) return nullptr;
  const auto group = New<EncounterGroup>();
  group->id = record.Id();
  group->encounters = record.Links(column::kEncounters, EncounterTable::definitions);
  group->place = record.Link(column::kPlace, PlaceTable::places);
  // A group without a variant keeps 0. PickGroupForPlace never looks for that number, because it
  // replaces 0 by a draw from 1 up.
  if (record.Has(column::kVariant)) group->variant = record.Int(column::kVariant, 0);
  return group;
}

// The tier is asked at each call, so the same level can give a shorter list later in a run. A half
// level is found under its whole part: 2.5 under 2.
Encounters OfLevel(EncounterKind kind, int level) {
  return EncounterTable::definitions.Rows().Where([&](const auto& encounter) {
    return encounter->kind == kind && encounter->level == level &&
           !(encounter->skipWhenTierRaised && StageTierTable::TierRaised());
  });
}

// Groups are compared by key, not by reference, so two different rows with the same key count as
// one. The wanted group must not be null.
bool HoldsKeyOf(const List<Ref<UnlockGroup>>& groups, Ref<UnlockGroup> wanted) {
  return groups.Any([&](const auto& group) { return group->key == wanted->key; });
}

// A group whose row names no place belongs to none and is passed over. The result is empty for an
// unknown id.
List<Ref<EncounterGroup>> GroupsOfPlace(std::string_view placeId) {
  return EncounterTable::groups.Rows().Where(
      [&](const auto& group) { return group->place && group->place->id == placeId; });
}

}  // namespace

RowMap<EncounterDefinition> EncounterTable::definitions;
RowMap<EncounterGroup> EncounterTable::groups;

bool EncounterDefinition::HasListedRow(Ref<UnlockGroup> group) const { return HoldsKeyOf(unlockGroups, group); }

// All slots are emptied first, so slots beyond the end of a short list stay empty: two challenges
// fill the left and the middle one. The position in the list is used as the slot index, so the
// list must not be longer than kSlotCount. The definition itself changes, for everyone who holds
// it.
void EncounterDefinition::SetChallenges(const List<Ref<ChallengeDefinition>>& challenges) {
  for (auto& slot : challengeSlots) slot.Clear();
  for (int i = 0; i < challenges.Count(); ++i) challengeSlots[i].Add(challenges[i]);
}

void EncounterTable::LoadEncounters() { TableFile::Localized("encounters").Fill(definitions, ReadEncounter); }

void EncounterTable::LoadGroups() { TableFile("encounter_groups").Fill(groups, ReadGroup); }

Encounters EncounterTable::GetLevelListA(int level) { return OfLevel(EncounterKind::DieOffer, level); }

Encounters EncounterTable::GetLevelListB(int level) { return OfLevel(EncounterKind::Bonus, level); }

Encounters EncounterTable::GetLevelListC(int level) { return OfLevel(EncounterKind::Trial, level); }

// Neither the level nor the tier plays a part here, unlike in the lists by level.
Encounters EncounterTable::GetKind9List() {
  return definitions.AllWith(&EncounterDefinition::kind, EncounterKind::SingleTurn);
}

// The given group must itself be among the reached ones, since it is one of the requirements that
// are checked against them. Example: for group a with a and b reached, fights that require {a},
// {a, b} and {a, c} are looked at. The last drops out because c is not reached, and of the others
// only {a, b} is returned, as it requires the most.
Encounters EncounterTable::CandidatesForLevel(int level, Ref<UnlockGroup> group,
                                              const List<Ref<UnlockGroup>>& reachedGroups) {
  const auto isReached = [&](Ref<UnlockGroup> required) { return HoldsKeyOf(reachedGroups, required); };
  const Encounters fitting = OfLevel(EncounterKind::Fight, level).Where([&](const auto& encounter) {
    if (!group || reachedGroups.IsEmpty()) return encounter->unlockGroups.IsEmpty();
    // The first test is needed as well, because All holds for an empty list and would let in the
    // fights that require nothing.
    return encounter->HasListedRow(group) && encounter->unlockGroups.All(isReached);
  });
  // When nothing fits, this stays 0 and the result is empty. When only fights without requirements
  // fit, it is 0 too and keeps them all.
  int most = 0;
  for (const auto& encounter : fitting) most = std::max(most, encounter->unlockGroups.Count());
  return fitting.Where([&](const auto& encounter) { return encounter->unlockGroups.Count() == most; });
}

Ref<EncounterGroup> EncounterTable::PickGroupForPlace(Ref<PlaceDefinition> place) {
  // A run that stands at no place has no group, rather than a broken encounter start.
  if (!place) return nullptr;
  const auto candidates = GroupsOfPlace(place->id);
  if (candidates.IsEmpty()) {
    const auto standIn = PlaceTable::Get(PlaceTable::DefaultPlaceKey());
    return standIn && standIn != place ? PickGroupForPlace(standIn) : nullptr;
  }
  int variant = RunManager::Instance()->GetIntVariable(kVariantVariable);
  // 0 is read as nothing rolled. The number drawn here serves this call only, as the run variable
  // is not written. The upper bound of Range is excluded, hence the + 1.
  if (variant == 0) {
    variant = Random::Range(1, kDefaultVariants + 1);
    Log::Error("No encounter group was rolled for {}", place->title);
  }
  const auto group = candidates.Find([&](const auto& candidate) { return candidate->variant == variant; });
  if (!group) Log::Error("{} has no encounter group {}", place->title, variant);
  return group;
}

int EncounterTable::CountFightsAtPlace(Ref<PlaceDefinition> place) {
  if (!place) return 0;
  const auto candidates = GroupsOfPlace(place->id);
  if (candidates.IsEmpty()) {
    const auto standIn = PlaceTable::Get(PlaceTable::DefaultPlaceKey());
    return standIn && standIn != place ? CountFightsAtPlace(standIn) : 0;
  }
  const int variant = RunManager::Instance()->GetIntVariable(kVariantVariable);
  const auto group = candidates.Find([&](const auto& candidate) { return candidate->variant == variant; });
  return group ? group->encounters.Count() : 0;
}

void EncounterTable::RollVariantVariable(std::string_view placeId) {
  const int count = GroupsOfPlace(placeId).Count();
  // Variants count from 1 while Range starts at 0: a place with three groups gets 1, 2 or 3. This
  // presumes that its groups are numbered without gaps.
  const int variant = count > 0 ? 1 + Random::Range(0, count) : Random::Range(0, kDefaultVariants);
  RunManager::Instance()->SetVariable(kVariantVariable, ToText(variant), VariableScope::Run);
}

}  // namespace pebblor
