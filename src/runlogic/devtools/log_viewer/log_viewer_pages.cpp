/*
 * Stores the log viewer's options in the preferences, draws its information page, reads the build
 * text and exports the held lines to a file. Loading and saving walk the same two option tables,
 * so a key and its field are paired once for both directions. The page is drawn anew on every call
 * from the viewer's fields, and its buttons and slider write straight back into them, to be stored
 * when the application quits. A changed size also rebuilds the styles, since they depend on it.
 */
#include <fmt/chrono.h>
#include <imgui.h>

#include <chrono>
#include <ctime>
#include <span>

#include "engine/application.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/time.h"
#include "engine/graphics/screen.h"
#include "runlogic/devtools/log_viewer/log_viewer.h"
#include "runlogic/devtools/log_viewer/log_viewer_panes.h"
#include "runlogic/devtools/log_viewer/log_viewer_texts.h"

namespace pebblor {
namespace {

using namespace log_viewer_texts;

// Both ends of the slider on the information page. The default applies when no size is stored.
constexpr float kSmallestSize = 16;
constexpr float kLargestSize = 64;
constexpr float kDefaultSize = 32;

/// The options, each under a key of its own, in the order in which they are read.
struct BoolOption {
  const char* key;
  // A pointer to member, so one constant table serves for reading into a viewer and for writing
  // from it.
  bool LogViewer::* field;
};

constexpr BoolOption kBeforeSearch[] = {
    {"LogViewer.open", &LogViewer::isOpen},
    {"LogViewer.collapse", &LogViewer::collapse},
    {"LogViewer.clearOnSceneLoad", &LogViewer::clearOnSceneLoad},
    {"LogViewer.timeColumn", &LogViewer::showTimeColumn},
    {"LogViewer.sceneColumn", &LogViewer::showSceneColumn},
    {"LogViewer.memoryColumn", &LogViewer::showMemoryColumn},
    {"LogViewer.fpsColumn", &LogViewer::showFpsColumn},
    {"LogViewer.graph", &LogViewer::showGraph},
    {"LogViewer.showLog", &LogViewer::showLog},
    {"LogViewer.showWarning", &LogViewer::showWarning},
    {"LogViewer.showError", &LogViewer::showError},
};

// These say which controls the toolbar offers, apart from whether the thing a control switches is
// on.
constexpr BoolOption kAfterSize[] = {
    {"LogViewer.clearOnSceneLoadButton", &LogViewer::showClearOnSceneLoadButton},
    {"LogViewer.timeButton", &LogViewer::showTimeButton},
    {"LogViewer.sceneButton", &LogViewer::showSceneButton},
    {"LogViewer.memoryButton", &LogViewer::showMemoryButton},
    {"LogViewer.fpsButton", &LogViewer::showFpsButton},
    {"LogViewer.searchBox", &LogViewer::showSearch},
    {"LogViewer.copyButton", &LogViewer::showCopyButton},
    {"LogViewer.saveButton", &LogViewer::showSaveButton},
};

constexpr char kPageKey[] = "LogViewer.page";
constexpr char kSearchKey[] = "LogViewer.search";
constexpr char kSizeKey[] = "LogViewer.size";

void ReadBools(LogViewer& viewer, std::span<const BoolOption> options) {
  for (const BoolOption& option : options) {
    // The field's present value is the fallback, so a key that was never stored leaves it
    // unchanged. Only a stored 1 reads as true.
    viewer.*option.field = Preferences::GetInt(option.key, viewer.*option.field ? 1 : 0) == 1;
  }
}

void WriteBools(const LogViewer& viewer, std::span<const BoolOption> options) {
  for (const BoolOption& option : options) Preferences::SetInt(option.key, viewer.*option.field ? 1 : 0);
}

std::string LocalDateText() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(now));
}

}  // namespace

void LogViewer::LoadOptions() {
  // Page 1 is the fallback here and also where the back button of the information page leads.
  currentView = Preferences::GetInt(kPageKey, 1);
  ReadBools(*this, kBeforeSearch);
  searchText = Preferences::GetString(kSearchKey, "");
  // One number stands for both sides of a square, which is why saving size.x alone is enough.
  const float side = Preferences::GetFloat(kSizeKey, kDefaultSize);
  size = {side, side};
  ReadBools(*this, kAfterSize);
}

