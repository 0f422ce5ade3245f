#pragma once

#include <atomic>
#include <thread>

#include "engine/core/math.h"
#include "engine/ui/immediate_gui.h"
#include "runlogic/devtools/log_viewer/gui_style.h"

namespace pebblor {

class LogViewer;

/// Floods the log from the main thread and from a worker thread, so that the log viewer has something to show, and
/// tells how to open it while it is closed.
class LogViewerTestLogger : public GuiBehaviour {
 public:
  /// The scenes that its buttons load.
  static constexpr const char* kScenes[3] = {"log-viewer", "gallery", "planets"};

  ~LogViewerTestLogger() override;

  void Start() override;
  void Update() override;
  void OnGUI() override;
  void OnDestroy() override;

  void ThreadLoop();

  int logTestCount = 100;
  int threadLogTestCount = 100;
  int loggedCount = 0;
  Ref<LogViewer> viewer;
  GuiStyle labelStyle;
  Rect titleRect, helpRect, sceneButtonRect1, sceneButtonRect2, sceneButtonRect3, frameRateRect;
  std::thread worker;
  float elapsed = 0;

 private:
  void StopWorker();

  std::atomic<bool> stopping{false};
};

/// Turns its object about the vertical axis, so that a scene visibly runs.
class DemoSpinner : public Component {
 public:
  static constexpr float kDegreesPerSecond = 100;

  void Start() override;
  void Update() override;

  Vec3 angles;
};

}  // namespace pebblor
