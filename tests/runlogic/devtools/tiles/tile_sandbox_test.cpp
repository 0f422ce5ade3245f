/*
 * Checks a sandbox of map tiles: the effects that tiles hold, the movers that walk over them, the
 * upload of their records, and the generator that turns a grid of tiles into rows and a branching
 * route. Tiles are made by hand and put into the sandbox's lists, but that gives them no
 * neighbours, so tests in which something moves or spreads link the tiles first. Advance then
 * drives movers and effects, and the count of effects by category in the sandbox must follow what
 * the tiles add and remove. The layout tests reuse the same fixture with a full grid, and need the
 * rows built before a route can start.
 */
#include "runlogic/devtools/tiles/tile_sandbox.h"
#include "engine/core/json.h"
#include "engine/net/http.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/rect_transform.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/run/tile_effect_category.h"
#include "runlogic/devtools/tiles/map_tile.h"
#include "runlogic/devtools/tiles/tile_layout_generator.h"
#include "runlogic/devtools/tiles/tile_mover.h"
#include "runlogic/devtools/tiles/tile_store.h"
#include "runlogic/rules/tile_effect.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

using enum TileEffectCategory;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Pair;

// Keeps the order in which the tile holds its effects, so the comparisons check order as well as
// content.
List<TileEffectCategory> Categories(Ref<MapTile> tile) {
  return tile->effects.Map([](Ref<TileEffect> effect) { return effect->Category(); });
}

/// A sandbox with hand-placed tiles of made-up places.
class TileSandboxTest : public testing::Test {
 protected:
  void SetUp() override {
    sandbox = GameObject::Create<RectTransform>("Sandbox")->AddComponent<TileSandbox>();
    tilePrefab = MakePrefab("Tile", [](Ref<Transform> parent) {
      return GameObject::Create<RectTransform>("Tile", parent)->AddComponent<MapTile>();
    });
  }

  // Ids and titles are numbered by the tiles already listed, so the first tile is "place-0", which
  // the upload test relies on. They stay distinct as long as no tile is taken out before another
  // is made.
  Ref<MapTile> Tile(Vec2 at, List<TileEffectCategory> categories = {}, Vec2 grid = {0, 0}) {
    const auto place = New<PlaceDefinition>();
    place->id = "place-" + std::to_string(sandbox->allTiles.Count());
    place->title = "Place " + std::to_string(sandbox->allTiles.Count());
    place->position = at;
    // The grid position travels in the place's second point and reaches the tile through
    // CopyGridPosition below.
    place->secondPoint = grid;
    place->tileEffectCategories = categories;
    const auto tile = Instantiate<MapTile>(tilePrefab, sandbox->GetTransform());
    // The sandbox comes before the place's data, because applying that data gives the tile its
    // effects, and the sandbox counts those by category.
    tile->SetSandbox(sandbox);
    tile->SetPlace(place);
    tile->ApplyPlaceData();
    tile->CopyGridPosition();
    // A tile belongs in both lists: the layout tests pick theirs from gridTiles, and the neighbour
    // search goes by allTiles.
    sandbox->gridTiles.Add(tile);
    sandbox->allTiles.Add(tile);
    return tile;
  }

  template <class Mover>
  Ref<Mover> PutMover(Ref<MapTile> on) {
    // The mover gets its tile before it is listed and begun. Begin matters, since a mover that has
    // not begun ignores its steps.
    const auto mover = GameObject::Create<RectTransform>("Mover", sandbox->GetTransform())->AddComponent<Mover>();
    mover->SetTile(on);
    sandbox->AddMover(mover);
    mover->Begin();
    return mover;
  }

  Ref<TileSandbox> sandbox;
  Ref<Prefab> tilePrefab;
};

