/*
 * Picks an end for a start tile, spans a rectangle between the two and cuts the grid tiles inside
 * it into rows from start to end. BuildFrom tries each grid tile as an end by building its rows,
 * then picks one that passes at random and builds again for it. The trials write the same corners
 * and regionGridTiles as the final build, so these fit the chosen end only after that last pass.
 * Publish wraps the rows between the two lone tiles and hands them to the run. Over finished rows,
 * StartRoute grows a route, which AdvanceCursor and ExtendRoute then continue by turns.
 */
#include "runlogic/devtools/tiles/tile_layout_generator.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/reset.h"
#include "engine/scene/game_object.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/devtools/tiles/map_tile.h"
#include "runlogic/devtools/tiles/tile_debug_lines.h"
#include "runlogic/devtools/tiles/tile_geometry.h"
#include "runlogic/devtools/tiles/tile_sandbox.h"
#include "runlogic/run/run_manager.h"

namespace pebblor {
namespace {

/// The region's sides are these shares of the diagonal from the start to the end, at right angles.
constexpr float kLongSide = 0.8f;
// The two shares also serve as cosines in SetRegion. Their squares must add up to 1 (0.64 + 0.36),
// or the corners no longer form a rectangle.
constexpr float kShortSide = 0.6f;

/// Grid distances, squared, between a start and an end.
constexpr float kLeastGatewayDistance = 60;
constexpr float kMostGatewayDistance = 150;
constexpr float kLeastPlaceDistance = 40;

// The tiles between which BuildFromNamedTiles spans its region.
constexpr char kNamedStart[] = "Morning Hill";
constexpr char kNamedEnd[] = "Hearthstone";

constexpr Color kRegionColor{1, 0, 0, 1};
constexpr Color kRowColor{0, 0, 1, 1};

// One slot for all generators, written only by Publish.
Resettable<Ref<TileLayout>> current;

Vec2 Rotated(Vec2 v, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Positive when v lies anticlockwise of u, zero when the two are parallel or either has no length.
float Cross(Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; }

Vec3 Local3(Ref<MapTile> tile) { return tile->CachedTransform()->LocalPosition(); }

float GridDistanceSquared(Ref<MapTile> a, Ref<MapTile> b) {
  const Vec2 d = a->gridPosition - b->gridPosition;
  return d.x * d.x + d.y * d.y;
}

List<Ref<MapTile>> OnlyTile(Ref<MapTile> tile) { return {tile}; }

}  // namespace

Ref<TileLayout> TileLayoutGenerator::Current() { return *current; }

// B is the start, D the end, and A and C are the other corners of the rectangle whose diagonal is
// d. For a start at (0, 0) and an end at (10, 0), A is (6.4, 4.8) and C is (3.6, -4.8): sides of 8
// and 6. Needs startTile to be set.
void TileLayoutGenerator::SetRegion(Ref<MapTile> end) {
  const Vec2 start = startTile->LocalPoint();
  const Vec2 d = end->LocalPoint() - start;
  cornerB = start;
  cornerD = end->LocalPoint();
  cornerA = start + Rotated(d, std::acos(kLongSide)) * kLongSide;
  cornerC = start + Rotated(d, -std::acos(kShortSide)) * kShortSide;
}

// The corners run clockwise as B, A, D, C, so a point inside lies to the right of all four edges
// and each product is negative. When start and end coincide, the products are all 0 and nothing is
// inside.
bool TileLayoutGenerator::Contains(Vec2 p) const {
  return Cross(cornerA - cornerB, p - cornerB) < 0 && Cross(cornerD - cornerA, p - cornerA) < 0 &&
         Cross(cornerC - cornerD, p - cornerD) < 0 && Cross(cornerB - cornerC, p - cornerC) < 0;
}

// True when c lies to the right of the way from a to b, as (1, -1) does for a = (0, 0) and b = (1,
// 0). Three points on one line give false.
bool TileLayoutGenerator::IsRightTurn(Vec2 a, Vec2 b, Vec2 c) {
  return (c.y - a.y) * (b.x - a.x) - (b.y - a.y) * (c.x - a.x) < 0;
}

// Sorts the region's tiles by how near they are to either end, deals them out in order to at most
// kMostRows buckets, and lets FinishRows turn and merge these. Besides returning rows it
// overwrites the corners and regionGridTiles, also when called through CountRows.
List<TileLayoutGenerator::Row> TileLayoutGenerator::BuildRows(Ref<MapTile> end) {
  SetRegion(end);
  regionGridTiles = sandbox->gridTiles.Where([this](Ref<MapTile> tile) { return Contains(tile->LocalPoint()); });
  if (regionGridTiles.IsEmpty()) return {};
  const Vec3 from = Local3(startTile);
  const Vec3 to = Local3(end);
  // High near the end and low near the start.
  regionGridTiles.SortBy([&](Ref<MapTile> tile) {
    const double ds = Distance(Local3(tile), from);
    const double de = Distance(Local3(tile), to);
    // With ds = 2 and de = 10 this is 0.25 - 0.01 = 0.24, halfway it is 0, and near the other tile
    // -0.24. Contains has already left out the start and the end, whose zero distance would make
    // the key infinite.
    return 1 / (ds * ds) - 1 / (de * de);
  });

  const int n = regionGridTiles.Count();
  List<Row> buckets;
  for (int i = 0; i < n; ++i) {
    // With 20 tiles the bucket size is 20 / 9 = 2: buckets 0 to 7 get two tiles each and the last
    // takes the remaining four. kLeastTilesToSplit must not fall below kMostRows, or n / kMostRows
    // could be 0 and divide by zero.
    const int bucket = n < kLeastTilesToSplit ? 1 : std::min(i / (n / kMostRows), kMostRows - 1);
    int index = buckets.FindIndex([bucket](const Row& row) { return row.key == bucket; });
    if (index < 0) {
      buckets.Add({static_cast<float>(bucket), {}});
      index = buckets.Count() - 1;
    }
    buckets[index].tiles.Add(regionGridTiles[i]);
  }
  // This order settles which tile FinishRows measures the distance from. MergeRows sorts the tiles
  // of each row afresh.
  for (Row& row : buckets) row.tiles.SortBy([](Ref<MapTile> tile) { return tile->gridPosition.x; });
  buckets.SortBy([](const Row& row) { return row.key; });
  return FinishRows(std::move(buckets));
}

// Compares how far the first tiles of the first and last rows are from the start and reverses the
// rows if needed, so callers may sort their keys in either direction. It must come before
// MergeRows, which fills rows in input order and numbers them. The early return also matters
// there: MergeRows would turn an empty input into one empty row.
List<TileLayoutGenerator::Row> TileLayoutGenerator::FinishRows(List<Row> built) const {
  if (built.IsEmpty()) return {};
  const Vec2 start = startTile->LocalPoint();
  const float toFirst = Distance(start, built.First().tiles.First()->LocalPoint());
  const float toLast = Distance(start, built.Last().tiles.First()->LocalPoint());
  if (toFirst > toLast) built.Reverse();
  return MergeRows(built);
}

// Groups the tiles by parallel lines at right angles to the way from start to end on the grid,
// instead of by distance. Like BuildRows, it overwrites the corners and regionGridTiles.
List<TileLayoutGenerator::Row> TileLayoutGenerator::BuildSlopeRows(Ref<MapTile> end) {
  SetRegion(end);
  regionGridTiles = sandbox->gridTiles.Where([this](Ref<MapTile> tile) { return Contains(tile->LocalPoint()); });
  const Vec2 span = end->gridPosition - startTile->gridPosition;
  // A start and an end on one grid row leave the slope infinite: the rows then run along the columns.
  const bool level = span.y == 0;
  const float slope = level ? 0 : -span.x / span.y;
  List<Row> groups;
  for (Ref<MapTile> tile : regionGridTiles) {
    const Vec2 grid = tile->gridPosition;
    const float line = level ? grid.x : grid.x * slope - grid.y;
    // Keys count half grid units along the line value. For a span of (4, 2) the slope is -2, and
    // tiles (1, 1) and (0, 3) both give -3 and share key -6. The cast cuts towards zero, so values
    // between -0.5 and 0.5 all get key 0.
    const auto key = static_cast<float>(static_cast<int>(static_cast<double>(line) * 2));
    int index = groups.FindIndex([key](const Row& row) { return row.key == key; });
    if (index < 0) {
      groups.Add({key, {}});
      index = groups.Count() - 1;
    }
    groups[index].tiles.Add(tile);
  }
  for (Row& row : groups) row.tiles.SortBy([](Ref<MapTile> tile) { return tile->gridPosition.x; });
  groups.SortBy([](const Row& row) { return row.key; });
  return FinishRows(std::move(groups));
}

// Fills the current row until it has kFullRow tiles, then looks at how many are left. Fewer than
// three join the current row, three or four form one last row, and five or more start a new row
// with the next input row. Input sizes 2, 2, 1, 2, 2 become 4 and 5: 2 + 2, then 1 + 2, and the
// last 2 join that row.
List<TileLayoutGenerator::Row> TileLayoutGenerator::MergeRows(const List<Row>& input) const {
  List<Row> output{{0, {}}};
  const auto remaining = [&](int from) {
    int total = 0;
    for (int k = from; k < input.Count(); ++k) total += input[k].tiles.Count();
    return total;
  };
  const auto appendFrom = [&](Row& row, int from) {
    for (int k = from; k < input.Count(); ++k) row.tiles.AddRange(input[k].tiles);
  };
  int i = 0;
  while (i < input.Count()) {
    if (output.Last().tiles.Count() < kFullRow) {
      output.Last().tiles.AddRange(input[i++].tiles);
      continue;
    }
    const int left = remaining(i);
    if (left < kFullRow) {
      appendFrom(output.Last(), i);
      break;
    }
    // The key is the row's position, counted from 0 at the start's side. KeepSomeRows relies on
    // it.
    output.Add({static_cast<float>(output.Count()), {}});
    if (left < kLeastSplitRemainder) {
      appendFrom(output.Last(), i);
      break;
    }
    output.Last().tiles.AddRange(input[i++].tiles);
  }
  // Seen from the start's corner, each row is ordered by its angle from the side towards A, which
  // sweeps from 0 to 90 degrees across the rectangle.
  const Vec2 side = cornerA - cornerB;
  for (Row& row : output) {
    row.tiles.SortBy([&](Ref<MapTile> tile) { return UnsignedAngle(side, tile->LocalPoint() - cornerB); });
  }
  return output;
}

// The limits are squared grid distances and are themselves excluded: an offset of (6, 2) gives 40
// and fails the loose test, (6, 3) gives 45 and goes on. The distance is checked first because
// CountRows filters and sorts the sandbox's tiles for every candidate that gets that far.
bool TileLayoutGenerator::PassesEndTest(Ref<MapTile> candidate, EndTest test) {
  const float g = GridDistanceSquared(candidate, startTile);
  if (test == EndTest::Strict) {
    const bool gateway = candidate->place && candidate->place->kind == PlaceKind::Gateway;
    if (!gateway || g <= kLeastGatewayDistance || g >= kMostGatewayDistance) return false;
  } else if (g <= kLeastPlaceDistance) {
    return false;
  }
  // BuildRows returns at most nine rows, so this asks for exactly nine. That takes nine buckets of
  // three tiles or more, and so at least 27 grid tiles in the region; with 26 the bucket size
  // drops to 2 and rows get merged.
  return CountRows(candidate) > kLeastRowsToEnd;
}

void TileLayoutGenerator::FillRegionTiles() {
  const auto inside = [this](Ref<MapTile> tile) { return Contains(tile->LocalPoint()); };
  regionGridTiles = sandbox->gridTiles.Where(inside);
  regionScatterTiles = sandbox->scatterTiles.Where(inside);
}

void TileLayoutGenerator::KeepSomeRows() {
  if (rows.Count() <= kMostRows) return;
  List<Row> kept;
  while (kept.Count() < kMostRows) kept.Add(rows.RemoveAt(Random::Range(0, rows.Count())));
  // The random draws leave the rows out of order, and their keys bring back the order from start
  // to end.
  rows = std::move(kept);
  rows.SortBy([](const Row& row) { return row.key; });
}

// When no end passes, it throws with sandbox and startTile already replaced, while endTile and
// rows still hold the earlier build.
void TileLayoutGenerator::BuildFrom(Ref<MapTile> start, Ref<TileSandbox> source, EndTest test) {
  sandbox = source;
  startTile = start;
  const List<Ref<MapTile>> ends =
      sandbox->gridTiles.Where([&](Ref<MapTile> candidate) { return PassesEndTest(candidate, test); });
  if (ends.IsEmpty()) throw std::runtime_error("No tile will do as the end of a layout from " + start->Name());
  endTile = ends[Random::Range(0, ends.Count())];
  // The corners still belong to the last candidate that PassesEndTest measured. FillRegionTiles
  // reads them, so they have to be set for the chosen end first.
  SetRegion(endTile);
  FillRegionTiles();
  rows = BuildRows(endTile);
  KeepSomeRows();
  DrawDebug();
}

void TileLayoutGenerator::BuildFromStart(Ref<MapTile> start, Ref<TileSandbox> source) {
  BuildFrom(start, source, EndTest::Strict);
}

void TileLayoutGenerator::BuildFromPlace(Ref<MapTile> start, Ref<TileSandbox> source) {
  BuildFrom(start, source, EndTest::Loose);
}

void TileLayoutGenerator::BuildFromRandomStart(Ref<TileSandbox> source) {
  const List<Ref<MapTile>> starts = source->gridTiles.Where([](Ref<MapTile> tile) { return tile->place->flag; });
  if (starts.IsEmpty()) throw std::runtime_error("No tile is marked as a start of a layout");
  BuildFromStart(starts[Random::Range(0, starts.Count())], source);
  Publish();
}

// An exception from the build skips Publish, so Current keeps returning the earlier layout.
void TileLayoutGenerator::BuildFromPlaceAndPublish(Ref<MapTile> start, Ref<TileSandbox> source) {
  BuildFromPlace(start, source);
  Publish();
}

void TileLayoutGenerator::BuildFromNamedTiles(Ref<TileSandbox> source) {
  sandbox = source;
  const auto named = [&](std::string_view name) {
    return sandbox->gridTiles.Find([name](Ref<MapTile> tile) { return tile->Name() == name; });
  };
  const Ref<MapTile> end = named(kNamedEnd);
  const Ref<MapTile> start = named(kNamedStart);
  if (!start || !end) {
    Log::Warning("The sandbox has no tile named {} or {}", kNamedStart, kNamedEnd);
    return;
  }
  endTile = end;
  startTile = start;
  // Without rows the layout holds only the start's row and the end's row.
  rows.Clear();
  SetRegion(endTile);
  FillRegionTiles();
  DrawDebug();
  // Goes straight to the run and is not stored, so Current does not return it.
  if (RunManager::HasInstance()) RunManager::Instance()->ReceiveTileLayout(MakeLayout());
}

// The start's row comes first, so rows[i] here becomes rows[i + 1] in the layout. startTile,
// endTile and regionScatterTiles must belong to the same build as the rows.
Ref<TileLayout> TileLayoutGenerator::MakeLayout() const {
  const auto layout = New<TileLayout>();
  layout->cornerA = cornerA;
  layout->cornerB = cornerB;
  layout->cornerC = cornerC;
  layout->cornerD = cornerD;
  layout->rows.Add(OnlyTile(startTile));
  for (const Row& row : rows) layout->rows.Add(row.tiles);
  layout->rows.Add(OnlyTile(endTile));
  layout->tiles = regionScatterTiles;
  return layout;
}

void TileLayoutGenerator::Publish() const {
  if (!RunManager::HasInstance()) return;
  *current = MakeLayout();
  RunManager::Instance()->ReceiveTileLayout(*current);
}

// The lines last one frame, so a lasting picture needs a call in each frame.
void TileLayoutGenerator::DrawDebug() {
  if (!startTile || !endTile) return;
  // The fallback is kept: a later start in another sandbox is still drawn in this space unless
  // drawSpace is changed.
  if (!drawSpace) drawSpace = startTile->sandbox;
  const Ref<TileDebugLines> lines = startTile->sandbox ? startTile->sandbox->lines : nullptr;
  if (!drawSpace || !lines) return;
  const Ref<Transform> space = drawSpace->CachedTransform();
  const auto world = [&](Vec2 corner) { return space->TransformPoint({corner.x, corner.y, 0}); };
  const Vec3 a = world(cornerA), b = world(cornerB), c = world(cornerC), d = world(cornerD);
  lines->Draw(d, c, kRegionColor);
  lines->Draw(d, a, kRegionColor);
  lines->Draw(a, b, kRegionColor);
  lines->Draw(b, c, kRegionColor);
  for (const Row& row : rows) {
    for (int i = 0; i + 1 < row.tiles.Count(); ++i) {
      lines->Draw(row.tiles[i]->WorldPosition(), row.tiles[i + 1]->WorldPosition(), kRowColor);
    }
  }
}

// Gateways are tried with the loose test, then the flagged tiles that are neither gateway nor
// destination with the strict one. Nothing is published, but the generator's own state changes
// with each attempt.
Routine TileLayoutGenerator::TryAllStartsRoutine(Ref<TileSandbox> source) {
  const auto attempt = [&](Ref<MapTile> tile, EndTest test) {
    try {
      BuildFrom(tile, source, test);
    } catch (const std::exception& failure) {
      // A start without a fitting end is only logged, so the loop goes on to the next one.
      Log::Info("{}", failure.what());
    }
  };
  // Loops over a copy, since the sandbox's own list may change while the routine waits for the
  // next frame.
  for (Ref<MapTile> tile : List<Ref<MapTile>>(source->gridTiles)) {
    if (tile->place->kind != PlaceKind::Gateway) continue;
    attempt(tile, EndTest::Loose);
    co_yield Wait::NextFrame();
  }
  for (Ref<MapTile> tile : List<Ref<MapTile>>(source->gridTiles)) {
    const PlaceKind kind = tile->place->kind;
    if (kind == PlaceKind::Gateway || kind == PlaceKind::Destination || !tile->place->flag) continue;
    attempt(tile, EndTest::Strict);
    co_yield Wait::NextFrame();
  }
}

// Leaves routeCursor where it was, on the old tree; StartRoute moves it to the new root.
void TileLayoutGenerator::ResetRoute() {
  routeRoot = New<RouteNode>();
  routeRoot->tile = startTile;
}

// Puts the tiles nearer the first child ahead of those nearer the second, with ties going to the
// first, and sorts each group by angle. That angle lies between the position vectors of node and
// tile, seen from the local origin. The node needs two children that have tiles.
List<Ref<MapTile>> TileLayoutGenerator::OrderedForChildren(const List<Ref<MapTile>>& row, Ref<RouteNode> node) const {
  const Vec2 first = node->children[0]->tile->LocalPoint();
  const Vec2 second = node->children[1]->tile->LocalPoint();
  const Vec3 centre = Local3(node->tile);
  struct Keyed {
    Ref<MapTile> tile;
    bool nearerSecond;
    float angle;
  };
  List<Keyed> keyed;
  for (Ref<MapTile> tile : row) {
    const Vec2 at = tile->LocalPoint();
    keyed.Add({tile, Distance(at, first) > Distance(at, second), SignedAngle(centre, Local3(tile))});
  }
  keyed.Sort([](const Keyed& a, const Keyed& b) {
    if (a.nearerSecond != b.nearerSecond) return !a.nearerSecond;
    return a.angle < b.angle;
  });
  return keyed.Map([](const Keyed& entry) { return entry.tile; });
}

// Child 0 gets tiles 0 and 1, child 1 gets tiles 1 and 2. The two nodes of the shared tile are
// separate, so what grows under one does not appear under the other. Needs two children and three
// tiles; further tiles are ignored.
void TileLayoutGenerator::AttachThree(Ref<RouteNode> node, const List<Ref<MapTile>>& ordered) {
  const auto leaf = [](Ref<MapTile> tile) {
    const auto made = New<RouteNode>();
    made->tile = tile;
    return made;
  };
  // The middle tile gets a node under each child.
  node->children[0]->children.Add(leaf(ordered[0]));
  node->children[0]->children.Add(leaf(ordered[1]));
  node->children[1]->children.Add(leaf(ordered[1]));
  node->children[1]->children.Add(leaf(ordered[2]));
}

// Hangs the two nearest tiles of the first row under the root, and three tiles of the second row
// under those. With too few tiles it stops early and leaves a shorter tree, which ExtendRoute will
// not grow.
void TileLayoutGenerator::StartRoute() {
  ResetRoute();
  routeCursor = routeRoot;
  if (rows.IsEmpty() || rows[0].tiles.Count() < 2) return;
  const Vec2 start = startTile->LocalPoint();
  List<Ref<MapTile>> nearest = rows[0].tiles;
  nearest.SortBy([start](Ref<MapTile> tile) { return Distance(tile->LocalPoint(), start); });
  nearest.Truncate(2);
  const Vec3 from = Local3(startTile);
  // Swapping the arguments and negating gives the angle the same sense as in OrderedForChildren.
  nearest.SortBy([from](Ref<MapTile> tile) { return -SignedAngle(Local3(tile), from); });
  for (Ref<MapTile> tile : nearest) {
    const auto child = New<RouteNode>();
    child->tile = tile;
    routeRoot->children.Add(child);
  }
  if (rows.Count() < 2 || rows[1].tiles.Count() < 3) return;
  AttachThree(routeRoot, OrderedForChildren(rows[1].tiles, routeRoot));
}

// The new node is not linked to the tree under routeRoot. The search runs from the row's end, so
// the last tile with the title wins, and without a match the cursor has no tile. rowIndex must be
// a valid index into rows.
void TileLayoutGenerator::PlaceCursor(Ref<PlaceDefinition> place, int rowIndex) {
  routeCursor = New<RouteNode>();
  const List<Ref<MapTile>>& tiles = rows[rowIndex].tiles;
  for (int i = tiles.Count() - 1; i >= 0; --i) {
    if (tiles[i]->place && tiles[i]->place->title == place->title) {
      routeCursor->tile = tiles[i];
      return;
    }
  }
}

// Matches by title and stays put when no child fits.
void TileLayoutGenerator::AdvanceCursor(Ref<PlaceDefinition> place) {
  const Ref<RouteNode> next = routeCursor->children.Find([&](Ref<RouteNode> child) {
    return child->tile && child->tile->place && child->tile->place->title == place->title;
  });
  if (next) routeCursor = next;
}

// The cursor's children already exist, so rowIndex names the row two steps below the cursor: with
// the cursor on rows[0], pass 2. Call it once for each cursor position, since a second call would
// attach the same tiles again.
void TileLayoutGenerator::ExtendRoute(int rowIndex) {
  if (routeCursor == routeRoot || rowIndex == 0 || routeCursor->tile == endTile) return;
  // A cursor that was placed by hand has no children to attach to.
  if (routeCursor->children.Count() < 2) return;
  const int n = rows.Count();
  if (rowIndex > n) return;
  // One past the last row stands for the end: with nine rows, index 9 hangs the end tile under
  // both children, and larger indexes do nothing.
  if (rowIndex == n) {
    for (int i = 0; i < 2; ++i) {
      const auto end = New<RouteNode>();
      end->tile = endTile;
      routeCursor->children[i]->children.Add(end);
    }
    return;
  }
  if (rows[rowIndex].tiles.Count() < 3) return;
  AttachThree(routeCursor, OrderedForChildren(rows[rowIndex].tiles, routeCursor));
}

}  // namespace pebblor
