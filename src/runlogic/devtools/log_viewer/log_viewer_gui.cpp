/*
 * Draws the open log window with Dear ImGui and watches for the circle that opens it. `Show` adds
 * a `LogViewerGuiDriver` to the object, whose `OnGUI` calls `DrawGui`; that notes where the mouse
 * was pressed, lays out the screen and draws either the info page or the toolbar, the list and the
 * pane under it. The panes share `pressPosition` for dragging, and `size`, the side of one cell,
 * for their measures. Toolbar presses change the filters and rebuild `shownEntries`, which the
 * list then reads in the same frame. `BuildStyles` must have run before anything is drawn.
 */
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>

#include "engine/application.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "runlogic/devtools/log_viewer/log_viewer.h"
#include "runlogic/devtools/log_viewer/log_viewer_panes.h"
#include "runlogic/devtools/log_viewer/log_viewer_texts.h"

namespace pebblor {
namespace {

using namespace log_viewer_texts;

// In pixels: a gesture point is kept only when it lies farther than this from the last one, so a
// resting or trembling pointer adds none.
constexpr float kSampleRadius = 10;
constexpr int kFewestGesturePoints = 10;
constexpr char kNoSelectionCopy[] = "Select a line of the log to copy it.";

float ScreenWidth() { return static_cast<float>(Screen::Width()); }
float ScreenHeight() { return static_cast<float>(Screen::Height()); }

/// Whether a press, measured from the bottom, began inside a rectangle measured from the top.
bool PressInside(Vec2 press, const Rect& rect) {
  // At a height of 1080, a press at y 100 from the bottom lies 980 from the top. The right and
  // lower edges are left out of the test, so two rectangles that touch never both claim a press.
  const float fromTop = ScreenHeight() - press.y;
  return press.x >= rect.x && press.x < rect.XMax() && fromTop >= rect.y && fromTop < rect.YMax();
}

// The dragging code takes a press at exactly this point to mean that there has been none.
bool IsOrigin(Vec2 point) { return point.x == 0 && point.y == 0; }

/// The desktop has no touch screen; on one, the touches would be read here.
bool UsesTouch() { return false; }

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended, Cancelled };
  Vec2 position;
  Phase phase = Phase::Began;
};

List<Touch> CurrentTouches() { return {}; }

// A content is a picture, a text and a tooltip, in that order; the toolbar's buttons leave the
// text empty.
GuiContent Content(Ref<Texture> icon, std::string tooltip) { return {icon, {}, std::move(tooltip)}; }

}  // namespace

// Runs once, from `Initialize`. A picture exchanged in `icons` later needs this to run again
// before the buttons use it.
void LogViewer::CreateContents() {
  clearContent = Content(icons.clearIcon, "Clear the log");
  collapseContent = Content(icons.collapseIcon, "Show each line once, with its count");
  clearOnSceneLoadContent = Content(icons.clearOnSceneLoadIcon, "Clear the log when a scene loads");
  timeContent = Content(icons.timeIcon, "Time since start");
  sceneContent = Content(icons.sceneIcon, "Scene");
  memoryContent = Content(icons.memoryIcon, "Memory in use");
  softwareContent = Content(icons.softwareIcon, "Operating system");
  dateContent = Content(icons.dateIcon, "Date");
  fpsContent = Content(icons.fpsIcon, "Frames per second");
  infoContent = Content(icons.infoIcon, "About this build and device");
  saveContent = Content(icons.saveIcon, "Save the log to a file");
  searchContent = Content(icons.searchIcon, "Search the messages");
  copyContent = Content(icons.copyIcon, "Copy the selected line");
  closeContent = Content(icons.closeIcon, "Close");
  userContent = Content(icons.userIcon, "Note");
  buildInfoContent = Content(icons.buildInfoIcon, "Build");
  systemInfoContent = Content(icons.systemInfoIcon, "Device");
  graphicsInfoContent = Content(icons.graphicsInfoIcon, "Graphics");
  backContent = Content(icons.backIcon, "Back to the log");
  logContent = Content(icons.logIcon, "Messages");
  warningContent = Content(icons.warningIcon, "Warnings");
  errorContent = Content(icons.errorIcon, "Errors");
}