TEST_F(TileSandboxTest, NeighboursAreTheNearestTilesInDistinctDirections) {
  // Along a line, the farther tiles on one side hide behind the nearest.
  const List<Ref<MapTile>> line = {Tile({0, 0}), Tile({100, 0}), Tile({200, 0}), Tile({300, 0}), Tile({400, 0})};
  sandbox->BuildNeighbours();
  EXPECT_THAT(line[2]->neighbours, ElementsAre(line[1], line[3]));
  EXPECT_THAT(line[0]->neighbours, ElementsAre(line[1]));

  // Of three tiles at one distance and within 30 degrees, only the first listed counts.
  const Ref<MapTile> centre = Tile({0, 0});
  // All three lie exactly 65 units away, as 56 * 56 + 33 * 33, 60 * 60 + 25 * 25 and 52 * 52 + 39
  // * 39 all make 4225. Their directions are about 31, 23 and 37 degrees, so distance cannot
  // choose between them and the order of the list does.
  const Ref<MapTile> first = Tile({56, 33});
  Tile({60, 25});
  Tile({52, 39});
  const Ref<MapTile> across = Tile({-65, 0});
  // The first part's tiles leave the list, so that none of them can count as a neighbour of the
  // centre.
  sandbox->allTiles.RemoveIf([&](Ref<MapTile> tile) { return line.Contains(tile); });
  sandbox->BuildNeighboursOf(centre);
  EXPECT_THAT(centre->neighbours, ElementsAre(first, across));
}

TEST_F(TileSandboxTest, NoTileHasMoreThanFourNeighbours) {
  const Ref<MapTile> centre = Tile({0, 0});
  // The seven directions are at least 45 degrees apart, so no tile hides another and the limit of
  // four alone cuts the list short.
  for (Vec2 at : {Vec2{0, 100}, {100, 0}, {0, -100}, {-100, 0}, {100, 100}, {-100, -100}, {100, -100}}) Tile(at);
  sandbox->BuildNeighboursOf(centre);
  EXPECT_EQ(centre->neighbours.Count(), 4);
}

TEST_F(TileSandboxTest, ATileHoldsThreeEffectsAtMostAndOneOfEachFamily) {
  struct Case {
    List<TileEffectCategory> listed;
    List<TileEffectCategory> kept;
  };
  // Place in the list does not settle which of two relatives stays: of Hive and Forest the first
  // is kept, of Ruin and Sapling the second.
  for (const Case& c : {Case{{Hive, Herd, Spore}, {Hive, Herd, Spore}}, Case{{Hive, Forest}, {Hive}},
                        Case{{Ruin, Sapling}, {Sapling}}}) {
    const Ref<MapTile> tile = Tile({0, 0}, c.listed);
    EXPECT_THAT(Categories(tile), ElementsAreArray(c.kept));
  }
  const Ref<MapTile> full = sandbox->allTiles[0];
  full->AddEffectOfCategory(Blight);
  EXPECT_THAT(Categories(full), ElementsAre(Hive, Herd, Spore)) << "A fourth effect is refused";
  // The totals run over the three tiles made above: Hive was kept twice, the others once. Refused
  // effects such as Forest, Ruin and Blight must leave no entry behind.
  EXPECT_THAT(sandbox->categoryCounts, ElementsAre(Pair(Hive, 2), Pair(Herd, 1), Pair(Spore, 1), Pair(Sapling, 1)));

  full->RemoveEffectOfCategory(Herd);
  // The second removal finds nothing and must change nothing; in particular it must not lower the
  // count again.
  full->RemoveEffectOfCategory(Herd);
  EXPECT_THAT(Categories(full), ElementsAre(Hive, Spore));
  EXPECT_FALSE(sandbox->categoryCounts.Contains(Herd)) << "The last one of a category takes its count away";
}

TEST_F(TileSandboxTest, AResetBringsBackThePlacesOwnEffects) {
  const Ref<MapTile> tile = Tile({0, 0}, {Sapling});
  tile->RemoveAllEffects();
  // The tile now holds something its place does not list, so the reset has to remove as well as
  // restore. The advance count is set to 5 for the same reason: a zero afterwards proves that it
  // was written.
  tile->AddEffectOfCategory(Blight);
  sandbox->advanceCount = 5;
  sandbox->Reset();
  EXPECT_THAT(Categories(tile), ElementsAre(Sapling, Spore)) << "A sapling sheds spores when the sandbox starts";
  EXPECT_TRUE(tile->effects[0]->active);
  EXPECT_EQ(sandbox->advanceCount, 0);
  EXPECT_THAT(sandbox->categoryCounts, ElementsAre(Pair(Sapling, 1), Pair(Spore, 1)));
}

