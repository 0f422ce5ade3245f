#pragma once

#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace pebblor {

/// The size of the box in which a map is generated, in map units.
inline constexpr int kMapWidth = 640;
inline constexpr int kMapHeight = 480;

/// Keeps track of which parts of a generated map are taken, so that side places get spots of their own.
class MapGrid : public Object {
 public:
  enum class Direction { Down, Left, Up, Right };

  /// The largest half-size of the square that a search walks around.
  static constexpr int kMaxSearchRadius = 15;

  MapGrid(int columns, int rows);

  int ColumnOf(float x) const;
  int RowOf(float y) const;
  Vec2 CellPosition(int column, int row) const;
  bool IsFree(int column, int row) const;

  void MarkAroundCell(int column, int row, int radius);
  void MarkAround(float x, float y, int radius) { MarkAroundCell(ColumnOf(x), RowOf(y), radius); }
  /// Spirals outwards, takes one of the first free cells, and marks around it. Zero when there is none.
  Vec2 FindFreeSpot(int column, int row);
  static Direction TurnDirection(Direction direction);

  const int columns;
  const int rows;

 private:
  bool IsInside(int column, int row) const { return column >= 0 && column < columns && row >= 0 && row < rows; }

  List<bool> cells;  ///< Row by row; true where taken.
};

}  // namespace pebblor
