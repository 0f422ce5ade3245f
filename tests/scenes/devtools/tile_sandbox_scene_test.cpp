/*
 * Works the tile sandbox through its on-screen panel and reads the outcome from two sides, the
 * sandbox's fields and the texts that the panel draws. Presses go to the middle of rectangles that
 * repeat the panel's layout, so a button moved there has to be moved here too. A helper component
 * sends the drawn texts to the clipboard, from which the fixture reads them after running a frame.
 */
#include <imgui.h>

#include <string>

#include "engine/application.h"
#include "engine/core/enum_names.h"
#include "engine/graphics/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/immediate_gui.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/run/tile_effect_category.h"
#include "runlogic/devtools/tiles/map_tile.h"
#include "runlogic/devtools/tiles/tile_mover.h"
#include "runlogic/devtools/tiles/tile_sandbox.h"
#include "scenes/scenes.h"
#include "support/engine_test.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

/// Copies every text that the immediate-mode windows draw after it in a frame to the clipboard, as it is enabled
/// before the sandbox.
class ShownTexts final : public GuiBehaviour {
 public:
  void OnGUI() override { ImGui::LogToClipboard(); }
};

// Read anew at each call, so the rectangles below follow the size of the screen.
float Width() { return static_cast<float>(Screen::Width()); }
float Height() { return static_cast<float>(Screen::Height()); }

/// The panel's rectangles, from the top left corner of the screen.
Rect LinesToggle() { return {Width() - 210, 10, 200, 20}; }
Rect LinesSwitch() { return {Width() - 210, 30, 200, 50}; }
Rect RebuildToggle() { return {Width() - 210, 110, 200, 20}; }
Rect RebuildSwitch() { return {Width() - 210, 130, 200, 50}; }
Rect BuildNeighboursButton() { return {10, 10, 200, 100}; }
// One place for two actions: the button starts the sandbox and, once that has happened, uploads
// the tiles.
Rect StartOrUpload() { return {Width() - 210, Height() - 110, 200, 100}; }
Rect ResetButton() { return {Width() - 210, Height() - 250, 200, 100}; }
Rect ClearSnapshotsButton() { return {Width() - 210, Height() - 370, 200, 100}; }
Rect TakeSnapshotsButton() { return {Width() - 210, Height() - 500, 200, 100}; }
Rect ManualStepButton() { return {10, Height() - 350, 200, 100}; }
Rect PulseButton() { return {10, Height() - 230, 200, 100}; }
Rect AdvanceButton() { return {10, Height() - 110, 200, 100}; }

/// The middle of a rectangle, as a point of the screen, whose origin is at the bottom left.
Vec2 Middle(const Rect& rect) { return {rect.x + rect.width / 2, Height() - rect.y - rect.height / 2}; }

// For the rectangle {10, 10, 200, 100} the click lands at (110, Height() - 60).
void Press(const Rect& rect) { ClickAt(Middle(rect)); }

class TileSandboxScene : public testing::Test {
 protected:
  void SetUp() override {
    RegisterScenes();
    LoadFirstScene("tile-sandbox");
    // Has to be added before the wait below. Once the sandbox is enabled, the helper would come
    // after it in the frame and miss the panel's texts.
    GameObject::Create("Shown texts")->AddComponent<ShownTexts>();
    // The condition also stores the sandbox it finds, which is how the member gets its value.
    ASSERT_TRUE(RunUntil([this] { return (sandbox = FindObjectOfType<TileSandbox>()) && sandbox->IsEnabled(); }));
    RunFrames(2);
  }

  /// What the panel shows now.
  static std::string Shown() {
    // Without this frame the clipboard could still hold texts drawn before the last change.
    RunFrame();
    return Application::Clipboard();
  }

  Ref<TileSandbox> sandbox;
};