// Every measure here comes from `size`, so a change of `size` needs another call. Cells of 32 give
// paddings of 6 and a font of 16; cells of 48 give 9 and 24, since the fractions are cut off.
void LogViewer::BuildStyles() {
  const int p = static_cast<int>(size.x * 0.2f);
  const int q = static_cast<int>(size.y * 0.2f);
  const int font = static_cast<int>(size.y * 0.5f);
  const auto padded = [&](GuiStyle style) {
    style.paddingLeft = style.paddingRight = static_cast<float>(p);
    style.paddingTop = style.paddingBottom = static_cast<float>(q);
    return style;
  };
  backStyle = {.background = icons.buttonTexture,
               .activeBackground = icons.activeButtonTexture,
               .alignment = GuiAlignment::MiddleCenter,
               .fontSize = font,
               .border = 1,
               .margin = 1,
               .clip = true};
  activeStyle = {.background = icons.activeButtonTexture,
                 .alignment = GuiAlignment::MiddleCenter,
                 .fontSize = font,
                 .border = 1,
                 .margin = 1};
  plainStyle = {.alignment = GuiAlignment::MiddleCenter, .fontSize = font, .clip = true};
  cornerLabelStyle = {.alignment = GuiAlignment::LowerLeft, .fontSize = font, .clip = true, .bold = true};
  areaStyle = {.background = icons.evenRowTexture, .fontSize = font, .clip = true};
  evenRowStyle = {
      .background = icons.evenRowTexture, .fontSize = font, .fixedHeight = size.y, .clip = true, .imageLeft = true};
  // Copied from the finished even style, so that the two kinds of row differ in nothing but the
  // background and keep the same height.
  oddRowStyle = evenRowStyle;
  oddRowStyle.background = icons.oddRowTexture;
  entryButtonStyle = padded({.fontSize = font, .fixedHeight = size.y, .clip = true});
  selectedRowStyle = {.background = icons.selectedTexture,
                      .textColor = Color::kWhite,
                      .fontSize = font,
                      .fixedHeight = size.y,
                      .clip = true};
  // Built from `selectedRowStyle`, so it has to come after it; the padding matches
  // `entryButtonStyle`, and a message does not shift when its row is selected.
  selectedTextStyle = padded(selectedRowStyle);
  detailTextStyle = padded({.fontSize = font, .wordWrap = true});
  searchStyle = {.alignment = GuiAlignment::LowerCenter, .fontSize = font, .clip = true, .wordWrap = true};
  sliderStyle = {.background = icons.buttonTexture, .border = 1, .fixedHeight = size.y};
  sliderThumbStyle = {.background = icons.selectedTexture, .fixedWidth = size.x};
  // The first number is the room for a vertical bar, the second for a horizontal one, and 0 leaves
  // the bar out. `DrawRow` keeps the same 2 * `size.x` free at the right of a long list.
  noBarSkin = {0, 0};
  verticalBarSkin = {2 * size.x, 0};
  horizontalBarSkin = {0, 2 * size.x};
}

void LogViewer::Show() {
  isOpen = true;
  currentView = 1;
  // `Show` can be called while the window is already open, and a second driver would draw
  // everything twice.
  if (!GetComponent<LogViewerGuiDriver>()) GetGameObject()->AddComponent<LogViewerGuiDriver>();
  Notify("shown");
}

void LogViewer::Close() {
  isOpen = false;
  if (const auto driver = GetComponent<LogViewerGuiDriver>()) {
    // Switched off before it is destroyed, so that it draws nothing more even if the removal takes
    // effect later. `Close` is called from the toolbar in the middle of drawing; the rest of that
    // frame is still drawn, and `isOpen` stops the next one.
    driver->SetEnabled(false);
    Destroy(driver);
  }
  Notify("hidden");
}

