/*
 * Puts a running log viewer through its work inside the test engine. A helper builds the viewer
 * and lets a frame pass; the tests then feed it, either straight through AddLog or through the
 * engine's Log, and read its lists, counters and flags back. After a line goes through Log a frame
 * is run before the entries are read, while a line given to AddLog is checked at once. The filter
 * fields are plain values, and lines stored earlier are judged by them again when FilterEntries
 * runs. Gestures and toolbar clicks come from simulated mouse input.
 */
#include <cmath>
#include <numbers>
#include <thread>

#include "engine/application.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/graphics/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "runlogic/devtools/log_viewer/log_viewer.h"
#include "runlogic/devtools/log_viewer/log_viewer_test_logger.h"
#include "scenes/devtools/developer_scenes.h"
#include "support/engine_test.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

// A frame passes between building and finding, so the entries may already hold lines that no test
// wrote. That is why several tests call Clear first or count by a prefix.
Ref<LogViewer> MakeViewer() {
  BuildLogViewer();
  RunFrame();
  return FindObjectOfType<LogViewer>();
}

/// The lines stored since the viewer was made, without those that the engine or the viewer add on their own.
int CountStartingWith(const List<Ref<LogEntry>>& entries, std::string_view start) {
  return entries.CountIf([&](const Ref<LogEntry>& entry) { return entry->message.starts_with(start); });
}

Vec2 Middle() { return Screen::Size() / 2.0f; }

/// Holds the button and moves round a circle, in steps of `degrees`, for `turns` turns.
void DrawCircle(float radius, float turns, float degrees = 20) {
  // The pointer is on the circle before the button goes down; pressing at the centre would add a
  // stray radius to the stroke.
  MoveMouse(Middle() + Vec2{radius, 0});
  HoldMouse();
  // Angle 0 is the place of the press, so the moves begin one step on, and the bound is inclusive
  // so that a full turn closes. One turn in steps of 20 makes 18 moves, the last at 360; half a
  // turn makes 9 and ends opposite the start.
  for (float angle = degrees; angle <= 360 * turns; angle += degrees) {
    const float radians = angle * std::numbers::pi_v<float> / 180;
    MoveMouse(Middle() + Vec2{std::cos(radians), std::sin(radians)} * radius);
  }
}

TEST(LogViewer, CollapsesRepeatsAndCountsEveryKind) {
  const auto viewer = MakeViewer();
  viewer->Clear();
  viewer->collapse = true;
  // A repeat is told by its message and its trace together: these three fold into one entry with a
  // count of 3, while the same message with another trace starts an entry of its own. Seven stored
  // lines thus fold into five.
  for (int i = 0; i < 3; ++i) viewer->AddLog("again", "trace", LogKind::Log);
  viewer->AddLog("again", "another trace", LogKind::Log);
  viewer->AddLog("asserted", "", LogKind::Assert);
  viewer->AddLog("odd", "", static_cast<LogKind>(7));
  viewer->AddLog("careful", "", LogKind::Warning);
  EXPECT_EQ(viewer->entries.Count(), 7);
  EXPECT_EQ(viewer->collapsedEntries.Count(), 5);
  EXPECT_EQ(viewer->collapsedEntries[0]->count, 3);
  EXPECT_EQ(viewer->logCount, 4);
  EXPECT_EQ(viewer->collapsedLogCount, 2);
  EXPECT_EQ(viewer->errorCount, 2) << "An assert and an unknown kind count as errors";
  EXPECT_EQ(viewer->warningCount, 1);
  EXPECT_EQ(viewer->shownEntries.Count(), 5) << "Only a message's first arrival is shown while collapsing";
  // With all three kinds hidden, "asserted" goes with the errors, but the line of kind 7 stays,
  // although it was counted as an error. Counting and filtering treat an unknown kind differently.
  viewer->showLog = viewer->showWarning = viewer->showError = false;
  viewer->FilterEntries();
  ASSERT_EQ(viewer->shownEntries.Count(), 1);
  EXPECT_EQ(viewer->shownEntries[0]->message, "odd") << "A value that is no kind passes every filter";
}

