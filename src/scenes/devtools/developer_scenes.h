#pragma once

namespace pebblor {

/// The developers' own scenes: the test components, the log viewer's test and the route editor.
void RegisterDeveloperScenes();

/// The small components that test the engine's coroutines, frame time, planes, seeded sequences and tables.
void BuildDiagnosticsScene();
void BuildLogViewerScene();
void BuildRouteEditorScene();
/// A log viewer, closed until a circle is drawn; its object keeps itself across scenes.
void BuildLogViewer();

}  // namespace pebblor