TEST_F(TileSandboxTest, AnEffectComesToLifeAtItsTickWhichCountsNothing) {
  const Ref<TileEffect> effect = Tile({0, 0}, {Sapling})->effects[0];
  effect->active = false;
  // The effect may have ticked before, so the counts are compared with this value and not with
  // zero.
  const int ticks = effect->tickCount;
  effect->Tick();
  EXPECT_TRUE(effect->active);
  EXPECT_EQ(effect->tickCount, ticks);
  effect->OnAdvance();
  effect->OnPulse();
  // Both calls were made, yet the tick count rose by one: the advance moves this counter, and the
  // pulse moves the other.
  EXPECT_EQ(effect->tickCount, ticks + 1);
  EXPECT_EQ(effect->secondCount, 1);
}

TEST_F(TileSandboxTest, EveryMoverStepsEvenWhenTheOneBeforeItRemovesItself) {
  const Ref<MapTile> seederTile = Tile({0, 0});
  const Ref<MapTile> meadow = Tile({100, 0}, {Meadow});
  const Ref<MapTile> bare = Tile({1000, 0});
  sandbox->BuildNeighbours();
  // The order matters: the seeder steps first and takes itself out of the list during the round. A
  // loop by index over the live list would then skip the warden, whose step count would stay 0.
  const auto seeder = PutMover<SeederMover>(seederTile);
  const auto warden = PutMover<WardenMover>(bare);

  sandbox->Advance();
  EXPECT_FALSE(sandbox->movers.Contains(seeder)) << "It seeded the meadow, and went";
  EXPECT_THAT(Categories(meadow), ElementsAre(Meadow, Burrow));
  EXPECT_EQ(warden->steps, 1);
  EXPECT_THAT(Categories(bare), ElementsAre(Sapling));
}

TEST_F(TileSandboxTest, ASeederSeedsTheFirstMeadowBesideItAndGoesEvenWhenTheMeadowRefuses) {
  for (const bool firstIsGrazed : {false, true}) {
    SCOPED_TRACE(firstIsGrazed);
    const Ref<MapTile> start = Tile({5000, 0});
    const Ref<MapTile> first = Tile({5100, 0}, firstIsGrazed ? List{Meadow, Herd} : List{Meadow});
    const Ref<MapTile> second = Tile({4900, 0}, {Meadow});
    // Linked by hand so that the order is known and the search must meet this meadow first. When
    // it already holds a herd it refuses the burrow, and the seeder must neither try the second
    // meadow nor stay.
    start->SetNeighbours({first, second});
    const List<TileEffectCategory> before = Categories(first);
    const auto seeder = PutMover<SeederMover>(start);
    seeder->Step();
    EXPECT_FALSE(sandbox->movers.Contains(seeder));
    EXPECT_EQ(Categories(first), (firstIsGrazed ? before : List{Meadow, Burrow}));
    EXPECT_THAT(Categories(second), ElementsAre(Meadow));
  }
}

TEST_F(TileSandboxTest, AWardenPlantsWhereNothingGrowsMovesOnAndFillsInBurrows) {
  const Ref<MapTile> home = Tile({0, 0});
  const Ref<MapTile> next = Tile({100, 0}, {Burrow});
  sandbox->BuildNeighbours();
  // With two tiles in the sandbox the warden has a single way to go, so its path is certain: plant
  // on the bare tile, walk on, then clear the burrow. A step counts whichever of these it does.
  const auto warden = PutMover<WardenMover>(home);

  warden->Step();
  EXPECT_THAT(Categories(home), ElementsAre(Sapling));
  EXPECT_EQ(warden->GetTile(), home);
  warden->Step();
  EXPECT_EQ(warden->GetTile(), next) << "It leaves a tile where something grows";
  warden->Step();
  EXPECT_THAT(Categories(next), IsEmpty());
  EXPECT_EQ(warden->steps, 3);
}

TEST_F(TileSandboxTest, AMoverRestsUntilTheSandboxWakesIt) {
  const Ref<MapTile> home = Tile({0, 0});
  // Built without the helper, which would call Begin at once and leave no resting mover to test.
  const auto warden = GameObject::Create<RectTransform>("Mover", sandbox->GetTransform())->AddComponent<WardenMover>();
  warden->SetTile(home);
  sandbox->AddMover(warden);
  warden->Step();
  EXPECT_EQ(warden->steps, 0);
  warden->Begin();
  EXPECT_GE(warden->direction.x, 0);
  EXPECT_GE(warden->direction.y, 0);
  EXPECT_NEAR(Length(warden->direction), 1, 1e-5);
}

