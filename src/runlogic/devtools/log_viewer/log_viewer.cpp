/*
 * Takes in lines of the log from whatever thread writes them, keeps them with a snapshot of time,
 * scene, memory and frame rate, and picks which of them the window shows. `HandOver` splits a line
 * and queues it under `pendingLock`; the next `Update` drains the queue, and `AddLog` stores,
 * counts and filters each line. `entries` holds the full list, `collapsedEntries` one entry for
 * each pair of message and trace, and `shownEntries` what passes the filters. An entry finds its
 * snapshot by its place in `samples`. `Initialize` has to run first, since it hooks up the log and
 * builds what drawing needs.
 */
#include "runlogic/devtools/log_viewer/log_viewer.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/application.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/reset.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/graphics/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "runlogic/devtools/log_viewer/log_viewer_texts.h"

namespace pebblor {
namespace {

constexpr float kBytesPerMegabyte = 1024 * 1024;
/// Each stored text costs its characters and a fixed overhead.
constexpr int kInternOverhead = 8;
constexpr float kFrameRatePeriod = 0.25f;
constexpr int kFrameRateFrames = 10;
constexpr float kSmallScreenWidth = 1000;
constexpr float kSmallSize = 32;
constexpr float kLargeSize = 48;
/// A limit below this is taken as this, so that the limit's own line always fits: under a smaller one, every limit
/// line would go over the limit again and clear the store, for ever.
constexpr float kSmallestLimitMb = 0.001f;

/// The viewer that the log's threads feed, guarded by `LogViewer::pendingLock`.
LogViewer* listeningViewer = nullptr;
// Zero until `HandOver` is registered. The registration outlives the viewer, so a later viewer
// must not add a second one, or each line would be queued twice.
int listenerToken = 0;

LogKind KindOf(LogLevel level) {
  switch (level) {
    case LogLevel::Error: return LogKind::Error;
    case LogLevel::Warning: return LogKind::Warning;
    default: return LogKind::Log;
  }
}

/// A line's first row is its message; the rows under it, where the engine puts the calls that led there, its trace.
void HandOver(LogLevel level, std::string_view line) {
  const std::size_t end = line.find('\n');
  // Without a line break `end` is npos and the whole line is the message. Of three rows, the first
  // becomes the message and the other two, still joined, the trace.
  std::string message(line.substr(0, end));
  std::string trace = end == std::string_view::npos ? std::string() : std::string(line.substr(end + 1));
  const std::lock_guard lock(LogViewer::pendingLock);
  if (listeningViewer) listeningViewer->OnLogMessageThreaded(std::move(message), std::move(trace), KindOf(level));
}

// `listenerToken` is left alone: the listener stays registered and drops its lines while
// `listeningViewer` is null.
const OnReset resetViewers([] {
  const std::lock_guard lock(LogViewer::pendingLock);
  listeningViewer = nullptr;
  LogViewer::alreadyCreated = false;
  LogViewer::sceneNames.Clear();
});

/// The active scene's place among the program's scenes, -1 for one that is not among them.
int ActiveSceneIndex() { return Scenes::Names().IndexOf(Scenes::ActiveName()); }

// A scene outside the program's list arrives as -1 and wraps to 255 in the byte.
std::uint8_t SceneByte(int index) { return static_cast<std::uint8_t>(index); }

std::string LocalDateText() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(now));
}

}  // namespace

// Defined by what it is not, so asserts, exceptions and values outside the enum all count as
// errors.
bool IsErrorKind(LogKind kind) { return kind != LogKind::Warning && kind != LogKind::Log; }

std::string LogKindName(LogKind kind) {
  switch (kind) {
    case LogKind::Error: return "Error";
    case LogKind::Assert: return "Assert";
    case LogKind::Warning: return "Warning";
    case LogKind::Log: return "Log";
    case LogKind::Exception: return "Exception";
  }
  // Reached for a value outside the enum, which is written as its number.
  return std::to_string(static_cast<int>(kind));
}

std::string LogSample::GetSceneName() const {
  if (sceneIndex == kNoScene) return log_viewer_texts::kNoScene;
  return sceneIndex < LogViewer::sceneNames.Count() ? LogViewer::sceneNames[sceneIndex] : std::string();
}

