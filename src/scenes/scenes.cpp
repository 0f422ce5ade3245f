/*
 * Registers the scenes under their names and loads the first one. Each name is tied to a function
 * that builds its scene, so registering builds nothing yet. The loader puts the boot scene before
 * a named scene and lets a frame pass between the two.
 */
#include "scenes/scenes.h"

#include "engine/frame.h"
#include "engine/scene/scenes.h"
#include "runlogic/framework/scene_change/scene_names.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "scenes/asset_catalog.h"
#include "scenes/board/board_object_showcase.h"
#include "scenes/board/board_showcase.h"
#include "scenes/compendium/compendium_prefabs.h"
#include "scenes/devtools/developer_scenes.h"
#include "scenes/devtools/tile_sandbox_scene.h"
#include "scenes/gallery/gallery.h"
#include "scenes/menus/menu_scenes.h"
#include "scenes/places/place_showcase.h"
#include "scenes/run/dealer_prefabs.h"
#include "scenes/run/run_scene.h"
#include "scenes/showcase/showcase_scenes.h"
#include "scenes/tutorial/scene_tutorial_scene.h"
#include "scenes/tutorial/tutorial_fight_scene.h"
#include "scenes/world/travel_tunnel.h"

namespace pebblor {

void RegisterScenes() {
  RegisterAssetCatalog();
  RegisterMenuScenes();
  RegisterGalleryScenes();
  RegisterShowcaseScenes();
  RegisterDevtoolScenes();
  RegisterDeveloperScenes();
  RegisterPlaceShowcases();
  RegisterCompendiumScenes();
  RegisterBoardObjectShowcases();

  RegisterTunnelTextures();
  Scenes::Register(scene_names::kRun, [] { CoverRunWithoutMode(BuildRunScene()); });
  Scenes::Register(scene_names::kSceneTutorial, &BuildSceneTutorialScene);
  Scenes::Register(scene_names::kTutorialFight, &BuildTutorialFightScene);
  Scenes::Register("board", [] { BuildBoardShowcase(); });
  Scenes::Register("figures", [] { BuildFigureShowcase(); });
  Scenes::Register("planets", [] { BuildPlanetShowcase(); });
  Scenes::Register("tunnel", [] { BuildTunnelShowcase(); });
}

void LoadFirstScene(std::string_view name) {
  if (name.empty()) name = scene_names::kBoot;
  // The call below passes no name, which becomes the boot scene, so it cannot come back here and
  // the recursion ends after one level. Without a registered boot scene the named one loads
  // directly.
  if (name != scene_names::kBoot && Scenes::Has(scene_names::kBoot)) {
    LoadFirstScene();
    // The managers start in this frame.
    RunFrame();
  }
  // Asked only after the boot step, so these scenes find the managers started too.
  if (IsReachedByLoading(name)) return EnterByLoading(name);
  Scenes::Load(name);
  Scenes::ApplyPendingChange();
}

}  // namespace pebblor
