#include <functional>

#include "engine/scene/scenes.h"
#include "runlogic/devtools/overlay/developer_overlay.h"
#include "runlogic/devtools/screen_test/screen_test_navigator.h"
#include "runlogic/devtools/tiles/tile_sandbox.h"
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

}  // namespace
}  // namespace pebblor
