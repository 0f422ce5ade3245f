// The tile sandbox's panel: switches on the right, steps on the left, counters below the switches.

#include <fmt/format.h>

#include "engine/core/enum_names.h"
#include "runlogic/data/run/tile_effect_category.h"
#include "runlogic/devtools/tiles/tile_panel_gui.h"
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

}  // namespace

void TileSandbox::Update() {
  if (!panel) return;
  panel->BeginControls();
  OnGui(*panel);
  panel->EndControls();
}

void TileSandbox::OnGui(TilePanelGui& gui) {
  // The size is read anew for every control, as a control's action may change it.
  const auto right = [&gui] { return gui.Width() - kColumnWidth - kMargin; };
  const auto bottom = [&gui](float offset) { return gui.Height() - offset; };

  // The toggles only show the switches; the buttons below them flip them.
  gui.DrawToggle({right(), 10, kColumnWidth, kToggleHeight}, showNeighbourLines, "Neighbour lines");
  if (gui.DrawButton({right(), 30, kColumnWidth, kSwitchHeight}, "Switch the lines")) {
    ToggleNeighbourLines();
  }
  gui.DrawToggle({right(), 110, kColumnWidth, kToggleHeight}, autoRebuildNeighbours, "Rebuild when moved");
  if (gui.DrawButton({right(), 130, kColumnWidth, kSwitchHeight}, "Switch rebuilding")) {
    ToggleAutoRebuild();
  }
  if (gui.DrawButton({kMargin, 10, kColumnWidth, kStepHeight}, "Build neighbours")) BuildNeighbours();
  const bool wasStarted = started;
  if (gui.DrawButton({right(), bottom(110), kColumnWidth, kStepHeight},
                     wasStarted ? "Upload all tiles" : "Start the sandbox")) {
    wasStarted ? UploadAll() : Begin();
  }
  if (gui.DrawButton({right(), bottom(250), kColumnWidth, kStepHeight}, "Reset the effects")) Reset();
  if (gui.DrawButton({right(), bottom(370), kColumnWidth, kStepHeight}, "Clear the snapshots")) ClearSnapshots();
  if (gui.DrawButton({right(), bottom(500), kColumnWidth, kStepHeight}, "Take snapshots")) TakeSnapshots();
  if (gui.DrawButton({kMargin, bottom(350), kColumnWidth, kStepHeight}, "Count a manual step")) CountManualStep();
  if (gui.DrawButton({kMargin, bottom(230), kColumnWidth, kStepHeight}, "Pulse")) Pulse();
  if (gui.DrawButton({kMargin, bottom(110), kColumnWidth, kStepHeight}, "Advance")) Advance();

  const auto labelLeft = [&gui] { return gui.Width() - kLabelWidth; };
  gui.DrawLabel({labelLeft(), 170, kLabelWidth, kLabelHeight}, fmt::format("Manual steps: {}", manualCount));
  gui.DrawLabel({labelLeft(), 200, kLabelWidth, kLabelHeight}, fmt::format("Advances: {}", advanceCount));
  gui.DrawLabel({labelLeft(), 230, kLabelWidth, kLabelHeight}, fmt::format("Pulses: {}", pulseCount));
  int line = 0;
  for (const auto& [category, count] : OrderedMap<TileEffectCategory, int>(categoryCounts)) {
    gui.DrawLabel({labelLeft(), kFirstCategoryLine + kLabelHeight * line++, kLabelWidth, kLabelHeight},
                  fmt::format("{} effects: {}", EnumName(category), count));
  }
}

}  // namespace pebblor
