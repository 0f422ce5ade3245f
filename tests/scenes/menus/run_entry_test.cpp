#include "engine/core/time.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/hud_screen.h"
#include "runlogic/ui/framework/world_marker.h"
#include "runlogic/ui/screens/run_setup/run_setup_screen.h"
#include "runlogic/ui/screens/run_setup/run_start_panel.h"
#include "scenes/menus/menu_fixture.h"
#include "scenes/menus/pointer_prefabs.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {
namespace {

/// With the real run scene.
class RunEntry : public Menus {
 protected:
  void SetUp() override { RegisterScenes(); }
};

TEST_F(RunEntry, ARunCanBeLeftContinuedAndGivenUp) {
  OpenMenuAsVeteran();
  Click(Captioned("New run"));
  ASSERT_TRUE(Reaches(scene_names::kRun));
  ASSERT_TRUE(RunUntil(SaveManager::HasSavedRun, 20));
  PressKey(Key::Escape);
  EXPECT_EQ(Time::Scale(), 0);
  Click(Captioned("Main menu"));
  AwaitMenu();
  EXPECT_EQ(Time::Scale(), 1);

  Click(Captioned("Continue"));
  ASSERT_TRUE(Reaches(scene_names::kRun));
  RunSeconds(2);
  PressKey(Key::Escape);
  Click(Captioned("Give up this run"));
  RunSeconds(3);
  const auto hud = FindObjectOfType<HudNavigator>();
  EXPECT_EQ(hud->CurrentScreen(), hud->hubScreen);
}

TEST_F(RunEntry, TheRunSetUpPassesItsModeOnAndTheStartPanelStartsTheRun) {
  LoadFirstScene(scene_names::kRunSetup);
  ASSERT_TRUE(Reaches(scene_names::kRunSetup));
  const auto setup = FindObjectOfType<RunSetupScreen>();
  setup->options->modeDropdown->SetValue(1);
  Click(setup->options->selectLastButton);
  EXPECT_EQ(setup->options->SecondChoice(), 10);
  Click(setup->buttons->thirdButton);
  ASSERT_TRUE(Reaches(scene_names::kRun));
  EXPECT_EQ(GameManager::Instance()->gameMode, GameMode::Hard);

  RunSeconds(1);
  const auto panel = FindObjectOfType<RunStartPanel>();
  EXPECT_FALSE(panel->continueButton->GetGameObject()->ActiveSelf());
  Click(panel->newRunButton);
  RunSeconds(1);
  EXPECT_FALSE(panel);
}

TEST_F(Menus, AMarkerFollowsItsTargetAndLetsOnlyThatThroughTheTutorialGate) {
  OpenMenu();
  const auto canvas = Canvas::CreateOnScreen("Tutorial");
  ui::Empty(canvas).Size(Canvas::kReferenceSize);
  const auto target = GameObject::Create("Target");
  const auto marker = BuildWorldMarker(nullptr);
  marker->PointAt(target->GetTransform(), canvas->GetTransform(), {0, 0}, target, 0);
  target->GetTransform()->SetPosition({0.3f, 0.2f, 0});
  RunFrames(1);
  EXPECT_LT(glm::distance(ScreenPointOf(marker), ScreenPointOf(target)), 1);

  const auto game = GameManager::Instance();
  EXPECT_FALSE(game->IsTutorialTarget(canvas));
  EXPECT_TRUE(game->IsTutorialTarget(target));
  RunFrames(1);
  EXPECT_FALSE(marker);
  EXPECT_FALSE(game->tutorialRestricted);
}

}  // namespace
}  // namespace pebblor
