/*
 * Sets up a run for a showcase in two steps: one loads the game data and the first slot's save and
 * builds the run scene, the other prepares a run and its party through manager singletons.
 */
#include "scenes/run/showcase_runs.h"

#include "runlogic/data/config/config_asset_registry.h"
#include "runlogic/data/game_data_root.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/scene_change/scene_transition.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "scenes/run/run_scene.h"

namespace pebblor {

void BuildShowcaseRunScene() {
  GameDataRoot::Instance()->LoadAll();
  ConfigAssetRegistry::Reload();
  const auto game = GameManager::Instance();
  SaveManager::currentSlot = 1;
  game->ReloadCurrentSave();
  game->ApplyUnlocks(game->currentSave->unlockRecords);
  // Set before the build, because the run starts in the mode of the request pending at that point.
  SceneTransition::SetRequest({.runMode = RunMode::None});
  BuildRunScene();
}

void PrepareShowcaseRun(int seed) {
  RunManager::Instance()->PrepareMaplessRun(seed);
  DiceInventory::Instance()->SetCapacity(DiceInventory::kRunCapacity);
  for (const char* name : {"DieKind005", "DieKind006", "DieKind007"}) DiceInventory::Instance()->AddDieByName(name);
}

}  // namespace pebblor
