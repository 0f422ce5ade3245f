/*
 * Opens the pause menu over a run in which a piece of the tutorial is on the screen, once by
 * keyboard and once by pad. Both tests enter the real run scene from the menu, put up that piece
 * by hand, and check that the menu still answers and that the lesson is left as it was.
 */
#include "engine/application.h"
#include "engine/scene/prefab.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/tutorial/guided_step.h"
#include "runlogic/tutorial/run_tutorial.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/tutorial_overlays.h"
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
  // Pointing at a target is what restricts the input; without the restriction the presses below
  // would prove nothing about it.
  ASSERT_TRUE(GameManager::Instance()->tutorialRestricted);

  PressKey(Key::Escape);
  RunSeconds(1);
  EXPECT_TRUE(FindObjectOfType<PauseMenu>()->root->ActiveSelf());
  // Marker and restriction are checked after this second press, so neither press of Escape may
  // have cleared them.
  PressKey(Key::Escape);
  RunSeconds(1);
  EXPECT_TRUE(marker) << "the pause menu leaves the lesson as it was";
  EXPECT_TRUE(GameManager::Instance()->tutorialRestricted);
}

TEST_F(Menus, ByPadThePauseMenuKeepsTheFocusWhenALessonsMessageComesUpBehindIt) {
  OpenMenuAsVeteran();
  Scenes::Register(scene_names::kRun, [] { BuildRunScene(); });
  SceneTransition::Go({.sceneName = std::string(scene_names::kRun)});
  ASSERT_TRUE(Reaches(scene_names::kRun));
  RunSeconds(3);
  const auto canvasRoot = GameObject::Find(RunTutorial::kCanvasRootName)->GetTransform();
  const auto prefab = AssetLibrary::Instance()->GetPrefab(RunTutorial::kOverlayPrefab);
  const auto messages = Instantiate<RunTutorialOverlay>(prefab, canvasRoot->GetChild(0));
  messages->LocalizeLabels();
  const Ref<TutorialMessagePanel> message = messages->Panel(1);
  PressGamepad(GamepadButton::Start);
  // The menu has to be open before the message is, since the test is about a message that arrives
  // later and could draw the focus to itself.
  ASSERT_TRUE(FindObjectOfType<PauseMenu>()->root->ActiveSelf());

  // A lesson goes on while the game stands still, and its next message comes up beneath the menu.
  guided_step::OpenMessagePanel(message);
  // Seven presses down lead from the first button to the eighth. If the message took one of them,
  // the focus would stop short and South would press another button than the last.
  constexpr int kButtonsAboveQuit = 7;
  for (int press = 0; press < kButtonsAboveQuit; ++press) PressGamepad(GamepadButton::DpadDown);
  PressGamepad(GamepadButton::South);
  EXPECT_TRUE(Application::IsQuitRequested()) << "the pad reaches the menu's last button, which quits the game";
  EXPECT_TRUE(message->IsListening()) << "the message still waits to be read";
}

}  // namespace
}  // namespace pebblor
