#pragma once

#include <string_view>

namespace pebblor {

/// Whether the developer scene has a drive: a script that uses each of its controls once through the mouse and the
/// keys, and looks for what each control did.
bool HasSceneDrive(std::string_view scene);

/// Loads the scene and drives it. Every control whose work did not show is logged as an error. False if any did not.
/// The engine must have been reset, the scenes registered and the data folder chosen before.
bool DriveScene(std::string_view scene);

/// Whether an error line is one that the scene logs on purpose, as the log viewer's scene does to show errors.
bool IsShownOnPurpose(std::string_view scene, std::string_view line);

}  // namespace pebblor