// Collects points while the button is held and accepts them as a circle when the path is long,
// ends near its start and never turns back sharply. `Update` asks each frame while the window is
// closed.
bool LogViewer::IsOpenGestureDone() {
  if (UsesTouch()) {
    const List<Touch> touches = CurrentTouches();
    if (touches.Count() != 1) {
      gesturePoints.Clear();
      gestureCount = 0;
    } else if (touches[0].phase == Touch::Phase::Ended || touches[0].phase == Touch::Phase::Cancelled) {
      gesturePoints.Clear();
    } else if (touches[0].phase == Touch::Phase::Moved) {
      const Vec2 point = touches[0].position;
      if (gesturePoints.IsEmpty() || Distance(gesturePoints.Last(), point) > kSampleRadius) gesturePoints.Add(point);
    }
  } else if (Input::GetMouseButtonUp(MouseButton::Left)) {
    // Letting go discards the points and the circles counted so far, so when `circlesToOpen` is
    // above 1 they must all be drawn in one stroke.
    gesturePoints.Clear();
    gestureCount = 0;
  } else if (Input::GetMouseButton(MouseButton::Left)) {
    const Vec2 point = Input::MousePosition();
    if (gesturePoints.IsEmpty() || Distance(gesturePoints.Last(), point) > kSampleRadius) gesturePoints.Add(point);
  }
  if (gesturePoints.Count() < kFewestGesturePoints) return false;
  // The sums are worked out afresh from the kept points on each call. `gestureSum` is the straight
  // way from start to end, `gestureLength` the way along the path.
  gestureSum = {0, 0};
  gestureLength = 0;
  Vec2 previous{0, 0};
  for (int i = 0; i < gesturePoints.Count() - 2; ++i) {
    const Vec2 step = gesturePoints[i + 1] - gesturePoints[i];
    gestureSum += step;
    gestureLength += Length(step);
    // A negative product means a turn of more than 90 degrees from one step to the next, as in
    // scribbling to and fro, and the gesture starts over. The first step is compared with a zero
    // vector, gives 0 and always passes.
    if (Dot(step, previous) < 0) {
      gesturePoints.Clear();
      gestureCount = 0;
      return false;
    }
    previous = step;
  }
  // On a screen of 1920 by 1080 this is 750: the path must be longer than 750 pixels and end less
  // than 375 from its start. A straight stroke of 800 is long enough but ends 800 away, so it
  // fails.
  const int base = (Screen::Width() + Screen::Height()) / 4;
  if (gestureLength > static_cast<float>(base) && Length(gestureSum) < static_cast<float>(base / 2)) {
    // The points go but the count stays, so that a next circle in the same stroke is measured from
    // nothing and added to this one.
    gesturePoints.Clear();
    ++gestureCount;
    return gestureCount >= circlesToOpen;
  }
  return false;
}

// Gives the whole way since the press, not the step since the last frame, so each caller subtracts
// the value it kept. A drag of 30 and then 42 scrolls by 12. With the button up it is zero, which
// also sets the kept values back for the next press.
Vec2 LogViewer::GetDrag() {
  if (UsesTouch()) {
    const List<Touch> touches = CurrentTouches();
    return touches.Count() == 1 ? touches[0].position - pressPosition : Vec2{0, 0};
  }
  if (!Input::GetMouseButton(MouseButton::Left)) return {0, 0};
  pointerPosition = Input::MousePosition();
  return pointerPosition - pressPosition;
}

void LogViewer::DrawGui() {
  if (!isOpen) return;
  const float width = ScreenWidth();
  const float height = ScreenHeight();
  screenRect = {0, 0, width, height};
  if (UsesTouch()) {
    const List<Touch> touches = CurrentTouches();
    // The press has to be noted before any pane is drawn, because `GetDrag` and `PressInside`
    // measure from it.
    if (touches.Count() == 1 && touches[0].phase == Touch::Phase::Began) pressPosition = touches[0].position;
  } else if (Input::GetMouseButtonDown(MouseButton::Left)) {
    pressPosition = Input::MousePosition();
  }
  // On 1920 by 1080 with cells of 48, the list starts at 96 and is 714 high, the detail pane
  // starts at 810 and is 222 high, and the last 48 are left for the sample bar.
  listRect = {0, 2 * size.y, width, 0.75f * height - 2 * size.y};
  detailRect = {0, 0.75f * height, width, 0.25f * height - size.y};
  // Without spacing a row takes exactly `size.y`, which the scrolling arithmetic counts on. The
  // pop at the end must be reached on each path.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, 0});
  // View 2 is the info page and view 1 the log. The view is picked once a frame, so pressing the
  // info button still finishes the log's frame and shows the page in the next.
  if (currentView == 2) {
    DrawInfoPage();
  } else if (currentView == 1) {
    DrawToolbar();
    DrawEntryList();
  }
  ImGui::PopStyleVar();
}