bool LogViewer::alreadyCreated = false;
List<std::string> LogViewer::sceneNames;
std::recursive_mutex LogViewer::pendingLock;

void LogViewer::Awake() {
  if (!initialized) Initialize();
}

void LogViewer::Initialize() {
  // A duplicate leaves before `listening` is set, so its own `OnDestroy` returns early and cannot
  // unhook the first viewer.
  if (alreadyCreated) {
    Log::Warning(log_viewer_texts::kDuplicate);
    Destroy(GetGameObject());
    return;
  }
  // The hooks on this object set `size` during this notice, and `BuildStyles` works out fonts and
  // paddings from it, so the notice has to come first.
  Notify("started");
  // The slots start out empty; `Update` writes a name in once it sees that scene active.
  sceneNames = List<std::string>::Filled(Scenes::Names().Count());
  currentSceneName = Scenes::ActiveName();
  KeepAcrossScenes(GetGameObject());
  {
    const std::lock_guard lock(pendingLock);
    listeningViewer = this;
    if (listenerToken == 0) listenerToken = Log::AddListener(&HandOver);
  }
  Scenes::Loaded().Add({this, &LogViewer::OnSceneLoadedNamed});
  listening = true;
  alreadyCreated = true;
  CreateContents();
  LoadOptions();
  BuildStyles();
  initialized = true;
  // If `isOpen` is already true here, the component that draws the window is still needed, and
  // `Show` adds it. It comes after `BuildStyles` because drawing uses the styles.
  if (isOpen) Show();
  const SystemInfo info = Application::GetSystemInfo();
  // The game runs on desktops only, which report no model of their own: the system's name stands for the model.
  deviceModel = info.operatingSystem;
  deviceType = log_viewer_texts::kDeviceType;
  deviceName = info.deviceName;
  graphicsMemory = std::to_string(info.graphicsMemorySize);
  maxTextureSize = std::to_string(info.maxTextureSize);
  systemMemory = std::to_string(info.systemMemorySize);
}

void LogViewer::OnEnable() {
  if (entries.IsEmpty()) Clear();
}

void LogViewer::Start() {
  startDate = LocalDateText();
  StartCoroutine(ReadBuildInfo());
}

void LogViewer::OnDestroy() {
  if (!listening) return;
  listening = false;
  Scenes::Loaded().Remove({this, &LogViewer::OnSceneLoadedNamed});
  // `HandOver` holds this lock during its whole call into the viewer, so once the lock is taken
  // here no thread is still handing a line to this object.
  const std::lock_guard lock(pendingLock);
  if (listeningViewer == this) listeningViewer = nullptr;
}

void LogViewer::OnLogMessageThreaded(std::string message, std::string stackTrace, LogKind kind) {
  const std::lock_guard lock(pendingLock);
  pendingEntries.push_back({kind, std::move(message), std::move(stackTrace)});
}

void LogViewer::Update() {
  // The frame-rate text and the memory figure are refreshed before the queue is drained, because
  // `AddLog` copies both into each sample. The rate is measured last, so a line carries the one
  // worked out in an earlier frame.
  fpsText = log_viewer_texts::Second(fps);
  managedMemoryMb = static_cast<float>(Application::MemoryInUse()) / kBytesPerMegabyte;
  const int scene = ActiveSceneIndex();
  if (scene >= 0 && scene < sceneNames.Count() && sceneNames[scene].empty()) sceneNames[scene] = Scenes::ActiveName();
  UpdateFirstVisibleIndex();
  if (!isOpen && IsOpenGestureDone()) Show();
  DrainPending();
  MeasureFrameRate();
}

void LogViewer::DrainPending() {
  if (pendingEntries.empty()) return;
  const std::lock_guard lock(pendingLock);
  // Goes by index and copies each line out, since `AddLog` may log a line itself when it clears a
  // full store. That line is appended to this same vector, which can move its elements and would
  // break a reference or an iterator. The size is read again on each turn, so the new line is
  // taken in the same pass.
  for (std::size_t i = 0; i < pendingEntries.size(); ++i) {
    const PendingLine line = pendingEntries[i];
    AddLog(line.message, line.stackTrace, line.kind);
  }
  pendingEntries.clear();
}

