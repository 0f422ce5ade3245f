#pragma once

namespace pebblor {

/// The developers' own scenes: the log viewer's test and the route editor.
void RegisterDeveloperScenes();

void BuildLogViewerScene();
void BuildRouteEditorScene();
/// A log viewer, closed until a circle is drawn; its object keeps itself across scenes.
void BuildLogViewer();

}  // namespace pebblor
