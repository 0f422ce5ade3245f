// What the run manager gives to a saved run, and how it rebuilds the run from one.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/text.h"
#include "runlogic/data/run/command_template_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/run/run_script_table.h"
#include "runlogic/encounter/battle_scene_controller.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/map/view/run_map_view.h"
#include "runlogic/rules/tutorial/event_particle_player.h"
#include "runlogic/run/current_save.h"
#include "runlogic/run/generation_helper.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/unlocks/unlock_manager.h"
#include "runlogic/save/run_record.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_record.h"
#include "runlogic/tutorial/run_tutorial.h"
#include "runlogic/ui/framework/scenes/quota_scene_controller.h"
#include "runlogic/ui/framework/scenes/wheel_scene_controller.h"

namespace pebblor {
namespace {

/// The guided run keeps the lesson it reached beside its variables, so that it goes on as a guided run.
constexpr std::string_view kTutorialStageKey = "TutorialStage";

}  // namespace

// Everything goes in as text, in one record. The stage is written last, so it wins over a variable
// of the same key.
Ref<SaveRecord> RunManager::BuildVariablesRecord() const {
  const auto record = New<SaveRecord>(std::string(kVariablesRecordKey));
  for (const auto& [key, value] : variables) record->entries.Set(key, value);
  if (isTutorial) record->entries.Set(std::string(kTutorialStageKey), std::to_string(RunTutorial::Instance()->Stage()));
  return record;
}

// A positive stage is what marks a saved run as guided. A lacking record, a lacking entry, text
// that is no number and a number below 1 all give nothing: "3" gives 3, "0" gives no stage.
std::optional<int> RunManager::SavedTutorialStage(const RunRecord& record) {
  const Ref<SaveRecord> saved = record.FindEntityRecord(kVariablesRecordKey);
  const Json* stage = saved ? saved->entries.Find(kTutorialStageKey) : nullptr;
  if (!stage) return std::nullopt;
  const std::optional<int> number = TryParseInt(stage->AsText());
  return number && *number > 0 ? number : std::nullopt;
}

// Judged from the record, because RestoreSnapshot picks the script before it sets isTutorial.
const List<Ref<ScriptCommand>>& RunManager::ScriptOfSavedRun(const RunRecord& record) {
  return SavedTutorialStage(record) ? RunScriptTable::tutorialRunScript : RunScriptTable::placeRunScript;
}

void RunManager::ResumeTutorialRun(int stage) {
  isTutorial = true;
  const auto tutorial = RunTutorial::Instance();
  tutorial->Setup();
  tutorial->SubscribeOutOfCoins();
  tutorial->ResumeAtStage(stage);
  EventParticlePlayer::Instance();
}

// Keeps the order of the visits, which RestorePath needs to join the stops in turn.
List<std::string> RunManager::GetVisitedPlaceIds() const {
  return visitedNodes.Map([](Ref<RunMapNode> node) { return node->place->id; });
}

Ref<RecordSet> RunManager::SavePlaceSceneState() const {
  if (!placeSceneActive) return nullptr;
  switch (GetCurrentPlaceKind()) {
    case AssetKind::Battle: return BattleSceneController::Instance()->SaveState();
    case AssetKind::SceneA: return SceneControllerA::Instance()->SaveState();
    case AssetKind::SceneB: return SceneControllerB::Instance()->SaveState();
    default: return nullptr;
  }
}

// Later steps lean on earlier ones: the reset comes before anything it could clear, the map view
// before the nodes looked up in it, and the counters before the script is indexed at the end.
void RunManager::RestoreSnapshot(Ref<RunResumeRequest> request) {
  const Ref<RunRecord> record = request->record;
  resumedRecord = record;
  const std::optional<int> tutorialStage = SavedTutorialStage(*record);
  script = ScriptOfSavedRun(*record);
  DiceInventory::Instance()->SetCapacity(record->partyCapacity);
  currentMap = record->currentMap;
  nextMap = record->nextMap;
  destination = GetNextMapEnd();
  ResetRunState();
  // The run draws from its own copy, so the streams in the record stay where they were saved.
  random = New<RunRandom>(record->random);
  RestoreVariables(record);
  // The map deals a guided run's lessons out to its stops again, so it must know the run for one already.
  isTutorial = tutorialStage.has_value();

  mapView->Restore(record);
  currentNode = mapView->FindNode(record->currentPlaceId.value_or(""));
  DiceInventory::Instance()->RestoreFromRecord(record);
  GearInventory::Instance()->RestorePool(record);
  RestorePath(record);
  RestoreCounters(record);
  ConsumableInventory::Instance()->RestoreFromRecord(record);
  UnlockManager::Instance()->CheckUnlocks();
  GenerationHelper::Instance()->RestoreFromSave(record);
  RelicInventory::Instance()->RestoreFromRecords(record->relicRecords);
  SetupNavigator();
  mapChanged.Raise(currentMap);

  // With a saved scene, the node's content is made afresh: a blank battle command marked as a
  // finale stands in, and is set before the move is confirmed.
  if (record->sceneState) {
    currentNodeContent = CommandTemplate::CreateBlank();
    currentNodeContent->type = CommandType::BattleNode;
    currentNodeContent->category = ContentCategory::Finale;
    mapView->ConfirmMove(false);
  }
  // Comes after the general restore and before the waiting command runs, so that command already
  // finds the tutorial set up.
  if (tutorialStage) ResumeTutorialRun(*tutorialStage);
  // The flag keeps a map step from ticking the unlock rules again, since they were ticked before
  // the snapshot was written.
  ExecuteWithDialogue(script[scriptIndex], true);
}

// Writes to the variables directly and so raises no variableChanged. The stage is left out,
// because BuildVariablesRecord adds it afresh from the tutorial.
void RunManager::RestoreVariables(Ref<RunRecord> record) {
  const Ref<SaveRecord> saved = record->FindEntityRecord(kVariablesRecordKey);
  if (!saved) return;
  for (const auto& [key, value] : saved->entries) {
    if (key != kTutorialStageKey) variables.Set(key, value.AsText());
  }
}

void RunManager::RestorePath(Ref<RunRecord> record) {
  // An id that the map does not know is dropped, and the line then joins its neighbours: of A, B
  // and C without B, one line from A to C is drawn. With fewer than two stops there is none.
  for (const std::string& placeId : record->visitedPlaceIds) {
    if (const Ref<RunMapNode> node = mapView->FindNode(placeId)) visitedNodes.Add(node);
  }
  for (int i = 1; i < visitedNodes.Count(); ++i) visitedNodes[i - 1]->ShowLinkLine(visitedNodes[i], false, 0, false);
}

// ExecuteCommand raises the script index before it runs a command, so a record with 5 resumes at
// 4, and 4 becomes 5 again. The record's index must therefore be at least 1.
void RunManager::RestoreCounters(Ref<RunRecord> record) {
  encounterCounter = record->encountersCleared;
  level = record->level;
  // The command that was waiting is executed again.
  scriptIndex = record->scriptIndex - 1;
  SetCoins(record->coins);
  metaPoints = CurrentSave()->metaPoints;
  SetUpgradePoints(record->upgradePoints);
  SetUpgradesBought(record->upgradesBought);
}

}  // namespace pebblor
