#include "runlogic/framework/game_manager.h"
#include "runlogic/tutorial/guided_step.h"
#include "runlogic/tutorial/run_tutorial.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/framework/world_marker.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/pause/pause_menu.h"
#include "scenes/menus/menu_fixture.h"
#include "scenes/run/run_scene.h"

namespace pebblor {
namespace {

TEST_F(Menus, ThePauseMenuOpensWhileATutorialMarkerIsOut) {
  OpenMenuAsVeteran();
  Scenes::Register(scene_names::kRun, [] { BuildRunScene(); });
  SceneTransition::Go({.sceneName = std::string(scene_names::kRun)});
  ASSERT_TRUE(Reaches(scene_names::kRun));
  RunSeconds(3);
  const auto close = FindObjectOfType<HudNavigator>()->infoOverlay->closeButton->GetGameObject();
  const auto canvasRoot = GameObject::Find(RunTutorial::kCanvasRootName)->GetComponent<RectTransform>();
  const auto marker = guided_step::PointAtTarget(
      guided_step::kMarkerPrefab, canvasRoot,
      {.target = close->GetTransform(), .expected = close, .expectsObject = true, .navigation = true});
  ASSERT_TRUE(GameManager::Instance()->tutorialRestricted);

  PressKey(Key::Escape);
  RunSeconds(1);
  EXPECT_TRUE(FindObjectOfType<PauseMenu>()->root->ActiveSelf());
  PressKey(Key::Escape);
  RunSeconds(1);
  EXPECT_TRUE(marker) << "the pause menu leaves the lesson as it was";
  EXPECT_TRUE(GameManager::Instance()->tutorialRestricted);
}

}  // namespace
}  // namespace pebblor