TEST_F(TileSandboxTest, AForestSeedsOneNeighbourAtItsFifteenthAdvanceAndTheSaplingGrowsByItsOwnCount) {
  Tile({0, 0}, {Forest});
  const List<Ref<MapTile>> beside = {Tile({-100, 0}), Tile({100, 0})};
  sandbox->BuildNeighbours();
  // Starts the count of advances anew after the tiles are linked, so the forest's fifteenth
  // advance is the fifteenth call below.
  sandbox->Reset();
  // Evaluated again at each call, because the forest may seed either side and the test must take
  // whichever tile it was.
  const auto seeded = [&beside] { return beside.Where([](Ref<MapTile> tile) { return !tile->effects.IsEmpty(); }); };
  for (int advance = 1; advance < 15; ++advance) sandbox->Advance();
  EXPECT_THAT(seeded(), IsEmpty());
  sandbox->Advance();
  ASSERT_THAT(seeded(), testing::SizeIs(1));
  const Ref<MapTile> sapling = seeded().First();
  EXPECT_THAT(Categories(sapling), ElementsAre(Sapling));

  // It was first told of an advance in the round that made it, and counts its own advances from there.
  for (int advance = 16; advance < 24; ++advance) sandbox->Advance();
  // The sapling made in advance 15 counts that one as its first, so in advance n its own count is
  // n - 14. Advance 24 is its tenth and advance 29 its fifteenth.
  EXPECT_THAT(Categories(sapling), ElementsAre(Sapling));
  sandbox->Advance();
  EXPECT_THAT(Categories(sapling), ElementsAre(Sapling, Spore)) << "The sapling's tenth advance";
  for (int advance = 25; advance < 29; ++advance) sandbox->Advance();
  EXPECT_THAT(Categories(sapling), ElementsAre(Sapling, Spore));
  sandbox->Advance();
  // The sapling is taken away and the forest added at the end, so the spores, which came earlier,
  // now stand first.
  EXPECT_THAT(Categories(sapling), ElementsAre(Spore, Forest)) << "The sapling's fifteenth advance";
}

TEST_F(TileSandboxTest, ATileReadsBackWhatItWrites) {
  const Ref<MapTile> written = Tile({120, -40});
  written->recordId = "rec-7";
  // Starts at another position and without the record id, so both values can only come from the
  // text it reads.
  const Ref<MapTile> read = Tile({0, 0});
  read->FromJson(Json::Parse(written->ToJson()));
  EXPECT_EQ(read->recordId, "rec-7");
  EXPECT_EQ(read->WorldPosition(), written->WorldPosition());
}

TEST_F(TileSandboxTest, AnUploadSendsTheSnapshotAndTheNeighboursToThePlacesRecord) {
  // Captured by reference in the interceptor, so the list has to outlive the requests that are
  // recorded in it.
  List<HttpRequest> sent;
  Http::Intercept(Unowned([&sent](const HttpRequest& request) {
    sent.Add(request);
    return HttpResponse{.result = HttpResult::Success};
  }));
  // A reference to the shared settings: the assignment further down changes what the tile reads at
  // its next upload.
  TileStoreSettings& store = TileStoreSettings::Current();
  const Ref<MapTile> tile = Tile({30, 40}, {Hive, Herd}, {2, 3});
  const Ref<MapTile> other = Tile({200, 40});
  tile->SetNeighbours({other});
  // Added after the tile was set up, so the tile's live effects and its snapshot now differ, and
  // the upload shows which of them is sent.
  tile->AddEffectOfCategory(Spore);

  tile->UploadRecord();
  RunFrames(2);
  EXPECT_THAT(sent, IsEmpty()) << "Nothing goes while the store is not set up";

  store = {.updateUrl = "https://store.test/places/", .accessKey = "key", .accessToken = "Bearer token"};
  tile->UploadRecord();
  RunFrames(2);
  ASSERT_EQ(sent.Count(), 1);
  EXPECT_EQ(sent[0].method, "PATCH");
  // The place's id is put straight behind the address, which therefore has to end in a slash.
  EXPECT_EQ(sent[0].url, "https://store.test/places/place-0");
  EXPECT_EQ(sent[0].headers.Map([](const HttpHeader& header) { return header.value; }),
            (List<std::string>{"application/json", "key", "application/json", "Bearer token"}));
  const Json fields = Json::Parse(sent[0].body)["fields"];
  EXPECT_EQ(fields["gridY"]["value"].AsFloat(), 3);
  EXPECT_EQ(fields["effects"].Dump(), R"({"values":[{"category":"Hive"},{"category":"Herd"}]})")
      << "The snapshot was taken before the spores came";
  EXPECT_EQ(fields["neighbours"].Dump(), R"({"values":[{"place":"place-1"}]})");

  // Once the snapshots are renewed, the upload of all sends one request for each of the two tiles,
  // which brings the total from 1 to 3. The first tile's request now carries the spores.
  sandbox->TakeSnapshots();
  sandbox->UploadAll();
  RunFrames(2);
  ASSERT_EQ(sent.Count(), 3);
  EXPECT_THAT(sent[1].body, testing::HasSubstr(R"({"category":"Spore"})"));
}

