/*
 * Turns a run into its stored form and back. Before writing, PrepareForSave has the maps, records
 * and offers refresh what they store; Serialize then carries the fields in either direction; after
 * reading, AfterLoad rebuilds what is not stored. StripForHistory makes a smaller record that can
 * no longer be resumed.
 */
#include "runlogic/save/run_record.h"

#include "runlogic/actions/commands/command.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/map/model/run_map.h"
#include "runlogic/run/run_random.h"
#include "runlogic/save/archive.h"

namespace pebblor {

// Call it before Serialize writes, or the maps, records and offers go out as they last stood.
// Either map may be null.
void RunRecord::PrepareForSave() {
  if (currentMap) currentMap->PrepareForSave();
  if (nextMap) nextMap->PrepareForSave();
  for (const auto& record : entityRecords) record->PrepareForSave();
  for (const auto& link : offerLinks) link->CaptureForSave();
}

void RunRecord::AfterLoad() {
  // Place i belongs with type i, so the two lists must match in length and order. The pairs are
  // appended, so `nodeCommands` must be empty beforehand or it would hold them twice.
  for (int i = 0; i < nodePlaceIds.Count(); ++i) nodeCommands.Add({nodePlaceIds[i], nodeTypes[i]});
  if (currentMap) currentMap->ResolveAfterLoad();
  if (nextMap) nextMap->ResolveAfterLoad();
  for (const auto& record : entityRecords) record->AfterLoad();
  for (const auto& link : offerLinks) link->ResolveAfterLoad();
}

// What stays tells how the run went: its result and counters, coins, level, commands, roster,
// entity records and relics. A field added only for resuming has to be dropped here too.
void RunRecord::StripForHistory() {
  nodePlaceIds.Clear();
  nodeTypes.Clear();
  offerLinks.Clear();
  visitedPlaceIds.Clear();
  reservedSetsA.Clear();
  reservedSetsB.Clear();
  offerSets.Clear();
  storyPoolIds.Clear();
  poolADieNames.Clear();
  poolBDieNames.Clear();
  consumableIds.Clear();
  reservedNames.Clear();
  reservedRecords.Clear();
  currentMap = nullptr;
  nextMap = nullptr;
  sceneState = nullptr;
}

// Gives the first record with this id, or null when there is none.
Ref<SaveRecord> RunRecord::FindEntityRecord(std::string_view id) const {
  return entityRecords.Find([&](Ref<SaveRecord> record) { return record->id == id; });
}

bool RunRecord::HasRosterDie(std::string_view name) const { return rosterDieNames.Contains(name); }

// The keys are the file format. A key that the file lacks leaves its field at the default without
// an error, so renaming one would silently lose that value from existing saves. `nodeCommands` is
// left out because AfterLoad derives it.
void RunRecord::Serialize(Archive& archive) {
  archive.Field("Random", random);
  archive.Field("Won", won);
  archive.Field("ReservedFlag", reservedFlag);
  archive.Field("RunNumber", runNumber);
  archive.Field("PartyCapacity", partyCapacity);
  archive.Field("UpgradesBought", upgradesBought);
  archive.Field("UpgradePoints", upgradePoints);
  archive.Field("DiceCounter", diceCounter);
  archive.Field("Commands", commands);
  // A null map is written as null and read back as null, which the other methods allow for.
  archive.Field("CurrentMap", currentMap);
  archive.Field("NextMap", nextMap);
  archive.Field("PlaceKind", placeKind);
  archive.Field("NodePlaceIds", nodePlaceIds);
  archive.Field("NodeTypes", nodeTypes);
  archive.Field("OfferLinks", offerLinks);
  archive.Field("VisitedPlaceIds", visitedPlaceIds);
  archive.Field("CurrentPlaceId", currentPlaceId);
  archive.Field("ReservedSetsA", reservedSetsA);
  archive.Field("ReservedSetsB", reservedSetsB);
  archive.Field("OfferSets", offerSets);
  archive.Field("StoryPoolIds", storyPoolIds);
  archive.Field("Coins", coins);
  archive.Field("Level", level);
  archive.Field("EncountersCleared", encountersCleared);
  archive.Field("RosterDieNames", rosterDieNames);
  archive.Field("PoolADieNames", poolADieNames);
  archive.Field("GearPoolNames", gearPoolNames);
  archive.Field("PoolBDieNames", poolBDieNames);
  archive.Field("ScriptIndex", scriptIndex);
  archive.Field("EntityRecords", entityRecords);
  archive.Field("ConsumableIds", consumableIds);
  archive.Field("ReservedNames", reservedNames);
  archive.Field("ReservedRecords", reservedRecords);
  archive.Field("RelicRecords", relicRecords);
  archive.Field("SceneState", sceneState);
}

}  // namespace pebblor