// Used both to draw a group and to reserve its place in the toolbar, so that the two widths agree.
float LogViewer::KindCountWidth(int count) const {
  return gui::Measure(std::to_string(count), plainStyle).x + size.x * 0.5f;
}

// Reports the press and leaves `on` as it is; the caller flips its own flag.
bool LogViewer::Toggle(const char* id, const GuiContent& content, bool on) {
  return gui::Button(id, size * 2.0f, content, on ? activeStyle : backStyle);
}

void LogViewer::DrawKindGroup(const char* id, const GuiContent& content, int count, bool& filter,
                              const GuiStyle& offStyle) {
  const std::string countText = std::to_string(count);
  const float countWidth = KindCountWidth(count);
  const GuiStyle& groupStyle = filter ? activeStyle : offStyle;
  pane::Background(groupStyle, {2 * size.x + countWidth, 2 * size.y});
  // The groups use the same two names for their buttons, and the pushed id keeps them apart.
  ImGui::PushID(id);
  bool flip = gui::Button("kind", size * 2.0f, content, plainStyle);
  gui::SameRow();
  // The call stands before `|| flip` on purpose: the other way round, a press on the icon would
  // skip the call and the count would not be drawn in that frame.
  flip = gui::Button("count", {countWidth, 2 * size.y}, {nullptr, countText, {}}, plainStyle) || flip;
  ImGui::PopID();
  gui::SameRow();
  if (!flip) return;
  filter = !filter;
  FilterEntries();
}