TEST(LogViewer, SearchesMessagesWithoutCaseAndFindsTheCollapsedSelection) {
  const auto viewer = MakeViewer();
  viewer->Clear();
  viewer->AddLog("Loading the Board", "", LogKind::Log);
  // The word stands in the trace alone, so this line would turn up below if the search read traces
  // too.
  viewer->AddLog("nothing here", "board in the trace", LogKind::Log);
  for (int i = 0; i < 5; ++i) viewer->AddLog("repeat", "", LogKind::Log);
  viewer->searchText = "BOARD";
  viewer->FilterEntries();
  ASSERT_EQ(viewer->shownEntries.Count(), 1);
  EXPECT_EQ(viewer->shownEntries[0]->message, "Loading the Board");

  viewer->searchText.clear();
  // The selected line is the last of the five repeats, at index 6. Folded, the list reads "Loading
  // the Board", "nothing here", "repeat", so the selection has to be mapped to row 2, and the
  // scroll is two row heights.
  viewer->selectedEntry = viewer->entries.Last();
  viewer->collapse = true;
  viewer->FilterEntries();
  EXPECT_EQ(viewer->listScroll.y, 2 * viewer->size.y) << "The list scrolls to the repeat's first arrival";
}

TEST(LogViewer, GoingOverTheMemoryLimitDropsEverythingAndKeepsTheLimitLine) {
  const auto viewer = MakeViewer();
  // The limit is so low that the single line of 10,000 characters below crosses it. The notice
  // then stands alone: the small line, the long one and their samples are all gone.
  viewer->maxMemoryMb = 0.01f;
  viewer->AddLog("small", "", LogKind::Log);
  Log::Info("{}", std::string(10000, 'x'));
  RunFrame();
  ASSERT_EQ(viewer->entries.Count(), 1);
  EXPECT_TRUE(viewer->entries[0]->message.starts_with("The log viewer went over its memory limit"));
  EXPECT_EQ(viewer->samples.Count(), 1);
}

TEST(LogViewer, AZeroMemoryLimitStillKeepsTheLimitLineInsteadOfClearingForEver) {
  const auto viewer = MakeViewer();
  // Under a limit of zero the notice itself is too big. If storing it set off another clearing,
  // each clearing would write a new notice and the entries would never settle.
  viewer->maxMemoryMb = 0;
  Log::Info("{}", std::string(2000, 'x'));
  RunFrame();
  ASSERT_EQ(viewer->entries.Count(), 1);
  EXPECT_TRUE(viewer->entries[0]->message.starts_with("The log viewer went over its memory limit"));
}

TEST(LogViewer, StoresEveryLineOfAWorkerThreadAndOfItsOwnDrain) {
  const auto viewer = MakeViewer();
  std::thread worker([] {
    for (int i = 0; i < 100; ++i) Log::Info("worker line {}", i);
  });
  // Frames run while the worker may still be logging, so writing and draining can overlap. The
  // join then makes sure that all hundred lines are written, and the frames after it drain what is
  // left.
  RunFrames(2);
  worker.join();
  RunFrames(2);
  EXPECT_EQ(CountStartingWith(viewer->entries, "worker line"), 100);
  // Lines of one thread keep their order, so the last one written is also the last one stored.
  EXPECT_EQ(viewer->entries.Last()->message, "worker line 99");
}

TEST(LogViewer, ASecondViewerRemovesItselfAndTheFirstHearsEachLineOnce) {
  const auto first = MakeViewer();
  BuildLogViewer();
  RunFrame();
  EXPECT_EQ(FindObjectsOfType<LogViewer>().Count(), 1);
  EXPECT_EQ(CountStartingWith(first->entries, "A log viewer is already running"), 1);
  Log::Info("heard once");
  RunFrame();
  // The count is read from the first viewer's list, so a second path into that list, left behind
  // by the second build, would show up as 2.
  EXPECT_EQ(CountStartingWith(first->entries, "heard once"), 1);
}

TEST(LogViewer, SplitsTheTraceOffAnEngineLine) {
  const auto viewer = MakeViewer();
  Log::Warning("first row\nsecond row");
  RunFrame();
  EXPECT_EQ(viewer->entries.Last()->message, "first row");
  EXPECT_EQ(viewer->entries.Last()->stackTrace, "second row");
  EXPECT_EQ(viewer->entries.Last()->kind, LogKind::Warning);
}

TEST(LogViewer, MeasuresTheFrameRateOnlyAfterMoreThanTenFrames) {
  const auto viewer = MakeViewer();
  // No measured rate can be -1, so the value tells whether a measurement was written. The frame
  // after firstFrame is set starts the count, ten more leave fps alone, and the eleventh writes
  // it.
  viewer->fps = -1;
  viewer->firstFrame = true;
  RunFrame();
  for (int i = 0; i < 10; ++i) RunFrame(1);
  EXPECT_EQ(viewer->fps, -1) << "Ten frames are not enough, however long they take";
  RunFrame(1);
  EXPECT_GT(viewer->fps, 0);
}

