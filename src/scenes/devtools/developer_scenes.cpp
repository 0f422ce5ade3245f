/*
 * Files three scene names with the functions that build them, which are passed as pointers and not
 * called here.
 */
#include "scenes/devtools/developer_scenes.h"

#include "engine/scene/scenes.h"

namespace pebblor {

void RegisterDeveloperScenes() {
  Scenes::Register("diagnostics", &BuildDiagnosticsScene);
  Scenes::Register("log-viewer", &BuildLogViewerScene);
  Scenes::Register("route-editor", &BuildRouteEditorScene);
}

}  // namespace pebblor