TEST_F(TileSandboxTest, ThinRowsMergeIntoRowsOfThreeOrMore) {
  struct Case {
    List<int> sizes;
    List<int> merged;
  };
  TileLayoutGenerator generator;
  // Rows are joined until they hold three tiles, and a rest that is too small goes to the last row
  // made. Five rows of one give 3 and a rest of 2, hence 5; after a full row of 3, two rows of 2
  // make 4 and the last 2 joins them, hence 6. No rows at all give a single empty one.
  for (const Case& c : {Case{{}, {0}}, Case{{1, 1, 1, 1, 1, 1, 1, 1, 1}, {3, 3, 3}}, Case{{1, 1, 1, 1, 1}, {5}},
                        Case{{3, 2, 2, 2}, {3, 6}}, Case{{4, 4, 4}, {4, 4, 4}}}) {
    List<TileLayoutGenerator::Row> rows;
    for (int size : c.sizes) {
      rows.Add({});
      for (int i = 0; i < size; ++i) rows.Last().tiles.Add(Tile({0, 0}));
    }
    const auto merged = generator.MergeRows(rows);
    EXPECT_EQ(merged.Map([](const TileLayoutGenerator::Row& row) { return row.tiles.Count(); }), c.merged);
  }
}

/// Tiles on a grid of 100 units a cell, with their grid positions.
class TileLayoutTest : public TileSandboxTest {
 protected:
  // The grid is filled row by row, so the tile at (x, y) has the index y * 12 + x, and the start
  // at index 0 is the corner (0, 0). The base set-up must run first, since it makes the sandbox
  // and the prefab that the tiles need.
  void SetUp() override {
    TileSandboxTest::SetUp();
    for (int y = 0; y < 12; ++y) {
      for (int x = 0; x < 12; ++x) {
        Tile({x * 100.0f, y * 100.0f}, {}, {static_cast<float>(x), static_cast<float>(y)});
      }
    }
    generator.SetSandbox(sandbox);
    generator.startTile = sandbox->gridTiles[0];
  }

  TileLayoutGenerator generator;
};

TEST_F(TileLayoutTest, AFewTilesInTheRegionMakeOneRowWithoutTheStartAndTheEnd) {
  // Index 26, the tile at (2, 2), close enough to the start for the tiles between to be too few to
  // split.
  const Ref<MapTile> end = sandbox->gridTiles[2 * 12 + 2];
  const auto rows = generator.BuildRows(end);
  ASSERT_EQ(rows.Count(), 1);
  EXPECT_LT(rows[0].tiles.Count(), TileLayoutGenerator::kLeastTilesToSplit);
  EXPECT_FALSE(rows[0].tiles.Contains(end));
  EXPECT_FALSE(rows[0].tiles.Contains(generator.startTile));
}