struct GestureCase {
  const char* name;
  float radius;
  float turns;
  int circlesToOpen;
  bool opens;
};

TEST(LogViewer, OpensOnACircleOnly) {
  // The length of the path decides as well as its shape. A radius of 145 gives 2 * pi * 145, about
  // 911 pixels a turn, while a radius of 60 gives only about 377.
  const GestureCase cases[] = {
      {"a circle of about 900 pixels", 145, 1, 1, true},
      {"too small a circle", 60, 1, 1, false},
      {"half a circle", 145, 0.5f, 1, false},
      {"one circle of two", 145, 1, 2, false},
      {"two circles in one press", 145, 2, 2, true},
  };
  for (const GestureCase& gesture : cases) {
    SCOPED_TRACE(gesture.name);
    const auto viewer = MakeViewer();
    viewer->circlesToOpen = gesture.circlesToOpen;
    DrawCircle(gesture.radius, gesture.turns);
    EXPECT_EQ(viewer->isOpen, gesture.opens);
    ReleaseMouse();
    // Without a fresh engine the next round's viewer would find this one running and remove
    // itself.
    ResetEngine();
  }
}

TEST(LogViewer, AStrokeThatTurnsBackOrRunsStraightDoesNotOpen) {
  const auto viewer = MakeViewer();
  MoveMouse(Middle() - Vec2{450, 0});
  HoldMouse();
  // Eighteen steps of 50 pixels lead from 450 left of the middle to 450 right of it. That is 900
  // pixels, about as long as the circle that opens the viewer, so length alone must not be enough.
  for (int step = 1; step <= 18; ++step) MoveMouse(Middle() + Vec2{-450.0f + 50.0f * step, 0});
  EXPECT_FALSE(viewer->isOpen) << "A straight swipe ends far from its start";
  ReleaseMouse();
  HoldMouse();
  // The pointer jumps 120 pixels to and fro, which adds up to far more than a circle's length.
  for (int step = 0; step < 30; ++step) MoveMouse(Middle() + Vec2{step % 2 ? 60.0f : -60.0f, 0});
  EXPECT_FALSE(viewer->isOpen);
  EXPECT_LT(viewer->gesturePoints.Count(), 10) << "Each turn back starts the stroke again";
  ReleaseMouse();
}

TEST(LogViewer, TheToolbarCopiesFiltersAndCloses) {
  const auto viewer = MakeViewer();
  viewer->Show();
  RunFrames(2);
  // Buttons are two sides wide, so the centre of the nth lies at (2n - 1) * side: 3 for the
  // second, 17 for the ninth. The row's centre is one side below the top edge, with y counted
  // upwards.
  const float side = viewer->size.x;
  const float top = static_cast<float>(Screen::Height()) - side;
  // Clear, collapse, clear on load, time, scene, memory, fps, search, copy: the copy button is the ninth.
  ClickAt({side * 17, top});
  EXPECT_EQ(Application::Clipboard(), "Select a line of the log to copy it.");
  ClickAt({side * 3, top});
  EXPECT_TRUE(viewer->collapse);
  ClickAt({static_cast<float>(Screen::Width()) - side, top});
  EXPECT_FALSE(viewer->isOpen);
  RunFrame();
  EXPECT_FALSE(viewer->GetComponent<LogViewerGuiDriver>()) << "Closed, it draws nothing";
}

TEST(LogViewer, TheGraphStripStopsAtItsEndAndKeepsShowingTheNewestSamples) {
  const auto viewer = MakeViewer();
  viewer->Clear();
  viewer->Show();
  viewer->showGraph = true;
  viewer->fps = 42;
  for (int i = 0; i < 5; ++i) viewer->AddLog("line", "", LogKind::Log);
  RunFrames(30);
  EXPECT_EQ(viewer->firstGraphSample, 0) << "A strip shorter than the screen never scrolls";
  EXPECT_EQ(viewer->maxFps, 42) << "The highest rate is read from the samples on screen";
  // The number of samples that fill the screen's width, plus 20 to push the strip beyond it. A
  // width of 1920 and a step of 4 would give 500.
  const int wide = static_cast<int>(static_cast<float>(Screen::Width()) / viewer->graphStep) + 20;
  for (int i = 0; i < wide; ++i) {
    // Set again before each line, because the frames in between can measure a real rate, which the
    // next sample would then carry.
    viewer->fps = 42;
    viewer->AddLog("line", "", LogKind::Log);
    RunFrame();
  }
  RunFrames(30);
  EXPECT_GT(viewer->firstGraphSample, 0) << "Held at its end, the strip follows each new sample";
  EXPECT_LT(viewer->firstGraphSample, viewer->samples.Count()) << "and stops at the last one";
  EXPECT_EQ(viewer->maxFps, 42);
}