void LogViewer::MeasureFrameRate() {
  // The first frame just sets the starting time, so that the time before it does not drag down the
  // first rate.
  if (firstFrame) {
    firstFrame = false;
    lastFpsTime = Time::RealNow();
    frameCount = 0;
    return;
  }
  ++frameCount;
  const float elapsed = Time::RealNow() - lastFpsTime;
  // Both bounds must be passed. At 60 frames a second the rate is renewed after about 16 frames,
  // when the time runs out; at 20 it waits for 11 frames, about 0.55 seconds.
  if (elapsed > kFrameRatePeriod && frameCount > kFrameRateFrames) {
    fps = static_cast<float>(frameCount) / elapsed;
    lastFpsTime = Time::RealNow();
    frameCount = 0;
  }
}

// Raises `estimate` only for a text not seen before, at two bytes a character plus the overhead: a
// new text of 5 characters costs 18, the same text again 0.
std::string LogViewer::Intern(const std::string& text, float& estimate) {
  if (const auto stored = internedTexts.find(text); stored != internedTexts.end()) return stored->second;
  internedTexts.emplace(text, text);
  estimate += static_cast<float>((text.empty() ? 0 : text.size() * 2) + kInternOverhead);
  return text;
}

void LogViewer::AddLog(const std::string& rawMessage, const std::string& rawStack, LogKind kind) {
  float estimate = 0;
  const std::string message = Intern(rawMessage, estimate);
  const std::string stack = Intern(rawStack, estimate);
  // The sample records the frame that drains the line, not the moment a thread wrote it. Each line
  // adds its own sample, so the entry's index is simply the last place in the list.
  samples.Add({Time::RealNow(), SceneByte(ActiveSceneIndex()), managedMemoryMb, fps, fpsText});
  samplesMemoryMb = static_cast<float>(samples.Count()) * LogSample::MemorySize() / kBytesPerMegabyte;
  const auto entry = New<LogEntry>(kind, message, stack);
  entry->sampleIndex = samples.Count() - 1;
  entriesMemoryMb += (estimate + entry->MemorySize()) / kBytesPerMegabyte;
  // The line that goes over the limit is dropped along with the rest of the store. The notice
  // logged here joins the queue behind the lines still waiting.
  if (entriesMemoryMb + samplesMemoryMb > std::max(maxMemoryMb, kSmallestLimitMb)) {
    Clear();
    Log::Info("{}{}{}", log_viewer_texts::kLimitBefore, maxMemoryMb, log_viewer_texts::kLimitAfter);
    return;
  }
  // The kind is not part of the key: a text logged first as a message and later as a warning
  // shares one collapsed entry, which keeps the first kind.
  const bool isNew = !entryIndex.ContainsKey(message, stack);
  if (isNew) {
    collapsedEntries.Add(entry);
    entryIndex.GetInner(message)[stack] = entry;
    ++(kind == LogKind::Log       ? collapsedLogCount
       : kind == LogKind::Warning ? collapsedWarningCount
                                  : collapsedErrorCount);
  } else {
    ++(*entryIndex.Find(message, stack))->count;
  }
  ++(kind == LogKind::Log ? logCount : kind == LogKind::Warning ? warningCount : errorCount);
  entries.Add(entry);
  // While collapsed, a repeat raises the count of the entry that already stands for it and gets no
  // row of its own.
  if ((isNew || !collapse) && PassesKindFilter(*entry) && PassesSearch(*entry)) AddToShown(entry);
  Notify("added", entry);
}

void LogViewer::AddToShown(const Ref<LogEntry>& entry) {
  shownEntries.Add(entry);
  UpdateFirstVisibleIndex();
  // Follows new rows only when the view is already near the end, so a reader who scrolled up keeps
  // the place. With 100 rows shown and 16 fitting, it follows from first row 84 on.
  if (firstVisibleIndex >= shownEntries.Count() - VisibleRows()) listScroll.y += size.y;
}

