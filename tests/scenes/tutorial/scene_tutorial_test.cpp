#include "runlogic/tutorial/scene_tutorial.h"
#include "engine/scene/game_object.h"
#include "runlogic/data/run/run_script_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/scene_change/scene_names.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/tutorial/tutorial_keys.h"
#include "runlogic/ui/framework/tutorial_overlays.h"
#include "runlogic/ui/framework/world_marker.h"
#include "scenes/scenes.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

namespace keys = scene_tutorial_keys;

class SceneTutorialScene : public testing::Test {
 protected:
  void SetUp() override {
    RegisterScenes();
    LoadFirstScene(scene_names::kSceneTutorial);
    ASSERT_TRUE(RunUntil([this] { return (tutorial = FindObjectOfType<SceneTutorial>()) && tutorial->overlay; }));
    RunSeconds(3);
  }

  /// As the run script does when it reaches a command with this key.
  static void Execute(std::string_view key) {
    const auto command = New<ScriptCommand>();
    command->tag = key;
    RunManager::Instance()->commandExecuted.Raise(command);
  }

  bool AnyPanelOut() const {
    for (int number = 1; number <= SceneTutorialOverlay::kPanelCount; ++number) {
      const auto panel = tutorial->overlay->Panel(number);
      if (number != SceneTutorialOverlay::kUnlistedPanel && (panel->IsShown() || panel->IsListening())) return true;
    }
    return false;
  }

  Ref<SceneTutorial> tutorial;
};

TEST_F(SceneTutorialScene, LeavingInTheMiddleOfAStepLeavesNoMarkerPanelOrRestriction) {
  Execute(keys::kCommandMap);
  ASSERT_TRUE(RunUntil([this] { return tutorial->overlay->Panel(3)->IsListening(); }, 10));
  tutorial->overlay->Panel(3)->Close();
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindObjectOfType<WorldMarker>()); }, 5))
      << "It points at a planet";
  Execute(keys::kCommandShop);
  ASSERT_TRUE(RunUntil([this] { return tutorial->overlay->Panel(4)->IsListening(); }, 10));
  EXPECT_TRUE(GameManager::Instance()->tutorialRestricted);

  RunManager::Instance()->EndSceneTutorialRun();
  RunFrames(2);
  EXPECT_FALSE(FindObjectOfType<WorldMarker>());
  EXPECT_FALSE(AnyPanelOut());
  EXPECT_FALSE(GameManager::Instance()->tutorialRestricted);
  RunSeconds(1);
  EXPECT_FALSE(FindObjectOfType<WorldMarker>()) << "No step goes on after the abort";
}

TEST_F(SceneTutorialScene, AnUnknownSequenceCompletesAtOnceAndAHeldRestrictionWaitsForTheScript) {
  std::optional<bool> result;
  tutorial->PlaySequence("NoSuchSequence", Unowned([&result](bool done) { result = done; }));
  RunFrames(2);
  EXPECT_EQ(result, true);
  Execute(keys::kCommandHold);
  EXPECT_TRUE(GameManager::Instance()->tutorialRestricted);
  EXPECT_FALSE(AnyPanelOut());
}

}  // namespace
}  // namespace pebblor