TEST(LogViewer, KeepsItsOptionsForTheNextStart) {
  {
    const auto viewer = MakeViewer();
    EXPECT_TRUE(viewer->showLog && viewer->showWarning && viewer->showError && viewer->showCopyButton);
    EXPECT_FALSE(viewer->showTimeColumn || viewer->collapse);
    EXPECT_EQ(viewer->size.x, 32);
    viewer->showCopyButton = false;
    viewer->searchText = "board";
    // Differs from the default of 32 checked above, so a 48 after the reset can only come from the
    // saved options; the font size of 24 is half of it.
    viewer->size = {48, 48};
    viewer->SaveOptions();
  }
  ResetEngine();
  const auto viewer = MakeViewer();
  EXPECT_FALSE(viewer->showCopyButton);
  EXPECT_TRUE(viewer->showSaveButton);
  EXPECT_EQ(viewer->size.x, 48);
  EXPECT_EQ(viewer->backStyle.fontSize, 24) << "The styles follow the saved size";
  // The saved search text must also work on new lines: this one is stored but not shown.
  viewer->AddLog("no match", "", LogKind::Log);
  viewer->AddLog("a board", "", LogKind::Log);
  ASSERT_EQ(viewer->shownEntries.Count(), 1);
  EXPECT_EQ(viewer->shownEntries[0]->message, "a board");
}

TEST(LogViewer, SavesEveryStoredLineToAFile) {
  const auto viewer = MakeViewer();
  viewer->Clear();
  viewer->SaveLogsToFile();
  // Drops whatever the save itself may have stored, so that the next file holds just the three
  // lines added below.
  viewer->entries.Clear();
  EXPECT_EQ(Files::Read(LogViewer::ExportPath()), "") << "No lines, an empty file";
  viewer->AddLog("first", "a trace", LogKind::Warning);
  viewer->AddLog("first", "a trace", LogKind::Warning);
  viewer->AddLog("second", "", LogKind::Exception);
  viewer->SaveLogsToFile();
  // The export ignores folding and writes the repeat twice. An empty trace still leaves its
  // separator and a space before the line break.
  EXPECT_EQ(Files::Read(LogViewer::ExportPath()),
            "Warning | first | a trace\nWarning | first | a trace\nException | second | \n");
}

TEST(LogViewer, ReadsTheBuildInformationAtStart) {
  const auto viewer = MakeViewer();
  RunFrames(2);
  EXPECT_EQ(viewer->buildInfoText, Files::Read(Files::AssetPath("build_info.txt")));
}

TEST(LogViewerTestScene, FloodsTheLogFromBothThreadsAndOpensOnACircle) {
  // The scene logs these errors on purpose, so they are announced before it loads.
  ExpectError("An error from the main thread");
  ExpectError("An error from the worker thread");
  RegisterDeveloperScenes();
  Scenes::Load("log-viewer");
  RunFrames(20);
  const auto viewer = FindObjectOfType<LogViewer>();
  ASSERT_TRUE(viewer);
  // The join ends the worker's writing and the frame after it drains the rest; counting earlier
  // could fall short of 100.
  FindObjectOfType<LogViewerTestLogger>()->worker.join();
  RunFrame();
  EXPECT_EQ(CountStartingWith(viewer->entries, "A line from the main thread"), 100);
  EXPECT_EQ(CountStartingWith(viewer->entries, "An error from the main thread"), 100);
  EXPECT_EQ(CountStartingWith(viewer->entries, "A line from the worker thread"), 100);
  EXPECT_EQ(CountStartingWith(viewer->entries, "An error from the worker thread"), 100);
  EXPECT_EQ(CountStartingWith(viewer->entries, "A warning from the worker thread"), 100);
  DrawCircle(145, 1);
  ReleaseMouse();
  EXPECT_TRUE(viewer->isOpen);
  EXPECT_TRUE(viewer->GetComponent<LogViewerGuiDriver>());
}

}  // namespace
}  // namespace pebblor