// At a screen height of 1080 and rows of 48, 810 / 48 gives 16; a part of a row is not counted.
int LogViewer::VisibleRows() const { return static_cast<int>(static_cast<float>(Screen::Height()) * 0.75f / size.y); }

void LogViewer::Clear() {
  entries.Clear();
  collapsedEntries.Clear();
  shownEntries.Clear();
  entryIndex.Clear();
  // A kept selection would still hold an index into `samples`, which is emptied below. Lines
  // waiting in `pendingEntries` are not touched and arrive after the clearing.
  selectedEntry = nullptr;
  logCount = warningCount = errorCount = 0;
  collapsedLogCount = collapsedWarningCount = collapsedErrorCount = 0;
  entriesMemoryMb = 0;
  samplesMemoryMb = 0;
  // Nothing is asked to collect the freed memory: the cleared entries and samples are given back as they go.
  samples.Clear();
}

void LogViewer::OnSceneLoaded() {
  if (clearOnSceneLoad) Clear();
  currentSceneName = Scenes::ActiveName();
  Log::Info("{}{}{}", log_viewer_texts::kSceneBefore, currentSceneName, log_viewer_texts::kSceneAfter);
}

void LogViewer::Notify(const char* what, const Ref<LogEntry>& entry) {
  const auto hooks = GetComponent<LogViewerHooks>();
  if (!hooks) return;
  const std::string_view notice = what;
  try {
    if (notice == "started") hooks->OnViewerStarted();
    if (notice == "shown") hooks->OnViewerShown();
    if (notice == "hidden") hooks->OnViewerHidden();
    if (notice == "added") hooks->OnEntryAdded(entry);
  } catch (...) {
    LogCurrentException(fmt::format("LogViewerHooks, on being {}", notice));
  }
}

bool LogViewer::PassesKindFilter(const LogEntry& entry) const {
  switch (entry.kind) {
    case LogKind::Log: return showLog;
    case LogKind::Warning: return showWarning;
    case LogKind::Error:
    case LogKind::Assert:
    case LogKind::Exception: return showError;
  }
  return true;
}

bool LogViewer::PassesSearch(const LogEntry& entry) const {
  if (searchText.empty()) return true;
  // Ignores case and looks at the message alone; a word that stands only in the trace does not
  // match.
  return ToLower(entry.message).find(ToLower(searchText)) != std::string::npos;
}

void LogViewer::FilterEntries() {
  shownEntries.Clear();
  for (const auto& entry : collapse ? collapsedEntries : entries) {
    if (PassesKindFilter(*entry) && PassesSearch(*entry)) shownEntries.Add(entry);
  }
  if (!selectedEntry) return;
  int index = shownEntries.IndexOf(selectedEntry);
  // With `collapse` on, a selected repeat is not in the list itself, so the entry that stands for
  // its message and trace is looked up instead.
  if (index < 0) {
    if (const auto* representative = entryIndex.Find(selectedEntry->message, selectedEntry->stackTrace)) {
      index = shownEntries.IndexOf(*representative);
    }
  }
  // Brings the selected row to the top of the list: row 12 at a height of 32 gives 384.
  if (index >= 0) listScroll.y = static_cast<float>(index) * size.y;
}

void LogViewer::UpdateFirstVisibleIndex() {
  // A scroll of 100 over rows of 32 gives row 3. The upper bound is the count, one past the last
  // row, so an empty list still has the valid range 0 to 0.
  firstVisibleIndex = std::clamp(static_cast<int>(listScroll.y / size.y), 0, shownEntries.Count());
}

void LogViewerHooks::Start() {
  if (!viewer) viewer = GetComponent<LogViewer>();
}

void LogViewerHooks::OnViewerStarted() {
  // The viewer sends this from its `Awake`, which can come before this component's `Start`, so the
  // viewer may have to be found here.
  if (!viewer) viewer = GetComponent<LogViewer>();
  // A screen 800 wide gets cells of 32, one 1920 wide cells of 48.
  const float side = static_cast<float>(Screen::Width()) < kSmallScreenWidth ? kSmallSize : kLargeSize;
  viewer->size = {side, side};
  viewer->userText = kUserText;
}

}  // namespace pebblor
