#pragma once

#include <fmt/format.h>

#include <string>

namespace pebblor::log_viewer_texts {

/// Running times and memory over the toggles, the size label, and the frame rate of the test scene.
inline std::string First(float value) { return fmt::format("{:.1f}", value); }
/// Values in rows, panes and on the information page.
inline std::string Second(float value) { return fmt::format("{:.2f}", value); }
/// The running time on the information page.
inline std::string Third(float value) { return fmt::format("{:.3f}", value); }

constexpr char kDuplicate[] = "A log viewer is already running; this one removes itself.";
constexpr char kLimitBefore[] = "The log viewer went over its memory limit of ";
constexpr char kLimitAfter[] = " MB and dropped every line it held.";
constexpr char kSceneBefore[] = "Scene \"";
constexpr char kSceneAfter[] = "\" loaded.";
constexpr char kNoScene[] = "(no scene)";
constexpr char kDeviceType[] = "Desktop";
constexpr char kAboveRows[] = "...";
constexpr char kMegabytes[] = " MB";
constexpr char kNothingSelected[] = "No line is selected.";
constexpr char kScreenWidth[] = "Screen width ";
constexpr char kScreenHeight[] = "Screen height ";
constexpr char kEntriesMemory[] = "Lines: ";
constexpr char kProcessMemory[] = "Program: ";
constexpr char kStartedAt[] = "  Started ";
constexpr char kVersion[] = "Version ";
constexpr char kToolbarHeading[] = "Toolbar buttons";
constexpr char kSizeLabel[] = "Size ";
constexpr char kSavingTo[] = "Saving the log to ";
constexpr char kSeparator[] = " | ";
constexpr char kBuildInfoFile[] = "build_info.txt";
constexpr char kSchemeMarker[] = "://";
constexpr char kSubFolder[] = "/assets";
constexpr char kFilePrefix[] = "file://";
constexpr char kExportFile[] = "/log_viewer.txt";

}  // namespace pebblor::log_viewer_texts
