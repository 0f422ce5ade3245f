/*
 * Plays a short scripted run up to a map choice, saves it and resumes it, once from an intact slot
 * and once from one whose map names a place that does not exist. PrepareRunAtAMapChoice comes
 * first, since it installs the script, loads data and assets and registers the run scene that
 * EnterRunScene then loads. CaptureRun turns the live run into JSON, so that the state before and
 * after can be compared field by field.
 */
#include "engine/core/files.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/data/config/config_asset_registry.h"
#include "runlogic/data/game_data_root.h"
#include "runlogic/data/table_fixture.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/scene_change/scene_transition.h"
#include "runlogic/framework/screen_navigator.h"
#include "runlogic/map/view/run_map_view.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/archive.h"
#include "runlogic/save/run_record.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "scenes/asset_catalog.h"
#include "scenes/audio/audio_setup.h"
#include "scenes/map/run_map_prefabs.h"
#include "scenes/run/run_managers.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

// Takes the place of the real screens. It never blocks and shows nothing, so the run goes on
// without input.
class BlankNavigator : public ScreenNavigator {
 public:
  bool IsBlocking() const override { return false; }
  void ShowHome() override {}
};

void BuildRunScene() {
  const auto run = BuildRunManagers();
  run->navigator = GameObject::Create("Navigator")->AddComponent<BlankNavigator>();
  run->mapView =
      BuildRunMap(GameObject::Create("World")->GetTransform(), Canvas::CreateOnScreen("Canvas")->GetTransform());
}

void EnterRunScene(RunMode mode) {
  // Set before the load, so that the run mode is already there when the scene is built.
  SceneTransition::SetRequest({.runMode = mode});
  Scenes::Load(scene_names::kRun);
  RunSeconds(2);
}

Json CaptureRun() {
  const auto record = SaveManager::BuildRunRecord();
  record->PrepareForSave();
  // The start node is never entered. It has no type at first, and restoring gives it the default one.
  record->nodeTypes.RemoveAt(0);
  return Archive::ToJson(record);
}

/// A run scene whose script offers the map at once, with a fresh save in slot 1.
void PrepareRunAtAMapChoice() {
  // Replaces the opening script with three steps, run by their order number: two dice are added,
  // then the map is offered.
  ReplaceRecords("script_place_run", R"(
      {"id": "die", "cols": {"order": {"num": 1}, "kind": {"rel": [{"id": "AddDie"}]},
                             "params": {"text": [{"s": "id:\"DieKind005\""}]}}},
      {"id": "companion", "cols": {"order": {"num": 2}, "kind": {"rel": [{"id": "AddDie"}]},
                                   "params": {"text": [{"s": "id:\"DieKind002\""}]}}},
      {"id": "choice", "cols": {"order": {"num": 3}, "kind": {"rel": [{"id": "MapStep"}]}}})");
  GameDataRoot::Instance()->LoadAll();
  ConfigAssetRegistry::Reload();
  RegisterAssetCatalog();
  BuildAudioManager();
  BuildAssetLibrary()->BeginLoading();
  // Loading goes on over several frames, so they are run until the library reports that it is
  // done.
  ASSERT_TRUE(RunUntil([] { return AssetLibrary::Instance()->IsLoaded(); }));
  Scenes::Register(scene_names::kRun, &BuildRunScene);
  SaveManager::currentSlot = 1;
  GameManager::Instance()->SetCurrentSave(New<SaveData>(1), 1);
}

TEST(SavedRun, ContinuingAtAMapChoiceGivesTheSameRun) {
  PrepareRunAtAMapChoice();
  EnterRunScene(RunMode::AtPlace);
  ASSERT_TRUE(SaveManager::HasSavedRun());
  const Json before = CaptureRun();
  // Guards the comparison below, which would mean little for a run with no places or no dice.
  ASSERT_GT(before["NodePlaceIds"].Count(), 0);
  ASSERT_GT(before["RosterDieNames"].Count(), 0);

  GameManager::Instance()->ReloadCurrentSave();
  // Removes the separate run file, so that the resumed run has to come from the slot.
  Files::Delete(SaveManager::FilePath(SaveManager::kRunFileName));
  EnterRunScene(RunMode::Resume);
  const Json after = CaptureRun();
  for (const auto& [key, value] : before.Members()) EXPECT_EQ(after[key].Dump(), value.Dump()) << key;
  // Restoring must not enter dice twice or miss one: the queue has one entry for each die in the
  // party.
  EXPECT_EQ(CommandQueue::dieEntries.Count(), DiceInventory::Instance()->party.Count());
}

TEST(SavedRun, ARunThatNamesAnUnknownPlaceSendsThePlayerBackToTheMenuAndTheSlotKeepsTheRest) {
  ExpectError("its run cannot be continued");
  PrepareRunAtAMapChoice();
  for (const std::string_view scene : {scene_names::kLoading, scene_names::kMainMenu}) Scenes::Register(scene, [] {});
  EnterRunScene(RunMode::AtPlace);
  SaveManager::FinishPendingWrites();
  Json damaged = Json::Parse(Files::Read(SaveManager::SlotPath(1)));
  // Marks a part of the slot that has nothing to do with the run, to show later that it outlives
  // the run.
  damaged.Set("Wins", 4);
  damaged.Find("SavedRun")->Find("CurrentMap")->Set("EndPlaceId", "nowhere");
  const std::string stored = damaged.Dump();
  Files::Write(SaveManager::SlotPath(1), stored);

  GameManager::Instance()->ReloadCurrentSave();
  EnterRunScene(RunMode::Resume);
  EXPECT_EQ(SceneTransition::Pending().sceneName, scene_names::kMainMenu);
  // The slot is kept exactly as it was before the run is taken out of it, so the lost run can
  // still be looked at.
  EXPECT_EQ(Files::Read(SaveManager::SlotPath(1) + ".damaged"), stored);
  SaveManager::FinishPendingWrites();
  const auto slot = SaveManager::LoadAllSlots().First();
  EXPECT_FALSE(slot->savedRun);
  EXPECT_EQ(slot->wins, 4);
}

}  // namespace

}  // namespace pebblor
