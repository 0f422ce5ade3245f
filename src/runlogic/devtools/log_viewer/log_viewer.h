#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/immediate_gui.h"
#include "runlogic/devtools/log_viewer/gui_style.h"
#include "runlogic/devtools/log_viewer/log_entry.h"

namespace pebblor {

/// The pictures of the log viewer, given in its scene.
struct LogViewerIcons {
  Ref<Texture> clearIcon, collapseIcon, clearOnSceneLoadIcon, timeIcon, sceneIcon, userIcon, memoryIcon, softwareIcon,
      dateIcon, fpsIcon, infoIcon, saveIcon, searchIcon, copyIcon, closeIcon, buildInfoIcon, systemInfoIcon,
      graphicsInfoIcon, backIcon, logIcon, warningIcon, errorIcon;
  Ref<Texture> buttonTexture, activeButtonTexture, evenRowTexture, oddRowTexture, selectedTexture;
  GuiSkin skin;
};

/// The developers' window onto the log, inside the running game. It stores every line that any thread logs, with the
/// state of the game at that moment, and shows them, filtered and searchable, once a circle is drawn on the screen.
/// The first one keeps itself across scenes; any later one removes itself.
class LogViewer : public Component {
 public:
  /// The lines that the log's threads hand over, until the next frame takes them.
  struct PendingLine {
    LogKind kind;
    std::string message;
    std::string stackTrace;
  };

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  void Initialize();
  /// Takes a line of the log. Any thread may call it.
  void OnLogMessageThreaded(std::string message, std::string stackTrace, LogKind kind);
  void AddLog(const std::string& message, const std::string& stackTrace, LogKind kind);
  void Clear();
  void OnSceneLoaded();

  void Show();
  void Close();
  void DrawGui();
  void BuildStyles();

  bool IsOpenGestureDone();
  Vec2 GetDrag();

  bool PassesKindFilter(const LogEntry& entry) const;
  bool PassesSearch(const LogEntry& entry) const;
  void FilterEntries();
  void UpdateFirstVisibleIndex();

  void LoadOptions();
  void SaveOptions();
  Routine ReadBuildInfo();
  void SaveLogsToFile();
  /// Where the save button writes.
  static std::string ExportPath();

  /// The number of rows that fit in the list.
  int VisibleRows() const;

  static bool alreadyCreated;
  /// One slot for each scene of the program.
  static List<std::string> sceneNames;

  List<LogSample> samples;
  List<Ref<LogEntry>> entries;
  List<Ref<LogEntry>> collapsedEntries;
  List<Ref<LogEntry>> shownEntries;
  TwoKeyMap<std::string, std::string, Ref<LogEntry>> entryIndex;
  std::map<std::string, std::string> internedTexts;

  bool isOpen = false;
  bool collapse = false;
  bool clearOnSceneLoad = false;
  bool showTimeColumn = false;
  bool showSceneColumn = false;
  bool showMemoryColumn = false;
  bool showFpsColumn = false;
  bool showGraph = false;
  bool showLog = true;
  bool showWarning = true;
  bool showError = true;

  int logCount = 0;
  int warningCount = 0;
  int errorCount = 0;
  int collapsedLogCount = 0;
  int collapsedWarningCount = 0;
  int collapsedErrorCount = 0;

  bool showClearOnSceneLoadButton = true;
  bool showTimeButton = true;
  bool showSceneButton = true;
  bool showMemoryButton = true;
  bool showFpsButton = true;
  bool showSearch = true;
  bool showCopyButton = true;
  bool showSaveButton = true;

  std::string buildInfoText;
  std::string startDate;
  float entriesMemoryMb = 0;
  float samplesMemoryMb = 0;
  float managedMemoryMb = 0;
  std::string userText;
  float fps = 0;
  std::string fpsText;
  int currentView = 1;

