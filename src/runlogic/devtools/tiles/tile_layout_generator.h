#pragma once

#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace pebblor {

class MapTile;
class PlaceDefinition;
class TileSandbox;
class UiPanel;

/// A finished layout: a first row with the start alone, the rows between, a last row with the end alone, and the
/// landmarks that lie within the region.
class TileLayout : public Object {
 public:
  Vec2 cornerA{}, cornerB{}, cornerC{}, cornerD{};
  List<List<Ref<MapTile>>> rows;
  List<Ref<MapTile>> tiles;
};

/// One step of a route over the layout's rows. A tile may sit in several nodes.
class RouteNode : public Object {
 public:
  List<Ref<RouteNode>> children;
  Ref<MapTile> tile;
};

/// Spans a region of the sandbox's tiles between a start and an end that it picks, and groups the tiles inside into
/// rows from the start's side to the end's: the material of a route of choices over the places. Over those rows it
/// can also grow a branching route, two choices at a time.
class TileLayoutGenerator : public Object {
 public:
  struct Row {
    float key = 0;
    List<Ref<MapTile>> tiles;
  };

  /// An end must lie more than so many rows away.
  static constexpr int kLeastRowsToEnd = 8;
  static constexpr int kMostRows = 9;
  /// Fewer region tiles than this all go to one row.
  static constexpr int kLeastTilesToSplit = 10;
  static constexpr int kFullRow = 3;
  /// A remainder below this is kept as one row.
  static constexpr int kLeastSplitRemainder = 5;

  /// The last published layout.
  static Ref<TileLayout> Current();

  void SetSandbox(Ref<TileSandbox> newSandbox) { sandbox = newSandbox; }
  void SetRegion(Ref<MapTile> end);
  /// Strictly inside: the start and the end lie on corners, so outside.
  bool Contains(Vec2 point) const;
  static bool IsRightTurn(Vec2 a, Vec2 b, Vec2 c);
  List<Row> BuildRows(Ref<MapTile> end);
  List<Row> BuildSlopeRows(Ref<MapTile> end);
  /// Joins thin rows so that every row has three tiles or more, when there are three in all.
  List<Row> MergeRows(const List<Row>& input) const;
  int CountRows(Ref<MapTile> end) { return BuildRows(end).Count(); }
  void RecomputeRegion() { SetRegion(endTile); }
  void RecomputeRows() { rows = BuildRows(endTile); }

  // Each throws when no tile will do as the end.
  void BuildFromStart(Ref<MapTile> start, Ref<TileSandbox> source);
  void BuildFromPlace(Ref<MapTile> start, Ref<TileSandbox> source);
  void BuildFromRandomStart(Ref<TileSandbox> source);
  void BuildFromPlaceAndPublish(Ref<MapTile> start, Ref<TileSandbox> source);
  /// Between the two tiles that the content names; does nothing when either is missing.
  void BuildFromNamedTiles(Ref<TileSandbox> source);
  void DrawDebug();
  /// Tries every start in turn, a frame apart, and draws each attempt.
  Routine TryAllStartsRoutine(Ref<TileSandbox> source);

  // The route.
  void ResetRoute();
  void StartRoute();
  void PlaceCursor(Ref<PlaceDefinition> place, int rowIndex);
  void AdvanceCursor(Ref<PlaceDefinition> place);
  void ExtendRoute(int rowIndex);

  Ref<MapTile> startTile;
  Ref<MapTile> endTile;
  List<Ref<MapTile>> regionGridTiles;
  List<Ref<MapTile>> regionScatterTiles;
  Ref<RouteNode> routeRoot;
  Ref<RouteNode> routeCursor;
  Vec2 cornerA{}, cornerB{}, cornerC{}, cornerD{};
  Ref<TileSandbox> sandbox;
  List<Row> rows;
  /// Maps the corners to the world for drawing; the start tile's sandbox when unset.
  Ref<UiPanel> drawSpace;

 private:
  enum class EndTest { Strict, Loose };

  void BuildFrom(Ref<MapTile> start, Ref<TileSandbox> source, EndTest test);
  bool PassesEndTest(Ref<MapTile> candidate, EndTest test);
  void FillRegionTiles();
  List<Row> FinishRows(List<Row> built) const;
  void KeepSomeRows();
  Ref<TileLayout> MakeLayout() const;
  void Publish() const;
  /// The row's tiles in the order in which they join a node's two children.
  List<Ref<MapTile>> OrderedForChildren(const List<Ref<MapTile>>& row, Ref<RouteNode> node) const;
  static void AttachThree(Ref<RouteNode> node, const List<Ref<MapTile>>& ordered);
};

}  // namespace pebblor