void LogViewer::DrawToolbar() {
  const float width = ScreenWidth();
  const float height = ScreenHeight();
  toolbarRect = {0, 0, width, 2 * size.y};
  const Vec2 drag = GetDrag();
  // The press is measured from the bottom, so the toolbar is what lies above `height` less two
  // cells: above 984 for 1080 and cells of 48. The scroll moves against the drag, so the buttons
  // follow the pointer.
  if (drag.x != 0 && !IsOrigin(pressPosition) && pressPosition.y > height - 2 * size.y) {
    toolbarScroll.x -= drag.x - toolbarOldDrag;
  }
  toolbarOldDrag = drag.x;
  pane::Begin("toolbar", toolbarRect, nullptr, noBarSkin, toolbarScroll);
  pane::Background(backStyle, {std::max(width, ImGui::GetContentRegionAvail().x), 2 * size.y});
  const Vec2 button = size * 2.0f;
  if (gui::Button("clear", button, clearContent, backStyle)) Clear();
  gui::SameRow();
  if (Toggle("collapse", collapseContent, collapse)) {
    collapse = !collapse;
    FilterEntries();
  }
  gui::SameRow();
  if (showClearOnSceneLoadButton) {
    if (Toggle("clearOnLoad", clearOnSceneLoadContent, clearOnSceneLoad)) clearOnSceneLoad = !clearOnSceneLoad;
    gui::SameRow();
  }
  // Writes a value over the corner of the button just drawn. It reads the last item's rectangle,
  // so it must come directly after that button.
  const auto overLast = [&](const char* id, const std::string& text) {
    lastRect = gui::LastRect();
    gui::LabelAt(id, lastRect, text, cornerLabelStyle);
  };
  if (showTimeButton) {
    if (Toggle("time", timeContent, showTimeColumn)) showTimeColumn = !showTimeColumn;
    overLast("timeValue", First(Time::RealNow()));
    gui::SameRow();
  }
  if (showSceneButton) {
    if (Toggle("scene", sceneContent, showSceneColumn)) showSceneColumn = !showSceneColumn;
    overLast("sceneValue", currentSceneName);
    gui::SameRow();
  }
  if (showMemoryButton) {
    if (Toggle("memory", memoryContent, showMemoryColumn)) showMemoryColumn = !showMemoryColumn;
    overLast("memoryValue", First(managedMemoryMb));
    gui::SameRow();
  }
  if (showFpsButton) {
    if (Toggle("fps", fpsContent, showFpsColumn)) showFpsColumn = !showFpsColumn;
    overLast("fpsValue", fpsText);
    gui::SameRow();
  }
  if (showSearch) {
    gui::Box("search", button, searchContent, backStyle);
    lastRect = gui::LastRect();
    const std::string typed = gui::TextField("##searchText", lastRect, searchText, searchStyle);
    // Filtering goes through the whole list, so it is done when the text changes and not each
    // frame.
    if (typed != searchText) {
      searchText = typed;
      FilterEntries();
    }
    gui::SameRow();
  }
  if (showCopyButton) {
    if (gui::Button("copy", button, copyContent, backStyle)) {
      // Copies the message, an empty row and the trace.
      Application::SetClipboard(selectedEntry ? selectedEntry->message + "\n\n" + selectedEntry->stackTrace
                                              : kNoSelectionCopy);
    }
    gui::SameRow();
  }
  if (showSaveButton) {
    if (gui::Button("save", button, saveContent, backStyle)) SaveLogsToFile();
    gui::SameRow();
  }
  if (gui::Button("info", button, infoContent, backStyle)) currentView = 2;
  gui::SameRow();
  // While collapsed, these count the different lines and not how often they came, in step with the
  // rows on show.
  const int logs = collapse ? collapsedLogCount : logCount;
  const int warnings = collapse ? collapsedWarningCount : warningCount;
  const int errors = collapse ? collapsedErrorCount : errorCount;
  // The width of all that follows: three icons of two cells each make the 6 * `size.x`, and the
  // close button adds two more. It pushes the groups to the right edge, so a button added after
  // this point must be added to the sum.
  const float groups = KindCountWidth(logs) + KindCountWidth(warnings) + KindCountWidth(errors) + 6 * size.x;
  pane::FlexibleSpace(width, groups + 2 * size.x);
  DrawKindGroup("logs", logContent, logs, showLog, backStyle);
  DrawKindGroup("warnings", warningContent, warnings, showWarning, backStyle);
  DrawKindGroup("errors", errorContent, errors, showError, plainStyle);
  if (gui::Button("close", button, closeContent, backStyle)) Close();
  // The pane hands back the scroll it really used, which takes in what the user did with the bar
  // or the wheel.
  toolbarScroll = pane::End();
}

// Draws only the rows that fit, with an empty label above and below in place of the others, so the
// cost does not grow with the log while the bar still shows its full length. With 1000 rows of 48,
// the first visible being 100 and 16 fitting, the parts are 4800, 768 and 42432, together 48000.
void LogViewer::DrawEntryList() {
  const float width = ScreenWidth();
  const float height = ScreenHeight();
  const Vec2 drag = GetDrag();
  if (drag.y != 0 && PressInside(pressPosition, listRect)) listScroll.y += drag.y - listOldDrag;
  pane::Begin("entries", listRect, &areaStyle, verticalBarSkin, listScroll);
  listOldDrag = drag.y;
  const int count = shownEntries.Count();
  // The index dates from the last update, and a toolbar press may have shortened the list since.
  // With index 50 and 10 rows left, `rows` is -40, `end` is 10 and the loop does not start.
  const int rows = std::min(VisibleRows(), count - firstVisibleIndex);
  const int end = std::clamp(firstVisibleIndex + rows, 0, count);
  const int before = static_cast<int>(static_cast<float>(firstVisibleIndex) * size.y);
  if (before > 0) gui::Label("above", {width, static_cast<float>(before)}, kAboveRows, plainStyle);
  int drawn = 0;
  for (int i = firstVisibleIndex; firstVisibleIndex + drawn < end && i < count; ++i) {
    if (!PassesKindFilter(*shownEntries[i])) continue;
    if (drawn >= rows) break;
    DrawRow(i, drawn, rows, before > 0);
    ++drawn;
  }
  const int after = static_cast<int>(static_cast<float>(count - firstVisibleIndex - rows) * size.y);
  if (after > 0) gui::Label("below", {width, static_cast<float>(after)}, {}, plainStyle);
  listScroll = pane::End();
  bottomRect = {0, height - size.y, width, size.y};
  if (showGraph) {
    DrawGraphPane();
  } else {
    DrawDetailPane();
  }
}

