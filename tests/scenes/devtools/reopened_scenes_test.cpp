#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "engine/scene/scenes.h"
#include "runlogic/board/board.h"
#include "runlogic/devtools/overlay/developer_overlay.h"
#include "runlogic/devtools/screen_test/screen_test_navigator.h"
#include "runlogic/devtools/tiles/tile_sandbox.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/screens/title/save_slot_panel.h"
#include "scenes/scenes.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

/// A developer scene that loads the game's assets on its way in, and what it shows once it is ready.
struct LoadingScene {
  const char* name;
  std::function<bool()> ready;
};

void PrintTo(const LoadingScene& scene, std::ostream* out) { *out << scene.name; }

bool SlotsOffered() {
  const auto overlay = FindObjectOfType<DeveloperOverlay>();
  return overlay && overlay->saveSlotPanel->IsShown() && overlay->saveSlotPanel->chosenHandler;
}

bool ScreenShown() {
  const auto navigator = FindObjectOfType<ScreenTestNavigator>();
  return navigator && navigator->content->ActiveSelf();
}

bool SandboxEnabled() {
  const auto sandbox = FindObjectOfType<TileSandbox>();
  return sandbox && sandbox->IsEnabled();
}

// Loading the assets a second time reports every one of them as filed already, which fails the test.
TEST(ReopenedDeveloperScene, GetsReadyAgainWithoutFilingTheAssetsTwice) {
  RegisterScenes();
  for (const LoadingScene& scene :
       {LoadingScene{"route-editor", &SlotsOffered}, LoadingScene{"screen-test", &ScreenShown},
        LoadingScene{"tile-sandbox", &SandboxEnabled}}) {
    SCOPED_TRACE(scene.name);
    LoadFirstScene(scene.name);
    ASSERT_TRUE(RunUntil(scene.ready));
    Scenes::Load(scene.name);
    Scenes::ApplyPendingChange();
    // The scene's objects are built as they look once ready, and start in the next frame.
    RunFrame();
    EXPECT_TRUE(RunUntil(scene.ready));
  }
}

bool BoardLaidOut() { return static_cast<bool>(FindObjectOfType<Board>()); }

bool ContraptionsFightStarted() {
  return EncounterController::HasInstance() && EncounterController::Instance()->isActive;
}

bool PlaceEntered() { return RunManager::HasInstance() && RunManager::Instance()->placeSceneActive; }

class LeftMidLoad : public testing::TestWithParam<LoadingScene> {};

// A scene that is left before the assets have loaded must not take the load away with it: the next scene would find
// the library neither loaded nor done loading, and either wait for ever or file every asset a second time.
TEST_P(LeftMidLoad, LetsTheSceneOpenedNextGetReady) {
  const LoadingScene& scene = GetParam();
  RegisterScenes();
  LoadFirstScene(scene.name);
  // The scene starts, and with it the load, which is far from done a frame later.
  RunFrames(2);
  ASSERT_FALSE(scene.ready());
  Scenes::Load(scene.name);
  Scenes::ApplyPendingChange();
  RunFrame();
  EXPECT_TRUE(RunUntil(scene.ready));
}

INSTANTIATE_TEST_SUITE_P(DeveloperScenes, LeftMidLoad,
                         testing::Values(LoadingScene{"board", &BoardLaidOut},
                                         LoadingScene{"board-objects", &ContraptionsFightStarted},
                                         LoadingScene{"place-keep", &PlaceEntered},
                                         LoadingScene{"tile-sandbox", &SandboxEnabled}),
                         [](const testing::TestParamInfo<LoadingScene>& info) {
                           std::string name = info.param.name;
                           std::ranges::replace(name, '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace pebblor
