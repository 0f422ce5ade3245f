/*
 * Produces log lines from two threads and draws a small menu while the viewer is closed. Start
 * lays out the menu and launches the worker, Update logs a few batches per frame and then a
 * heartbeat, and StopWorker ends the thread. The worker shares only the stop flag and its line
 * count with the main thread. A separate component turns its object.
 */
#include "runlogic/devtools/log_viewer/log_viewer_test_logger.h"

#include <imgui.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/graphics/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "runlogic/devtools/log_viewer/log_viewer.h"
#include "runlogic/devtools/log_viewer/log_viewer_texts.h"

namespace pebblor {
namespace {

constexpr int kBatchesPerFrame = 10;
constexpr float kHeartbeatSeconds = 1;
constexpr int kWidth = 240;
constexpr char kTitle[] = "Log viewer test";
constexpr char kHelp[] = "Hold the left button and draw a circle to open the log viewer.";
constexpr const char* kCaptions[3] = {"Load this scene again", "Load the gallery", "Load the planets"};
constexpr char kFrameRate[] = "Frames per second: ";

}  // namespace

// Destroying a thread that can still be joined ends the program, so the worker is stopped here
// too, in case OnDestroy did not run.
LogViewerTestLogger::~LogViewerTestLogger() { StopWorker(); }

void LogViewerTestLogger::Start() {
  // The program runs on without focus, so it needs no leave to run in the background.
  viewer = FindObjectOfType<LogViewer>();
  Log::Info("The log viewer test has started.");
  labelStyle = {.textColor = Color::kWhite, .alignment = GuiAlignment::MiddleCenter, .wordWrap = true};
  const int width = Screen::Width();
  const int height = Screen::Height();
  // Centres the column: a screen 1280 wide gives 640 - 120 = 520. Row tops count from the middle
  // of the height, so negative ones lie above it.
  const float x = static_cast<float>(width / 2 - kWidth / 2);
  const auto row = [&](int top, int rowHeight) {
    return Rect{x, static_cast<float>(height / 2 + top), static_cast<float>(kWidth), static_cast<float>(rowHeight)};
  };
  titleRect = row(-225, 50);
  helpRect = row(-175, 100);
  sceneButtonRect1 = row(-50, 50);
  sceneButtonRect2 = row(0, 50);
  sceneButtonRect3 = row(50, 50);
  frameRateRect = row(100, 50);
  // Cleared before the thread starts, or a flag left from an earlier stop would end its loop at
  // once.
  stopping = false;
  worker = std::thread([this] { ThreadLoop(); });
}

void LogViewerTestLogger::ThreadLoop() {
  // The flag is checked once per round, so a stop waits for at most three more lines.
  for (int i = 0; i < threadLogTestCount && !stopping; ++i) {
    Log::Info("A line from the worker thread");
    Log::Warning("A warning from the worker thread");
    Log::Error("An error from the worker thread");
  }
}

void LogViewerTestLogger::Update() {
  // With the default count of 100 this takes ten frames of 30 lines each.
  for (int batch = 0; batch < kBatchesPerFrame && loggedCount < logTestCount; ++batch) {
    Log::Info("A line from the main thread, number {}", loggedCount);
    Log::Error("An error from the main thread, number {}", loggedCount);
    Log::Warning("A warning from the main thread, number {}", loggedCount);
    ++loggedCount;
  }
  elapsed += Time::DeltaTime();
  if (elapsed >= kHeartbeatSeconds) {
    // The time beyond the full second is dropped rather than carried over.
    elapsed = 0;
    Log::Info("The log viewer test is still running.");
  }
}

void LogViewerTestLogger::OnGUI() {
  if (!viewer || viewer->isOpen) return;
  gui::LabelAt("title", titleRect, kTitle, labelStyle);
  gui::LabelAt("help", helpRect, kHelp, labelStyle);
  const Rect* buttons[3] = {&sceneButtonRect1, &sceneButtonRect2, &sceneButtonRect3};
  for (int i = 0; i < 3; ++i) {
    ImGui::SetCursorPos({buttons[i]->x, buttons[i]->y});
    if (ImGui::Button(kCaptions[i], {buttons[i]->width, buttons[i]->height})) Scenes::Load(kScenes[i]);
  }
  gui::LabelAt("fps", frameRateRect, kFrameRate + log_viewer_texts::First(viewer->fps), labelStyle);
}

void LogViewerTestLogger::OnDestroy() { StopWorker(); }

void LogViewerTestLogger::StopWorker() {
  // The flag goes first so that the join is short. A second call finds nothing to join and
  // returns.
  stopping = true;
  if (worker.joinable()) worker.join();
}

void DemoSpinner::Start() { angles = GetTransform()->EulerAngles(); }

void DemoSpinner::Update() {
  // Adds up in the field instead of reading the transform back; a frame of 0.02 seconds turns the
  // object by 2 degrees.
  angles.y += Time::DeltaTime() * kDegreesPerSecond;
  GetTransform()->SetEulerAngles(angles);
}

}  // namespace pebblor