void LogViewer::DrawRow(int index, int drawn, int rows, bool topSpacer) {
  const Ref<LogEntry> entry = shownEntries[index];
  // Asserts and exceptions share the error picture.
  const GuiContent& icon = entry->kind == LogKind::Log       ? logContent
                           : entry->kind == LogKind::Warning ? warningContent
                                                             : errorContent;
  const bool selected = entry == selectedEntry;
  // The stripe goes by the row's place in the whole list and not on the screen, so a row keeps its
  // colour while the list scrolls.
  const GuiStyle& rowStyle = selected ? selectedRowStyle : (firstVisibleIndex + drawn) % 2 ? oddRowStyle : evenRowStyle;
  const float width = ScreenWidth();
  const float rowTop = ImGui::GetCursorPosY();
  const std::string countText = std::to_string(entry->count);
  const float countWidth = collapse ? gui::Measure(countText, backStyle).x + 3 : 0;
  // The count stands at the row's own top, where the layout put it: the rows already follow the spacer above them, so
  // no extra offset for that spacer is added, whether or not it was drawn.
  countRect = {width - countWidth, rowTop, countWidth, size.y};
  // The list has a scroll bar only when not all rows fit; the columns then move left to stay clear
  // of it.
  if (rows < shownEntries.Count()) countRect.x -= 2 * size.x;
  const LogSample& sample = samples[entry->sampleIndex];
  // Places a column directly left of `from`. With `from` at 1800, a text 40 wide and cells of 48,
  // the icon goes to 1712 and the text to 1760. A column that is off takes over `from` unchanged,
  // so the next one closes the gap.
  const auto place = [&](bool on, const std::string& text, const Rect& from, Rect& iconRect, Rect& labelRect) {
    iconRect = from;
    if (!on) return;
    const float columnWidth = gui::Measure(text, rowStyle).x + size.x;
    iconRect.x -= columnWidth;
    iconRect.width = size.x;
    labelRect = {iconRect.x + size.x, iconRect.y, columnWidth - size.x, iconRect.height};
  };
  const std::string sceneName = sample.GetSceneName();
  // The columns are laid out from right to left, each starting from the one before, so the order
  // of these calls is the order on the screen.
  place(showFpsColumn, sample.fpsText, countRect, fpsRect, fpsLabelRect);
  place(showMemoryColumn, Second(sample.memory), fpsRect, memoryRect, memoryLabelRect);
  place(showSceneColumn, sceneName, memoryRect, sceneRect, sceneLabelRect);
  place(showTimeColumn, Second(sample.time), sceneRect, timeRect, timeLabelRect);
  ImGui::PushID(index);
  pane::Background(rowStyle, {width, size.y});
  // A selected row has plain labels in place of buttons, as there is nothing left to press.
  if (selected) {
    gui::Box("icon", size, icon, plainStyle);
    gui::SameRow();
    gui::Label("message", {width - size.x, size.y}, entry->message, selectedTextStyle);
  } else {
    const bool pressedIcon = gui::Button("icon", size, icon, plainStyle);
    gui::SameRow();
    const bool pressedText =
        gui::Button("message", {width - size.x, size.y}, {nullptr, entry->message, {}}, entryButtonStyle);
    // The pane under the list is drawn later in the same frame and shows the new choice at once;
    // the row changes its colour in the next.
    if (pressedIcon || pressedText) selectedEntry = entry;
  }
  // Runs after the message is drawn, so the columns lie over the end of a long one.
  const auto column = [&](const char* id, bool on, const GuiContent& content, const Rect& iconRect,
                          const Rect& labelRect, const std::string& text) {
    if (!on) return;
    pane::BoxAt(id, iconRect, content, rowStyle);
    gui::LabelAt(id, labelRect, text, rowStyle);
  };
  column("time", showTimeColumn, timeContent, timeRect, timeLabelRect, Second(sample.time));
  column("scene", showSceneColumn, sceneContent, sceneRect, sceneLabelRect, sceneName);
  column("memory", showMemoryColumn, memoryContent, memoryRect, memoryLabelRect, Second(sample.memory) + kMegabytes);
  column("fps", showFpsColumn, fpsContent, fpsRect, fpsLabelRect, sample.fpsText);
  if (collapse) gui::LabelAt("count", countRect, countText, backStyle);
  ImGui::PopID();
  // The columns are put at places of their own, so the cursor is set back by hand: the next row
  // must start exactly one `size.y` lower.
  ImGui::SetCursorPos({0, rowTop + size.y});
  static_cast<void>(topSpacer);
}

