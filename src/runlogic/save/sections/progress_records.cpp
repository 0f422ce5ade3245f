/*
 * Holds the groups of each place in two forms: savedLists, by id, is what the archive handles, and
 * liveMap, by row, is what queries and changes work on. RebuildLiveMap fills the second from the
 * first and SyncSavedForm goes the other way. Neither Serialize nor AfterLoad calls them, so a
 * caller has to rebuild after a load and sync before a save. The flags are kept by id and need no
 * such step.
 */
#include "runlogic/save/sections/progress_records.h"

#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/data/progress/unlock_keys.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/archive.h"
#include "runlogic/save/save_record.h"

namespace pebblor {
namespace {

using Place = Ref<PlaceDefinition>;
using Group = Ref<UnlockGroup>;

bool Completes(Group group) { return group->completes; }

}  // namespace

void ProgressRecords::Reset() {
  savedLists.Clear();
  groupFlagsA.Clear();
  groupFlagsB.Clear();
  definitionFlags.Clear();
  keyFlags.Clear();
  for (const auto& place : PlaceTable::places) {
    const bool isHome = RunManager::ClassifyPlace(place) == AssetKind::SceneC;
    // Each place begins with a single group, which differs only for the home place.
    savedLists.Set(place->id, {UnlockTable::Get(isHome ? unlock_key::kHomeDefault : unlock_key::kDefault)->id});
  }
  AfterLoad();
  RebuildLiveMap();
}

void ProgressRecords::AfterLoad() {
  // Groups that do not complete a place get no flag entries here, and TryAdd keeps the flags that
  // were loaded.
  for (const auto& group : UnlockTable::groups.Rows().Where(Completes)) {
    groupFlagsA.TryAdd(group->id, false);
    groupFlagsB.TryAdd(group->id, false);
  }
  for (const auto& definition : UnlockTable::definitions) {
    definitionFlags.TryAdd(definition->id, definition->key == unlock_key::kDefault);
  }
}

void ProgressRecords::RebuildLiveMap() {
  liveMap.Clear();
  for (const auto& [placeId, groupIds] : savedLists) {
    const Place place = PlaceTable::places.Find(placeId);
    // Ids that the tables do not know are dropped here, and the next SyncSavedForm then drops them
    // from the saved form too.
    if (!place) continue;
    // The entry is made before the ids are read, so a place with an empty list is still a key of
    // liveMap. Add refuses a place that is not.
    for (Groups& groups = liveMap[place]; const std::string& id : groupIds) {
      if (const Group group = UnlockTable::groups.Find(id)) groups.Add(group);
    }
  }
}

void ProgressRecords::SyncSavedForm() {
  savedLists.Clear();
  for (const auto& [place, groups] : liveMap)
    savedLists.Set(place->id, groups.Map([](Group group) { return group->id; }));
}

void ProgressRecords::Serialize(Archive& archive) {
  archive.Field("SavedLists", savedLists);
  archive.Field("Records", records);
  archive.Field("DefinitionFlags", definitionFlags);
  archive.Field("GroupFlagsA", groupFlagsA);
  archive.Field("GroupFlagsB", groupFlagsB);
  archive.Field("KeyFlags", keyFlags);
}

bool ProgressRecords::HasCompletedEntry(Place place) const { return static_cast<bool>(GetCompletedEntry(place)); }

Group ProgressRecords::GetCompletedEntry(Place place) const { return liveMap.Get(place).Find(Completes); }

bool ProgressRecords::CanAdd(Place place, Group group) const {
  const Groups groups = liveMap.Get(place);
  // With two plain groups and a completing one the sum is 3 - 1 = 2, below the limit of 3, so one
  // more plain group fits.
  return group->completes || groups.Count() - groups.CountIf(Completes) < kMaxGroupsPerPlace;
}

bool ProgressRecords::Contains(Place place, Group group) const { return liveMap.Get(place).Contains(group); }

List<Place> ProgressRecords::KeysHolding(Group group, bool skipCompleted) const {
  const List<Place> places = skipCompleted ? OpenKeys() : liveMap.Keys().Where(PlaceTable::InBounds);
  return places.Where([&](Place place) { return Contains(place, group); });
}

List<Place> ProgressRecords::OpenKeys() const {
  return liveMap.Keys().Where([this](Place place) { return PlaceTable::InBounds(place) && !HasCompletedEntry(place); });
}

void ProgressRecords::Add(Place place, Group group) {
  // Unlisted places, duplicates and full places are turned away before the event is logged, so a
  // refused group leaves no Gained entry.
  if (!liveMap.Contains(place) || Contains(place, group) || !CanAdd(place, group)) return;
  CommandQueue::LogProgressEvent(group->id, OutcomeEventCode::Gained);
  liveMap.At(place).Add(group);
}

bool ProgressRecords::Remove(Place place, Group group) {
  if (!Contains(place, group)) return false;
  CommandQueue::LogProgressEvent(group->id, OutcomeEventCode::Lost);
  return liveMap.At(place).Remove(group);
}

void ProgressRecords::RemoveEverywhere(Group group) {
  // No Lost event is logged here, and a place left empty stays in liveMap and can take groups
  // again.
  for (auto& [place, groups] : liveMap) groups.Remove(group);
}

void ProgressRecords::RemoveCompletingEntries() {
  for (auto& [place, groups] : liveMap) groups.RemoveIf(Completes);
}

void ProgressRecords::MarkA(Group group) {
  if (group) groupFlagsA.Set(group->id, true);
}

bool ProgressRecords::IsA(Group group) { return group && groupFlagsA[group->id]; }

void ProgressRecords::MarkB(Group group) {
  if (group) groupFlagsB.Set(group->id, true);
}

bool ProgressRecords::IsB(Group group) { return group && groupFlagsB[group->id]; }

void ProgressRecords::MarkDefinition(Ref<UnlockDefinition> definition) {
  if (definition) definitionFlags.Set(definition->id, true);
}

bool ProgressRecords::IsDefinitionMarked(Ref<UnlockDefinition> definition) {
  return definition && definitionFlags[definition->id];
}

}  // namespace pebblor