void LogViewer::SaveOptions() {
  Preferences::SetInt(kPageKey, currentView);
  WriteBools(*this, kBeforeSearch);
  Preferences::SetString(kSearchKey, searchText);
  Preferences::SetFloat(kSizeKey, size.x);
  WriteBools(*this, kAfterSize);
  // Comes last so that it covers every value set above.
  Preferences::Save();
}

void LogViewer::OnApplicationQuit() {
  // A viewer that was not initialized stores nothing, so its untouched fields cannot replace the
  // stored options.
  if (initialized) SaveOptions();
}

void LogViewer::DrawInfoPage() {
  const float width = static_cast<float>(Screen::Width());
  // Two areas are nested: this one stays fixed and carries the background, the inner one scrolls
  // the rows. Each needs its own End.
  pane::Begin("info", screenRect, &areaStyle, noBarSkin, {0, 0});
  const Vec2 drag = GetDrag();
  // A press position of zero on both axes counts as no press.
  const bool pressed = pressPosition.x != 0 || pressPosition.y != 0;
  // The drag is compared with that of the previous call, so only the change moves the page. If
  // drag.y goes from 10 to 14, the scroll grows by 4; the same change in x lowers it by 4.
  if (drag.x != 0 && pressed) infoScroll.x -= drag.x - infoOldDrag.x;
  if (drag.y != 0 && pressed) infoScroll.y += drag.y - infoOldDrag.y;
  infoOldDrag = drag;
  // Positions inside an area are relative to it, hence the zero origin.
  pane::Begin("infoScroll", {0, 0, screenRect.width, screenRect.height}, nullptr, noBarSkin, infoScroll);
  gui::Space(size.x);
  ImGui::BeginGroup();
  // Icons and texts share this counter as their ImGui ID, because their names repeat in every row.
  int item = 0;
  const auto icon = [&](const GuiContent& content) {
    ImGui::PushID(item++);
    gui::Box("icon", size, content, plainStyle);
    ImGui::PopID();
    gui::SameRow();
    gui::Space(size.x);
  };
  const auto text = [&](const std::string& value) {
    ImGui::PushID(item++);
    gui::Label("text", {0, size.y}, value, plainStyle);
    ImGui::PopID();
    gui::SameRow();
  };
  // Icons and texts leave their row open, so the row has to be ended here before the next margin.
  const auto rowBreak = [&] {
    ImGui::NewLine();
    gui::Space(size.x);
  };
  icon(buildInfoContent);
  text(buildInfoText);
  rowBreak();
  icon(systemInfoContent);
  // Pointers spare copying the three members; the graphics row below builds a list of copied
  // strings instead.
  for (const std::string* value : {&deviceModel, &deviceType, &deviceName}) {
    text(*value);
    gui::Space(size.x);
  }
  rowBreak();
  icon(graphicsInfoContent);
  for (const std::string& value : {Application::GetSystemInfo().graphicsDeviceName, graphicsMemory, maxTextureSize}) {
    text(value);
    gui::Space(size.x);
  }
  rowBreak();
  // Together with the margin from rowBreak this makes three sizes, where text begins after margin,
  // icon and gap. At size 32 that is 96, before any item spacing.
  gui::Space(2 * size.x);
  text(kScreenWidth + std::to_string(Screen::Width()));
  gui::Space(size.x);
  text(kScreenHeight + std::to_string(Screen::Height()));
  rowBreak();
  icon(memoryContent);
  text(systemMemory + kMegabytes);
  rowBreak();
  gui::Space(2 * size.x);
  text(kEntriesMemory + Second(entriesMemoryMb) + kMegabytes);
  gui::Space(size.x);
  text(kProcessMemory + Second(managedMemoryMb) + kMegabytes);
  rowBreak();
  icon(dateContent);
  text(LocalDateText());
  text(kStartedAt + startDate);
  rowBreak();
  icon(timeContent);
  text(Third(Time::RealNow()));
  rowBreak();
  icon(fpsContent);
  text(fpsText);
  rowBreak();
  icon(userContent);
  text(userText);
  rowBreak();
  icon(sceneContent);
  text(currentSceneName);
  rowBreak();
  icon(sceneContent);
  text(kVersion + Application::Version());
  ImGui::NewLine();
  DrawToolbarButtonSettings();
  ImGui::NewLine();
  gui::Space(size.x);
  text(kSizeLabel + First(size.x));
  gui::Space(size.x);
  float chosen = size.x;
  // Painted first and without moving the cursor, so the slider lands on top of it.
  pane::Background(sliderStyle, {width * 0.5f, size.y});
  ImGui::SetNextItemWidth(width * 0.5f);
  ImGui::PushStyleVar(ImGuiStyleVar_GrabMinSize, sliderThumbStyle.fixedWidth);
  ImGui::SliderFloat("##size", &chosen, kSmallestSize, kLargestSize, "");
  ImGui::PopStyleVar();
  // The slider edits a copy, so the styles are rebuilt only when the size really changed.
  if (chosen != size.x) {
    size = {chosen, chosen};
    BuildStyles();
  }
  rowBreak();
  if (gui::Button("back", size * 2.0f, backContent, backStyle)) currentView = 1;
  ImGui::EndGroup();
  // Takes back the scroll that ImGui limited to the content, so dragging past an end does not pile
  // up in infoScroll.
  infoScroll = pane::End();
  pane::End();
}

