// The tile sandbox's panel: switches on the right, steps on the left, counters below the switches. It is drawn in
// the immediate-mode windows, at rectangles in pixels from the top left corner of the screen.

#include <fmt/format.h>
#include <imgui.h>

#include <string>

#include "engine/core/enum_names.h"
#include "engine/graphics/screen.h"
#include "runlogic/data/run/tile_effect_category.h"
#include "runlogic/devtools/tiles/tile_sandbox.h"

namespace pebblor {
namespace {

constexpr float kColumnWidth = 200;
constexpr float kMargin = 10;
constexpr float kToggleHeight = 20;
constexpr float kSwitchHeight = 50;
constexpr float kStepHeight = 100;
constexpr float kLabelWidth = 300;
constexpr float kLabelHeight = 30;
constexpr float kFirstCategoryLine = 280;

// The size is read anew for every control, as a control's action may change it.
float ScreenWidth() { return static_cast<float>(Screen::Width()); }
float ScreenHeight() { return static_cast<float>(Screen::Height()); }
float RightColumn() { return ScreenWidth() - kColumnWidth - kMargin; }
float FromBottom(float offset) { return ScreenHeight() - offset; }
float LabelColumn() { return ScreenWidth() - kLabelWidth; }

bool Button(const Rect& rect, const char* caption) {
  ImGui::SetCursorPos({rect.x, rect.y});
  return ImGui::Button(caption, {rect.width, rect.height});
}

/// Shows a switch and gives what a click made of it.
bool Toggle(const Rect& rect, bool value, const char* caption) {
  ImGui::SetCursorPos({rect.x, rect.y});
  // Without the frame's padding above and below, the box fits the rectangle's height.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {ImGui::GetStyle().FramePadding.x, 0});
  ImGui::Checkbox(caption, &value);
  ImGui::PopStyleVar();
  return value;
}

/// A text that takes no clicks, cut off at its rectangle.
void Label(const Rect& rect, const std::string& text) {
  ImGui::SetCursorPos({rect.x, rect.y});
  ImGui::PushClipRect({rect.x, rect.y}, {rect.XMax(), rect.YMax()}, true);
  ImGui::TextUnformatted(text.c_str());
  ImGui::PopClipRect();
}

}  // namespace

void TileSandbox::OnGUI() {
  // The toggles only show the switches; the buttons below them flip them.
  Toggle({RightColumn(), 10, kColumnWidth, kToggleHeight}, showNeighbourLines, "Neighbour lines");
  if (Button({RightColumn(), 30, kColumnWidth, kSwitchHeight}, "Switch the lines")) ToggleNeighbourLines();
  Toggle({RightColumn(), 110, kColumnWidth, kToggleHeight}, autoRebuildNeighbours, "Rebuild when moved");
  if (Button({RightColumn(), 130, kColumnWidth, kSwitchHeight}, "Switch rebuilding")) ToggleAutoRebuild();
  if (Button({kMargin, 10, kColumnWidth, kStepHeight}, "Build neighbours")) BuildNeighbours();
  // Once started, the same rectangle uploads, so pressing it again never starts the sandbox twice.
  if (started) {
    if (Button({RightColumn(), FromBottom(110), kColumnWidth, kStepHeight}, "Upload all tiles")) UploadAll();
  } else if (Button({RightColumn(), FromBottom(110), kColumnWidth, kStepHeight}, "Start the sandbox")) {
    Begin();
  }
  if (Button({RightColumn(), FromBottom(250), kColumnWidth, kStepHeight}, "Reset the effects")) Reset();
  if (Button({RightColumn(), FromBottom(370), kColumnWidth, kStepHeight}, "Clear the snapshots")) ClearSnapshots();
  if (Button({RightColumn(), FromBottom(500), kColumnWidth, kStepHeight}, "Take snapshots")) TakeSnapshots();
  if (Button({kMargin, FromBottom(350), kColumnWidth, kStepHeight}, "Count a manual step")) CountManualStep();
  if (Button({kMargin, FromBottom(230), kColumnWidth, kStepHeight}, "Pulse")) Pulse();
  if (Button({kMargin, FromBottom(110), kColumnWidth, kStepHeight}, "Advance")) Advance();

  Label({LabelColumn(), 170, kLabelWidth, kLabelHeight}, fmt::format("Manual steps: {}", manualCount));
  Label({LabelColumn(), 200, kLabelWidth, kLabelHeight}, fmt::format("Advances: {}", advanceCount));
  Label({LabelColumn(), 230, kLabelWidth, kLabelHeight}, fmt::format("Pulses: {}", pulseCount));
  int line = 0;
  for (const auto& [category, count] : OrderedMap<TileEffectCategory, int>(categoryCounts)) {
    Label({LabelColumn(), kFirstCategoryLine + kLabelHeight * line++, kLabelWidth, kLabelHeight},
          fmt::format("{} effects: {}", EnumName(category), count));
  }
}

}  // namespace pebblor