TEST_F(TileSandboxScene, ThePanelStartsStepsAndResetsTheSandbox) {
  EXPECT_THAT(Shown(), testing::HasSubstr("Start the sandbox"));
  Press(StartOrUpload());
  ASSERT_TRUE(sandbox->started);
  const int tiles = sandbox->allTiles.Count();
  EXPECT_EQ(tiles, PlaceTable::places.Count());
  EXPECT_FALSE(sandbox->movers.IsEmpty()) << "The hives and herds sent out their movers";
  EXPECT_TRUE(sandbox->allTiles.All([](Ref<MapTile> tile) { return !tile->neighbours.IsEmpty(); }));
  Press(StartOrUpload());
  EXPECT_EQ(sandbox->allTiles.Count(), tiles) << "The second press uploads rather than starting again";
  const std::string started = Shown();
  EXPECT_THAT(started, testing::HasSubstr("Upload all tiles"));
  EXPECT_THAT(started, testing::Not(testing::HasSubstr("Start the sandbox")));

  for (int i = 0; i < 15; ++i) Press(AdvanceButton());
  Press(PulseButton());
  Press(ManualStepButton());
  // Fifteen advances, one pulse and one press of the manual button leave the counters at 15, 1 and
  // 2, so the manual counter does not simply count the presses of its button.
  EXPECT_EQ(sandbox->advanceCount, 15);
  const std::string counted = Shown();
  EXPECT_THAT(counted, testing::HasSubstr("Advances: 15"));
  EXPECT_THAT(counted, testing::HasSubstr("Pulses: 1"));
  EXPECT_THAT(counted, testing::HasSubstr("Manual steps: 2"));
  // With no categories the loop below would pass without checking a single text.
  ASSERT_FALSE(sandbox->categoryCounts.IsEmpty());
  for (const auto& [category, count] : sandbox->categoryCounts) {
    EXPECT_THAT(counted, testing::HasSubstr(fmt::format("{} effects: {}", EnumName(category), count)));
  }

  Press(ResetButton());
  // The reset takes only the advances back to 0; the other two counters keep their values.
  EXPECT_EQ(sandbox->advanceCount, 0);
  EXPECT_EQ(sandbox->pulseCount, 1);
  EXPECT_EQ(sandbox->manualCount, 2);
  EXPECT_THAT(Shown(), testing::HasSubstr("Advances: 0"));
  // Counts the effects tile by tile and compares the sum with that of the categories, so counts
  // left over from before the reset would show.
  int live = 0;
  for (Ref<MapTile> tile : sandbox->allTiles) live += tile->effects.Count();
  int inCounts = 0;
  for (const auto& [category, count] : sandbox->categoryCounts) inCounts += count;
  EXPECT_EQ(inCounts, live) << "The counts follow the effects";
}

TEST_F(TileSandboxScene, TheTogglesOnlyShowTheSwitchesThatTheButtonsFlip) {
  struct Case {
    Rect toggle;
    Rect button;
    // Names a member rather than holding a value, so one loop body can read either switch before
    // and after a press.
    bool TileSandbox::* value;
  };
  for (const Case& each : {Case{LinesToggle(), LinesSwitch(), &TileSandbox::showNeighbourLines},
                           Case{RebuildToggle(), RebuildSwitch(), &TileSandbox::autoRebuildNeighbours}}) {
    const bool before = (*sandbox).*each.value;
    MoveMouse(Middle(each.toggle));
    // Proves that the next press hits the panel. A press beside it would leave the value alone as
    // well and show nothing about the toggle.
    EXPECT_TRUE(ImmediateGui::WantsPointer()) << "The pointer is over the toggle";
    Press(each.toggle);
    EXPECT_EQ((*sandbox).*each.value, before);
    Press(each.button);
    EXPECT_NE((*sandbox).*each.value, before);
  }
}

TEST_F(TileSandboxScene, TheStepButtonsRebuildNeighboursAndKeepSnapshots) {
  Press(StartOrUpload());
  ASSERT_TRUE(sandbox->started);
  // Starting has already given each tile its neighbours, so they are removed to make sure that the
  // button rebuilds them.
  for (Ref<MapTile> tile : sandbox->allTiles) tile->neighbours.Clear();
  Press(BuildNeighboursButton());
  EXPECT_TRUE(sandbox->allTiles.All([](Ref<MapTile> tile) { return !tile->neighbours.IsEmpty(); }));

  Press(TakeSnapshotsButton());
  EXPECT_TRUE(sandbox->allTiles.All([](Ref<MapTile> tile) { return tile->effectSnapshot == tile->effects; }));
  // Equality alone would also hold if neither effects nor snapshots existed, so at least one
  // snapshot must have something in it. That also gives the clearing below something to remove.
  EXPECT_TRUE(sandbox->allTiles.Any([](Ref<MapTile> tile) { return !tile->effectSnapshot.IsEmpty(); }));
  Press(ClearSnapshotsButton());
  EXPECT_TRUE(sandbox->allTiles.All([](Ref<MapTile> tile) { return tile->effectSnapshot.IsEmpty(); }));
}

}  // namespace
}  // namespace pebblor
