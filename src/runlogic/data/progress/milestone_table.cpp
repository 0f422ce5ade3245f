/*
 * Reads milestone rows into definitions and hands what a milestone gives to a save. Load builds
 * each definition with ReadMilestone and its two helpers, and files it in one or both of the
 * shared maps. Gear, perks, places and unlock entries are looked up in their own tables' maps
 * while a row is read, so those tables need loading first. ApplyToProfile later passes these links
 * on to the sections of the save.
 */
#include "runlogic/data/progress/milestone_table.h"

#include <algorithm>
#include <utility>

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/core/text.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/progress/perk_table.h"
#include "runlogic/data/progress/unlock_keys.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/data/rules/row_actions.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/die_records.h"
#include "runlogic/save/sections/item_records.h"
#include "runlogic/save/sections/location_unlocks.h"
#include "runlogic/save/sections/profile_values.h"
#include "runlogic/save/sections/progress_records.h"
#include "runlogic/save/sections/unlock_records.h"

namespace pebblor {

namespace {

/// The milestones that bring something new to the star map, by id, and the unlock group that each opens.
constexpr std::pair<std::string_view, std::string_view> kOpenedGroups[] = {
    {"pedlar", unlock_key::kPedlar},   {"grazer", unlock_key::kGrazer},       {"gardener", unlock_key::kGardener},
    {"stoker", unlock_key::kStoker},   {"creeper", unlock_key::kCreeper},     {"digger", unlock_key::kDigger},
    {"crystal", unlock_key::kCrystal}, {"beekeeper", unlock_key::kBeekeeper}, {"wanderer", unlock_key::kWanderer},
    {"lantern", unlock_key::kLantern}};

void ReadTexts(const Record& record, MilestoneDefinition& milestone) {
  milestone.title = record.Translation(column::kTitle);
  // The formula's text is only a substitute: a translated title wins over it.
  if (milestone.title.empty() && record.HasFormula(column::kTitle))
    milestone.title = record.FormulaText(column::kTitle);
  milestone.firstText = GameUtils::ReplaceTextTokens(record.OptionalLocalText(column::kDescription));
  milestone.secondText = GameUtils::ReplaceTextTokens(record.OptionalLocalText(column::kDetail));
  milestone.thirdText = record.OptionalLocalText(column::kExtraText);
}

void ReadRewards(const Record& record, MilestoneDefinition& milestone) {
  milestone.profileValues = record.EmbeddedValue(column::kActions);
  milestone.unlockedGear = record.Links(column::kGear, GearTable::definitions);
  milestone.unlockedPerks = record.Links(column::kPerks, PerkTable::perks);
  milestone.unlockedPlaces = record.Links(column::kPlaces, PlaceTable::places);
  milestone.unlockedEntries = record.Links(column::kUnlocks, UnlockTable::definitions);
  milestone.tierCeiling = record.Int(column::kTier, 0);
}

Ref<MilestoneDefinition> ReadMilestone(const Record& record) {
  // Null means that the row gives no milestone. Rows that are not included or have no kind leave
  // here, before their kind is parsed.
  if (!record.Checked(column::kInclude) || !record.Has(column::kKind)) return nullptr;
  const MilestoneKind kind = record.Parsed(record.Option(column::kKind), EnumNamed<MilestoneKind>);
  if (kind == MilestoneKind::None || kind == MilestoneKind::Draft) return nullptr;

  const auto milestone = New<MilestoneDefinition>();
  milestone->id = record.Id();
  milestone->kind = kind;
  milestone->order = record.Int(column::kOrder, 0);
  milestone->level = record.Int(column::kLevel, 0);
  milestone->value = record.Int(column::kValue, 0);
  ReadTexts(record, *milestone);
  milestone->flag = record.Checked(column::kFlag);
  // One option serves two purposes. Its raw text is what the requirement tests compare, and the
  // same text parsed as a category gives the icon: "MetPedlar" stays as the key and also becomes
  // MilestoneCategory::MetPedlar.
  milestone->requirementKey = record.Option(column::kRequirement);
  milestone->secondCategory = record.Parsed(milestone->requirementKey, EnumNamed<MilestoneCategory>);
  ReadRewards(record, *milestone);
  milestone->marked = record.Checked(column::kMarked);
  milestone->category = record.Parsed(record.OptionOrEmpty(column::kCategory), EnumNamed<MilestoneCategory>);
  milestone->group = record.Int(column::kGroup, 0);
  milestone->shown = record.Checked(column::kShown);
  return milestone;
}

}  // namespace

RowMap<MilestoneDefinition> MilestoneTable::milestones;
RowMap<MilestoneDefinition> MilestoneTable::listed;

bool MilestoneDefinition::IsRequirementMet() const {
  // The profile is asked only for the names in kProfileKeys. Any other requirement, such as "Win",
  // gives false here, and NeedsWin has to be asked about that one.
  if (std::ranges::count(kProfileKeys, requirementKey) == 0) return false;
  // A profile string that does not parse as a truth value counts as not met.
  return TryParseBool(GameManager::Instance()->currentSave->GetProfileValue(requirementKey)).value_or(false);
}

void MilestoneDefinition::ApplyToProfile(Ref<SaveData> save) const {
  if (!save) return;
  if (HasContent(profileValues)) save->profile->MergeFromJson(profileValues);
  // The match is on the milestone's id, not its title or requirement: id "pedlar" marks the group
  // whose key is "Pedlar". An id outside the table marks nothing. The groups must be loaded by
  // now, because UnlockTable::Get searches their map.
  for (const auto& [milestoneId, groupKey] : kOpenedGroups) {
    if (id == milestoneId) save->progress->MarkA(UnlockTable::Get(groupKey));
  }
  for (const auto& gear : unlockedGear) save->itemRecords->UnlockGear(gear);
  for (const auto& perk : unlockedPerks) save->unlockRecords->Unlock(perk);
  for (const auto& place : unlockedPlaces) save->locationUnlocks->Unlock(place);
  // An empty tier cell is read as 0, which stands for a milestone that has no effect on dice, so
  // only a positive ceiling is passed on.
  if (tierCeiling > 0) save->dieRecords->RaiseLevel(tierCeiling);
  for (const auto& entry : unlockedEntries) save->progress->MarkDefinition(entry);
}

void MilestoneTable::Load() {
  TableFile::Localized("milestones").FillQuietly(milestones, [](const Record& record) {
    const auto milestone = ReadMilestone(record);
    // Filing the row in the second map is a side effect of reading it. Both maps refer to the same
    // object, so a change made through one shows in the other. The null test must come first,
    // since ReadMilestone returns null for skipped rows.
    if (milestone && record.Checked(column::kListed)) listed.Add(milestone->id, milestone);
    return milestone;
  });
}

List<Ref<MilestoneDefinition>> MilestoneTable::ListShown() {
  auto shown = milestones.AllWith(&MilestoneDefinition::shown, true);
  shown.SortBy([](const auto& milestone) { return milestone->order; });
  return shown;
}

List<Ref<MilestoneDefinition>> MilestoneTable::ListShownInGroup(int group) {
  // Filtering the sorted list, rather than the map, gives a page the same rising order as the
  // whole.
  return ListShown().Where([&](const auto& milestone) { return milestone->group == group; });
}

}  // namespace pebblor
