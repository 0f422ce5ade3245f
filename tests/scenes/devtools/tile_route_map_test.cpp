/*
 * Builds a route map from tiles laid out by hand and checks the panel's transform, the objects it
 * spawns and the records of its nodes. The fixture waits for the sandbox to be enabled, then puts
 * a holder for the tiles, the map panel and its info panel on one canvas. Layout gathers tiles
 * into the rows that Build turns into layers of linked nodes.
 */
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "runlogic/devtools/tiles/map_tile.h"
#include "runlogic/devtools/tiles/tile_layout_generator.h"
#include "runlogic/devtools/tiles/tile_node_record.h"
#include "runlogic/devtools/tiles/tile_sandbox.h"
#include "runlogic/ui/screens/map/map_node_info_panel.h"
#include "runlogic/ui/screens/map/tile_route_map_panel.h"
#include "scenes/scenes.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

/// A route map over tiles placed by hand, with the prefabs of the tile sandbox's scene.
class TileRouteMap : public testing::Test {
 protected:
  void SetUp() override {
    RegisterScenes();
    LoadFirstScene("tile-sandbox");
    ASSERT_TRUE(RunUntil([] {
      const auto sandbox = FindObjectOfType<TileSandbox>();
      return sandbox && sandbox->IsEnabled();
    }));
    const auto canvas = Canvas::CreateOnScreen("Route map canvas");
    tiles = GameObject::Create<RectTransform>("Tiles", canvas->GetTransform())->GetTransform();
    map = GameObject::Create<RectTransform>("Route map", canvas->GetTransform())->AddComponent<TileRouteMapPanel>();
    map->infoPanel =
        GameObject::Create<RectTransform>("Info", canvas->GetTransform())->AddComponent<MapNodeInfoPanel>();
  }

  Ref<MapTile> Tile(Vec2 at, CommandType type = {}, ContentCategory category = ContentCategory::None) {
    const auto tile = GameObject::Create<RectTransform>("Tile", tiles)->AddComponent<MapTile>();
    tile->GetTransform()->SetLocalPosition({at.x, at.y, 0});
    tile->nodeRecord = New<TileNodeRecord>();
    // Counted after the tile has joined its parent, so ids start at node-1 and differ as long as
    // no tile is removed.
    tile->nodeRecord->id = "node-" + std::to_string(tiles->ChildCount());
    tile->nodeRecord->nodeType = type;
    tile->nodeRecord->contentCategory = category;
    return tile;
  }

  /// The start and the end as the reference points, with a layer between them.
  Ref<TileLayout> Layout(Vec2 start, Vec2 end) {
    const auto layout = New<TileLayout>();
    layout->cornerB = start;
    layout->cornerD = end;
    // The four tiles in the rows become the nodes, and the start gets a link to each of the two in
    // the middle row. The extra tile beside the end becomes the marker, which makes five spawned
    // objects.
    layout->rows = {{Tile(start)}, {Tile((start + end) / 2.0f), Tile((start + end) / 2.0f + Vec2{0, 40})}, {Tile(end)}};
    layout->tiles = {Tile(end + Vec2{50, 50})};
    return layout;
  }

  Ref<Transform> tiles;
  Ref<TileRouteMapPanel> map;
};

TEST_F(TileRouteMap, TheStartLiesToTheRightOfTheEndAtTheTargetLengthAndEveryNodeStandsUpright) {
  struct Case {
    Vec2 start;
    float scale;
    float turn;
  };
  // The scale brings the distance to the target length: 330 times 2 and 1320 times 0.5 are both
  // 660. The turn brings the start to the right of the end: it lies at 180 degrees or at 90, and
  // adding 180 or 270 completes the circle.
  for (const Case& c : {Case{{-330, 0}, 2, 180}, Case{{-1320, 0}, 0.5f, 180}, Case{{0, 330}, 2, 270}}) {
    SCOPED_TRACE(testing::Message() << c.start.x << ", " << c.start.y);
    const Vec2 end{0, 0};
    map->Build(Layout(c.start, end));
    const Ref<Transform> transform = map->GetTransform();
    EXPECT_NEAR(transform->LocalScale().x, c.scale, 1e-4);
    EXPECT_NEAR(Angle(transform->LocalRotation(), AngleAxis(c.turn, kForward)), 0, 0.01);
    // Measured in the parent's space, so the panel's own scale and turn count while those of the
    // canvas do not.
    const Vec3 startSeen =
        transform->Parent()->InverseTransformPoint(transform->TransformPoint({c.start.x, c.start.y, 0}));
    EXPECT_NEAR(Distance(startSeen - transform->LocalPosition(), {TileRouteMapPanel::kTargetLength, 0, 0}), 0, 0.05f);
    for (const Ref<GameObject>& object : map->spawned)
      EXPECT_NEAR(Angle(object->GetTransform()->Rotation(), kIdentity), 0, 0.01);
    EXPECT_EQ(map->nodes.Count(), 4);
    EXPECT_EQ(map->spawned.Count(), 5) << "The nodes and one marker";
    EXPECT_EQ(map->layers[0][0]->links.Count(), 2);
  }
}

TEST_F(TileRouteMap, SelectingNothingMakesTheFirstNodeCurrentAndADecidedTypeStays) {
  map->Build(Layout({-330, 0}, {0, 0}));
  map->SelectNode(nullptr);
  EXPECT_EQ(map->currentNode, map->nodes[0]);
  EXPECT_EQ(map->nodes[0]->graphic->color, (Color{1, 0, 0, 1}));
  EXPECT_FALSE(map->nodes[1]->selectable);

  const Ref<TileRouteNode> node = map->nodes[1];
  const auto decided = New<TileNodeRecord>();
  decided->nodeType = CommandType::SupplyNode;
  node->SetRecord(decided);
  EXPECT_EQ(node->nodeType, static_cast<int>(CommandType::SupplyNode));
  // This record has only a content category. Shop leads to the supply type, which ends up in the
  // record itself.
  const auto open = New<TileNodeRecord>();
  open->contentCategory = ContentCategory::Shop;
  map->nodes[2]->SetRecord(open);
  EXPECT_EQ(open->nodeType, CommandType::SupplyNode) << "The type of its content is written back";
  // By now this record has a type as well, and still it does not replace the one that decided the
  // node first.
  node->SetRecord(open);
  EXPECT_EQ(node->shownRecord, decided) << "Once decided, a node keeps its record";
}

}  // namespace
}  // namespace pebblor
