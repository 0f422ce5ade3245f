/*
 * Builds the log viewer, and a scene to try it in with a spinning block and a test logger.
 * BuildLogViewer stands apart from that scene and needs nothing from it.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "runlogic/devtools/log_viewer/log_viewer.h"
#include "runlogic/devtools/log_viewer/log_viewer_test_logger.h"
#include "scenes/devtools/developer_scenes.h"
#include "scenes/devtools/log_viewer_art.h"
#include "scenes/showcase/showcase_kit.h"
#include "scenes/theme.h"

namespace pebblor {

void BuildLogViewer() {
  const auto object = GameObject::Create("Log viewer");
  // Kept inactive while it is put together, so that the components start only when the icons are
  // set and both of them are on the object.
  object->SetActive(false);
  const auto viewer = object->AddComponent<LogViewer>();
  viewer->icons = DrawLogViewerIcons();
  viewer->icons.skin = {};
  object->AddComponent<LogViewerHooks>();
  object->SetActive(true);
}

void BuildLogViewerScene() {
  using namespace showcase;
  Arena();
  const auto spinner = Block("Spinner", nullptr, {-2.5f, 0.8f, 1}, {1.2f, 1.2f, 1.2f}, theme::kGold);
  Beside<DemoSpinner>(spinner);
  BuildLogViewer();
  Part<LogViewerTestLogger>("Test logger");
}

}  // namespace pebblor