TEST_F(TileLayoutTest, ALayoutRunsInRowsOfThreeFromTheStartToAFarEnd) {
  generator.BuildFromPlace(generator.startTile, sandbox);
  const Vec2 start = generator.startTile->gridPosition;
  // The distance is squared, so the end must be more than about 6.3 cells away: an offset of (2,
  // 6) gives 40 and is too near, while (3, 6) gives 45.
  EXPECT_GT(SqrLength(generator.endTile->gridPosition - start), 40);
  ASSERT_GT(generator.rows.Count(), TileLayoutGenerator::kLeastRowsToEnd);
  float previous = 0;
  for (const auto& row : generator.rows) {
    EXPECT_GE(row.tiles.Count(), 3);
    EXPECT_FALSE(row.tiles.Contains(generator.startTile) || row.tiles.Contains(generator.endTile));
    const float nearest = row.tiles.Map([&](Ref<MapTile> tile) { return Length(tile->gridPosition - start); })[0];
    // Measured at the first tile of each row, with 2 cells of slack: after a row at distance 5,
    // one at 3 still passes and one at 2.9 does not.
    EXPECT_GE(nearest + 2, previous) << "The rows lead away from the start";
    previous = nearest;
  }
}

TEST_F(TileLayoutTest, WithoutAFarEnoughEndTheBuildFails) {
  // Run a second time to replace the full grid with an empty sandbox. The four tiles added next
  // reach a squared distance of 9 at most, far below the 40 that an end needs. The generator has
  // to be pointed at the new sandbox too.
  TileSandboxTest::SetUp();
  for (int x = 0; x < 4; ++x) Tile({x * 100.0f, 0}, {}, {static_cast<float>(x), 0});
  generator.SetSandbox(sandbox);
  EXPECT_THROW(generator.BuildFromPlace(sandbox->gridTiles[0], sandbox), std::runtime_error);
}

TEST_F(TileLayoutTest, TheRouteBranchesInTwosAndSharesTheMiddleTile) {
  generator.BuildFromPlace(generator.startTile, sandbox);
  generator.StartRoute();
  const Ref<RouteNode> root = generator.routeRoot;
  ASSERT_EQ(root->children.Count(), 2);
  const Ref<RouteNode> left = root->children[0];
  const Ref<RouteNode> right = root->children[1];
  ASSERT_EQ(left->children.Count(), 2);
  ASSERT_EQ(right->children.Count(), 2);
  EXPECT_EQ(left->children[1]->tile, right->children[0]->tile);
  // The branches meet on one tile but keep a node each, so the route stays a tree in which a node
  // has one parent.
  EXPECT_NE(left->children[1], right->children[0]);
  for (Ref<RouteNode> child : {left, right}) EXPECT_TRUE(generator.rows[0].tiles.Contains(child->tile));

  // The cursor is moved by place, so the place has to belong to one of the nodes below the cursor.
  generator.AdvanceCursor(left->tile->place);
  EXPECT_EQ(generator.routeCursor, left);
  generator.ExtendRoute(2);
  EXPECT_EQ(left->children[0]->children.Count(), 2);
  // Asks for as many levels as there are rows, enough for the route to reach the end tile.
  generator.ExtendRoute(generator.rows.Count());
  EXPECT_EQ(left->children[1]->children.Last()->tile, generator.endTile);
}

TEST_F(TileLayoutTest, APlacedCursorTakesTheLastTileOfThatPlaceAndAnEndCursorGrowsNothing) {
  generator.BuildFromPlace(generator.startTile, sandbox);
  auto& row = generator.rows[1].tiles;
  // Two tiles of the row now share a title while their ids still differ. The cursor lands on the
  // last one, so places are matched by title and a later match wins over an earlier one.
  row.Last()->place->title = row.First()->place->title;
  generator.PlaceCursor(row.First()->place, 1);
  EXPECT_EQ(generator.routeCursor->tile, row.Last());

  generator.StartRoute();
  generator.routeCursor = generator.routeRoot->children[0];
  // The node already has its two children from StartRoute. Standing on the end tile it must gain
  // no more, so the count stays at 2.
  generator.routeCursor->tile = generator.endTile;
  generator.ExtendRoute(2);
  EXPECT_THAT(generator.routeCursor->children, ElementsAreArray(generator.routeRoot->children[0]->children));
  EXPECT_EQ(generator.routeCursor->children.Count(), 2);
}

}  // namespace
}  // namespace pebblor
