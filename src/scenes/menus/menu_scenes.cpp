/*
 * Registers the builders of the scenes outside a run and offers a direct way into a scene from
 * start-up. EnterByLoading does the preparations itself, in a fixed order: language, game data,
 * then the save for any scene but the main menu, and last the scene change.
 */
#include "scenes/menus/menu_scenes.h"

#include "engine/scene/scenes.h"
#include "runlogic/data/game_data_root.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/scene_change/scene_transition.h"
#include "runlogic/save/game_options.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "scenes/menus/story_prefabs.h"

namespace pebblor {

void RegisterMenuScenes() {
  Scenes::Register(scene_names::kBoot, &BuildBootScene);
  Scenes::Register(scene_names::kLoading, &BuildLoadingScene);
  Scenes::Register(scene_names::kMainMenu, &BuildTitleScene);
  Scenes::Register(scene_names::kStory, &BuildStoryScene);
  Scenes::Register(scene_names::kPerkShop, &BuildPerkShopScene);
  Scenes::Register(scene_names::kRunSetup, &BuildRunSetupScene);
  RegisterStoryPrefabs();
  RegisterPerkIcons();
}

namespace {

/// As the run set-up enters them: the tutorial fight and the scene tutorial start their own scripts.
RunMode EntryMode(std::string_view scene) {
  if (scene == scene_names::kTutorialFight || scene == scene_names::kSceneTutorial) return RunMode::None;
  return RunMode::AtPlace;
}

}  // namespace

// The boot scene is not in the list, as it comes before any loading.
bool IsReachedByLoading(std::string_view scene) {
  using namespace scene_names;
  return List<std::string_view>{kLoading, kMainMenu, kStory, kRun, kPerkShop, kRunSetup, kSceneTutorial, kTutorialFight}
      .Contains(scene);
}

void EnterByLoading(std::string_view scene) {
  // The loading scene is only a passage, so the main menu stands in as the destination.
  if (scene == scene_names::kLoading) scene = scene_names::kMainMenu;
  const auto game = GameManager::Instance();
  game->ReloadLanguageLabel();
  GameDataRoot::Instance()->LoadAll();
  if (scene != scene_names::kMainMenu) {
    // Forces the remembered slot into 1 to kSlotCount: a 0 becomes 1. The slot must be set before
    // the save is reloaded, and the unlocks are then read from that save.
    SaveManager::currentSlot = std::clamp(game->options->lastSlot, 1, SaveManager::kSlotCount);
    game->ReloadCurrentSave();
    game->ApplyUnlocks(game->currentSave->unlockRecords);
  }
  SceneTransition::Go({.sceneName = std::string(scene), .runMode = EntryMode(scene)});
  Scenes::ApplyPendingChange();
}

}  // namespace pebblor