void LogViewer::DrawSampleBar(const LogSample& sample, bool chosenFormat) {
  pane::Begin("sample", bottomRect, &areaStyle, noBarSkin, {0, 0});
  const std::string time = chosenFormat ? First(sample.time) : Second(sample.time);
  const std::pair<const GuiContent*, std::string> pairs[] = {{&timeContent, time},
                                                             {&sceneContent, sample.GetSceneName()},
                                                             {&memoryContent, Second(sample.memory)},
                                                             {&fpsContent, sample.fpsText}};
  int n = 0;
  for (const auto& [content, value] : pairs) {
    ImGui::PushID(n);
    gui::Box("icon", size, *content, plainStyle);
    gui::SameRow();
    gui::Label("value", {0, size.y}, value, plainStyle);
    gui::SameRow();
    // The detail pane's bar leaves out the gap after the fourth and last value; the graph's bar
    // keeps it.
    if (chosenFormat || n < 3) gui::Space(size.x);
    ImGui::PopID();
    ++n;
  }
  pane::End();
}

void LogViewer::DrawDetailPane() {
  if (!selectedEntry) {
    // Both panes are drawn even when nothing is selected, so that the lower part of the window
    // keeps its background.
    pane::Begin("detail", detailRect, &areaStyle, noBarSkin, {0, 0});
    pane::End();
    pane::Begin("sample", bottomRect, &areaStyle, noBarSkin, {0, 0});
    pane::End();
    return;
  }
  const Vec2 drag = GetDrag();
  if (drag.y != 0 && PressInside(pressPosition, detailRect)) detailScroll.y += drag.y - detailOldDrag;
  detailOldDrag = drag.y;
  pane::Begin("detail", detailRect, &areaStyle, noBarSkin, detailScroll);
  const LogSample* sample = nullptr;
  // The pane is already begun here, and an exception leaving this method would skip `pane::End`
  // and the style pop in `DrawGui`. It is logged instead; the texts are still drawn, and just the
  // sample bar is missing.
  try {
    sample = &samples[selectedEntry->sampleIndex];
  } catch (...) {
    LogCurrentException("LogViewer, finding the selected line's sample");
  }
  // Asked for after the pane has begun, since it is the width inside the pane that decides where
  // the text wraps and so how high it gets.
  const float width = ImGui::GetContentRegionAvail().x;
  const float messageHeight = pane::WrappedHeight(selectedEntry->message, detailTextStyle, width);
  gui::Label("message", {width, messageHeight}, selectedEntry->message, detailTextStyle);
  ImGui::Dummy({0, 0.25f * size.y});
  const float traceHeight = pane::WrappedHeight(selectedEntry->stackTrace, detailTextStyle, width);
  gui::Label("trace", {width, traceHeight}, selectedEntry->stackTrace, detailTextStyle);
  ImGui::Dummy({0, size.y});
  detailScroll = pane::End();
  if (sample) DrawSampleBar(*sample, false);
}

