// How SaveManager captures the live run, and gives a saved one back.

#include "engine/core/enum_names.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/data/events/story_event_table.h"
#include "runlogic/data/run/command_template_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/run/generation_helper.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_random.h"
#include "runlogic/run/saved_run_check.h"
#include "runlogic/save/run_record.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"

namespace pebblor {
namespace {

// nodePlaceIds and nodeTypes each get one entry per node in the same pass, so the same index in
// both describes the same node. Anything added to one has to be added to the other, or every later
// pair slips out of step.
void CaptureMap(RunRecord& record, const RunManager& run) {
  record.currentMap = run.currentMap;
  record.nextMap = run.nextMap;
  record.placeKind = run.GetCurrentPlaceKind();
  Log::Debug("Capturing a run that heads for {}", EnumName(record.placeKind));
  for (const auto& [layer, nodes] : run.GetMapNodeObjects()) {
    for (const Ref<RunMapNode>& node : nodes) {
      record.nodePlaceIds.Add(node->place->id);
      record.nodeTypes.Add(node->nodeType);
      // Nodes without an attachment add nothing, so this list can be shorter than the two above
      // and its indexes do not match theirs.
      if (node->record && node->record->attachment) record.offerLinks.Add(node->record->attachment);
    }
  }
  record.visitedPlaceIds = run.GetVisitedPlaceIds();
  // Without a current node the record keeps its default currentPlaceId.
  if (run.currentNode) record.currentPlaceId = run.currentNode->place->id;
}

void CaptureProgress(RunRecord& record, const RunManager& run) {
  // The record gets a RunRandom object of its own, built from the run's, instead of sharing the
  // live one.
  record.random = New<RunRandom>(run.random);
  record.level = run.level;
  record.scriptIndex = run.scriptIndex;
  record.encountersCleared = run.encounterCounter;
  record.coins = run.coins;
  record.upgradesBought = run.upgradesBought;
  record.upgradePoints = run.upgradePoints;
  // CaptureDice appends to the same list later, so the variables record comes ahead of the dice.
  // With three roster dice and a companion, the order is variables, the three dice, companion.
  record.entityRecords.Add(run.BuildVariablesRecord());
  record.storyPoolIds = GenerationHelper::Instance()->GetUsed().Map([](Ref<StoryEventPool> pool) { return pool->id; });
}

void CaptureDice(RunRecord& record, const DiceInventory& dice) {
  record.partyCapacity = dice.capacity;
  record.poolADieNames = dice.DrawPoolNames();
  record.poolBDieNames = dice.UnownedPoolNames();
  record.offerSets = dice.OfferHistoryNames();
  record.rosterDieNames = dice.RosterNames();
  for (const auto& die : dice.roster) record.entityRecords.Add(die->ToSaveRecord());
  if (dice.companion) record.entityRecords.Add(dice.companion->ToSaveRecord());
}

}  // namespace

Ref<RunRecord> SaveManager::BuildRunRecord() {
  const auto record = New<RunRecord>();
  const auto run = RunManager::Instance();
  // With no current save, runNumber stays at its default and the rest of the run is still
  // captured.
  if (const auto save = GameManager::Instance()->currentSave) record->runNumber = save->runNumber;
  CaptureMap(*record, *run);
  CaptureProgress(*record, *run);
  CaptureDice(*record, *DiceInventory::Instance());
  record->gearPoolNames = GearInventory::Instance()->PoolKeys();
  record->consumableIds = ConsumableInventory::Instance()->HeldKeys();
  record->relicRecords = RelicInventory::Instance()->SaveRecords();
  record->commands = CommandQueue::history;
  record->sceneState = run->SavePlaceSceneState();
  return record;
}

// Needs a current save with a saved run in it. A dead end throws before the command queue or the
// run manager is touched, so the caller finds both as they were.
void SaveManager::ResumeSavedRun() {
  // The run comes from the slot alone, so a missing run file does no harm.
  const Ref<RunRecord> record = GameManager::Instance()->currentSave->savedRun;
  // The caller gives up a run that cannot go on, keeping a copy of its slot, rather than leave the player stuck in it.
  if (const std::optional<std::string> deadEnd = FindDeadEnd(*record)) throw Error(*deadEnd);
  record->AfterLoad();
  // The queue outlives scenes, and would otherwise list every die twice.
  CommandQueue::Reset();
  // This is the list that BuildRunRecord stored from CommandQueue::history. It is put back before
  // the run manager is asked to restore the snapshot.
  CommandQueue::RestoreHistory(record->commands);
  RunManager::Instance()->RestoreSnapshot(New<RunResumeRequest>(record));
}

}  // namespace pebblor
