#include "engine/ui/text_label.h"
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

/// The panel's control whose caption reads so.
Ref<RectTransform> Control(std::string_view caption) {
  for (const auto& label : FindObjectsOfType<TextLabel>()) {
    if (label->GetText() == caption) return label->GetTransform()->Parent().As<RectTransform>();
  }
  return nullptr;
}

class TileSandboxScene : public testing::Test {
 protected:
  void SetUp() override {
    RegisterScenes();
    LoadFirstScene("tile-sandbox");
    ASSERT_TRUE(RunUntil([this] { return (sandbox = FindObjectOfType<TileSandbox>()) && sandbox->IsEnabled(); }));
    RunFrames(2);
  }

  Ref<TileSandbox> sandbox;
};

TEST_F(TileSandboxScene, ThePanelStartsStepsAndResetsTheSandbox) {
  Click(Control("Start the sandbox"));
  ASSERT_TRUE(sandbox->started);
  EXPECT_EQ(sandbox->allTiles.Count(), PlaceTable::places.Count());
  EXPECT_FALSE(sandbox->movers.IsEmpty()) << "The hives and herds sent out their movers";
  EXPECT_TRUE(sandbox->allTiles.All([](Ref<MapTile> tile) { return !tile->neighbours.IsEmpty(); }));
  RunFrames(2);
  EXPECT_FALSE(Control("Start the sandbox")) << "The same button now uploads";
  const int tiles = sandbox->allTiles.Count();
  Click(Control("Upload all tiles"));
  EXPECT_EQ(sandbox->allTiles.Count(), tiles);

  Click(Control("Neighbour lines"));
  EXPECT_TRUE(sandbox->showNeighbourLines) << "The toggle only shows the switch";
  Click(Control("Switch the lines"));
  EXPECT_FALSE(sandbox->showNeighbourLines);

  for (int i = 0; i < 15; ++i) Click(Control("Advance"));
  Click(Control("Pulse"));
  Click(Control("Count a manual step"));
  EXPECT_EQ(sandbox->advanceCount, 15);
  RunFrames(2);
  EXPECT_TRUE(Control("Advances: 15"));
  EXPECT_TRUE(Control(fmt::format("Hive effects: {}", sandbox->categoryCounts.Get(TileEffectCategory::Hive))));

  Click(Control("Reset the effects"));
  EXPECT_EQ(sandbox->advanceCount, 0);
  EXPECT_EQ(sandbox->pulseCount, 1);
  EXPECT_EQ(sandbox->manualCount, 2);
  RunFrames(2);
  int live = 0;
  for (Ref<MapTile> tile : sandbox->allTiles) live += tile->effects.Count();
  int counted = 0;
  for (const auto& [category, count] : sandbox->categoryCounts) counted += count;
  EXPECT_EQ(counted, live) << "The counts follow the effects";
}

}  // namespace
}  // namespace pebblor