void LogViewer::DrawGraphPane() {
  const float width = ScreenWidth();
  // A full quarter of the screen, so unlike the detail pane it also reaches under the sample bar.
  graphRect = {detailRect.x, detailRect.y, detailRect.width, ScreenHeight() * 0.25f};
  const Vec2 drag = GetDrag();
  if (PressInside(pressPosition, graphRect)) {
    if (drag.x != 0) graphScroll.x = std::max(0.0f, graphScroll.x - (drag.x - graphOldDrag));
    // With 4 pixels a sample, a press at x 200 while the strip starts at sample 30 picks 50 + 30 =
    // 80. The press stays noted after the button is let go, so the choice is worked out again each
    // frame and moves along with the strip.
    if (!IsOrigin(pressPosition)) chosenSample = static_cast<int>(pressPosition.x / graphStep) + firstGraphSample;
  }
  graphOldDrag = drag.x;
  const float stripLength = static_cast<float>(samples.Count()) * graphStep;
  // Held inside the strip as it is now: the view only learns the strip's new length a frame late, and without a
  // limit the follow below would run past the last sample and leave the extremes with nothing to read.
  graphScroll.x = std::clamp(graphScroll.x, 0.0f, std::max(0.0f, stripLength - graphRect.width));
  pane::Begin("graph", graphRect, &areaStyle, horizontalBarSkin, graphScroll);
  firstGraphSample = static_cast<int>(graphScroll.x / graphStep);
  // At the end of the strip the view steps on by one sample to follow new ones; if none came, the
  // limit above takes the step back in the next frame. A strip shorter than the screen is held at
  // 0 in this way.
  if (graphScroll.x >= stripLength - width) graphScroll.x += graphStep;
  // An invisible label as long as the strip gives the pane its scrolling width.
  gui::Label("strip", {stripLength, 1}, {}, plainStyle);
  const Vec2 shown = pane::End();
  // Only the height is taken back from the pane; the sideways scroll is kept by this method.
  graphScroll.y = shown.y;
  // The highs start low and the lows high, so that the first sample read replaces them. Only
  // samples on screen count: 1920 pixels at 4 each make 480.
  maxFps = 0;
  minFps = 100000;
  maxMemory = 0;
  minMemory = 100000;
  for (int i = 0; i < static_cast<int>(width / graphStep) && firstGraphSample + i < samples.Count(); ++i) {
    const LogSample& sample = samples[firstGraphSample + i];
    maxFps = std::max(maxFps, sample.fps);
    minFps = std::min(minFps, sample.fps);
    maxMemory = std::max(maxMemory, sample.memory);
    minMemory = std::min(minMemory, sample.memory);
  }
  // After a clearing the chosen number may lie past the end of `samples`; no bar is drawn then.
  if (chosenSample != -1 && chosenSample < samples.Count()) DrawSampleBar(samples[chosenSample], true);
  graphMaxRect = {detailRect.x, detailRect.y, detailRect.width, size.y};
  graphMinRect = {detailRect.x, detailRect.YMax() - size.y, detailRect.width, size.y};
  const auto extremes = [&](const char* id, const Rect& rect, float memory, float frameRate) {
    pane::Begin(id, rect, nullptr, noBarSkin, {0, 0});
    gui::Box("memoryIcon", size, memoryContent, plainStyle);
    gui::SameRow();
    gui::Label("memory", {0, size.y}, Second(memory), plainStyle);
    gui::SameRow();
    gui::Box("fpsIcon", size, fpsContent, plainStyle);
    gui::SameRow();
    gui::Label("fps", {0, size.y}, Second(frameRate), plainStyle);
    pane::End();
  };
  // Drawn after the strip, so that the figures lie over its top and bottom rows.
  extremes("highest", graphMaxRect, maxMemory, maxFps);
  extremes("lowest", graphMinRect, minMemory, minFps);
}

void LogViewerGuiDriver::Start() { viewer = GetComponent<LogViewer>(); }

void LogViewerGuiDriver::OnGUI() {
  // Looks the viewer up again in case drawing begins before `Start` has run.
  if (!viewer) viewer = GetComponent<LogViewer>();
  if (viewer) viewer->DrawGui();
}

}  // namespace pebblor