void LogViewer::DrawToolbarButtonSettings() {
  gui::Space(size.x);
  gui::Label("heading", {0, size.y}, kToolbarHeading, plainStyle);
  ImGui::NewLine();
  gui::Space(size.x);
  const auto toggle = [&](const char* id, const GuiContent& content, bool& option, const std::string* over) {
    // The style is picked before the click flips the option, so a new state shows from the next
    // drawing on.
    if (gui::Button(id, size * 2.0f, content, option ? activeStyle : backStyle)) option = !option;
    // Has to follow the button directly, since the label drawn next would become the last item.
    lastRect = gui::LastRect();
    if (over) gui::LabelAt(id, lastRect, *over, cornerLabelStyle);
    gui::SameRow();
  };
  const std::string time = First(Time::RealNow());
  const std::string memory = First(managedMemoryMb);
  toggle("clearOnLoad", clearOnSceneLoadContent, showClearOnSceneLoadButton, nullptr);
  toggle("time", timeContent, showTimeButton, &time);
  toggle("scene", sceneContent, showSceneButton, &currentSceneName);
  toggle("memory", memoryContent, showMemoryButton, &memory);
  toggle("fps", fpsContent, showFpsButton, &fpsText);
  toggle("search", searchContent, showSearch, nullptr);
  toggle("copy", copyContent, showCopyButton, nullptr);
  if (gui::Button("save", size * 2.0f, saveContent, showSaveButton ? activeStyle : backStyle)) {
    showSaveButton = !showSaveButton;
  }
  lastRect = gui::LastRect();
  gui::TextField("##shownSearch", lastRect, searchText, searchStyle);
}

// A coroutine that completes the file name to a full address, waits one frame and then reads it.
// On failure buildInfoText keeps its former value and an error is logged.
Routine LogViewer::ReadBuildInfo() {
  std::string name = kBuildInfoFile;
  if (name.find(kSchemeMarker) == std::string::npos) {
    std::string folder = Files::AssetsFolder();
    // Without an assets folder, the one beside the program is used.
    if (folder.empty()) folder = Files::ProgramFolder() + kSubFolder;
    name = Files::Combine(folder, name);
  }
  // Without a web request for local files, the address is read straight from the disk after a frame.
  std::string address = name;
  if (address.find(kSchemeMarker) == std::string::npos) address = kFilePrefix + address;
  co_yield Wait::NextFrame();
  // Takes off the prefix added above and so regains the plain path; an address with another scheme
  // would pass unchanged.
  const std::string path = address.starts_with(kFilePrefix) ? address.substr(std::string(kFilePrefix).size()) : address;
  if (const auto text = Files::TryRead(path)) {
    buildInfoText = *text;
  } else {
    Log::Error("The build information could not be read from {}", address);
  }
}

std::string LogViewer::ExportPath() { return Files::DataFolder() + kExportFile; }

void LogViewer::SaveLogsToFile() {
  const std::string path = ExportPath();
  Log::Info("{}{}", kSavingTo, path);
  // The export has a fixed name, so each one replaces the last.
  if (Files::Exists(path)) Files::Delete(path);
  std::string lines;
  for (const auto& entry : entries) {
    // Kind, message and stack trace are joined by the separator. Nothing is escaped, so a stack
    // trace of several lines spreads over several lines of the file.
    lines += LogKindName(entry->kind) + kSeparator + entry->message + kSeparator + entry->stackTrace + "\n";
  }
  Files::Write(path, lines);
}

}  // namespace pebblor