  LogViewerIcons icons;
  GuiContent clearContent, collapseContent, clearOnSceneLoadContent, timeContent, sceneContent, userContent,
      memoryContent, softwareContent, dateContent, fpsContent, infoContent, saveContent, searchContent, copyContent,
      closeContent, buildInfoContent, systemInfoContent, graphicsInfoContent, backContent, logContent, warningContent,
      errorContent;
  GuiStyle backStyle, activeStyle, plainStyle, cornerLabelStyle, areaStyle, evenRowStyle, oddRowStyle, entryButtonStyle,
      selectedRowStyle, selectedTextStyle, detailTextStyle, searchStyle, sliderStyle, sliderThumbStyle;
  GuiSkin noBarSkin, verticalBarSkin, horizontalBarSkin;

  Vec2 size{32, 32};
  float maxMemoryMb = 20;
  int circlesToOpen = 1;
  std::string currentSceneName;
  std::string searchText;
  std::string deviceModel, deviceType, deviceName, graphicsMemory, maxTextureSize, systemMemory;
  bool initialized = false;

  Rect screenRect, toolbarRect, listRect, detailRect, graphRect, graphMinRect, graphMaxRect, bottomRect, lastRect;
  Vec2 listScroll, detailScroll, toolbarScroll, graphScroll, infoScroll;
  float listOldDrag = 0, detailOldDrag = 0, graphOldDrag = 0, toolbarOldDrag = 0;
  Vec2 infoOldDrag;
  Ref<LogEntry> selectedEntry;
  int firstVisibleIndex = 0;
  Rect countRect, timeRect, timeLabelRect, sceneRect, sceneLabelRect, memoryRect, memoryLabelRect, fpsRect,
      fpsLabelRect;
  float graphStep = 4;
  int firstGraphSample = 0;
  int chosenSample = 0;
  float maxFps = 0, minFps = 0, maxMemory = 0, minMemory = 0;

  List<Vec2> gesturePoints;
  Vec2 gestureSum;
  float gestureLength = 0;
  int gestureCount = 0;
  Vec2 pressPosition;
  Vec2 pointerPosition;

  int frameCount = 0;
  bool firstFrame = true;
  float lastFpsTime = 0;

  /// Filled by the log's threads and emptied by `Update`. The lock may be taken again by the thread that holds it,
  /// since what the viewer logs while it empties the list comes back into it.
  std::vector<PendingLine> pendingEntries;
  /// Guards `pendingEntries` of the viewer that listens.
  static std::recursive_mutex pendingLock;

 private:
  void DrawToolbar();
  void DrawEntryList();
  void DrawRow(int index, int drawn, int rows, bool topSpacer);
  void DrawDetailPane();
  void DrawGraphPane();
  void DrawSampleBar(const LogSample& sample, bool chosenFormat);
  void DrawInfoPage();
  void DrawToolbarButtonSettings();
  bool Toggle(const char* id, const GuiContent& content, bool on);
  float KindCountWidth(int count) const;
  void DrawKindGroup(const char* id, const GuiContent& content, int count, bool& filter, const GuiStyle& offStyle);
  void CreateContents();
  void DrainPending();
  void MeasureFrameRate();
  void AddToShown(const Ref<LogEntry>& entry);
  std::string Intern(const std::string& text, float& estimate);
  void Notify(const char* what, const Ref<LogEntry>& entry = nullptr);

  void OnSceneLoadedNamed(std::string scene) { OnSceneLoaded(); }

  bool listening = false;
};

/// Receives the viewer's notices on its object. Only the start-up notice does anything; the rest are for a project
/// that wants to act on them.
class LogViewerHooks : public Component {
 public:
  static constexpr char kUserText[] = "Draw a circle to open this window.";

  void Start() override;

  void OnViewerStarted();
  void OnViewerShown() {}
  void OnViewerHidden() {}
  void OnEntryAdded(Ref<LogEntry> entry) {}

  Ref<LogViewer> viewer;
};

/// Draws the viewer; it is on the viewer's object only while the viewer is open.
class LogViewerGuiDriver : public GuiBehaviour {
 public:
  void Start() override;
  void OnGUI() override;

  Ref<LogViewer> viewer;
};

}  // namespace pebblor
