/*
 * Maps positions in map units to grid cells and back, and hands out side spots that keep clear of
 * taken cells. Marking and searching share one flat list of flags: a search reads it through
 * IsFree, then marks a block around its pick, so each search depends on the marks left before it.
 * Marks are never cleared, and cells outside the grid count as not free.
 */
#include "runlogic/map/model/map_grid.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace pebblor {

namespace {

constexpr int kFirstSearchRadius = 3;
constexpr int kMostFreeCellsPassed = 15;
// A radius of 4 takes a block of 9 by 9 cells, so a later spot lies at least 5 columns or 5 rows
// away.
constexpr int kSpotRadius = 4;

}  // namespace

MapGrid::MapGrid(int columns, int rows) : columns(columns), rows(rows), cells(List<bool>::Filled(columns * rows)) {}

// The cell width is a whole number, so the column count must lie between 1 and 640. With 64
// columns a cell is 10 wide: x = 637 falls in column 63, and x = 700 would give 70 but is clamped
// to 63.
int MapGrid::ColumnOf(float x) const { return std::clamp(static_cast<int>(x) / (kMapWidth / columns), 0, columns - 1); }

int MapGrid::RowOf(float y) const { return std::clamp(static_cast<int>(y) / (kMapHeight / rows), 0, rows - 1); }

Vec2 MapGrid::CellPosition(int column, int row) const {
  const int x = kMapWidth / columns * column + columns / 2;
  const int y = kMapHeight / rows * row + rows / 2;
  return {static_cast<float>(x), static_cast<float>(y)};
}

bool MapGrid::IsFree(int column, int row) const { return IsInside(column, row) && !cells[row * columns + column]; }

void MapGrid::MarkAroundCell(int column, int row, int radius) {
  for (int y = row - radius; y <= row + radius; ++y) {
    for (int x = column - radius; x <= column + radius; ++x) {
      if (IsInside(x, y)) cells[y * columns + x] = true;
    }
  }
}

// Relies on the order of the enum: Down, Left, Up, Right, and then Down again.
MapGrid::Direction MapGrid::TurnDirection(Direction direction) {
  return direction == Direction::Right ? Direction::Down : static_cast<Direction>(static_cast<int>(direction) + 1);
}

Vec2 MapGrid::FindFreeSpot(int column, int row) {
  int freeCellsLeft = Random::Range(1, kMostFreeCellsPassed + 1);
  int radius = kFirstSearchRadius;
  int x = column + radius;
  int y = row;
  Direction direction = Direction::Down;
  while (freeCellsLeft > 0) {
    const int nextX = x + (direction == Direction::Right) - (direction == Direction::Left);
    const int nextY = y + (direction == Direction::Down) - (direction == Direction::Up);
    if (std::abs(nextX - column) > radius || std::abs(nextY - row) > radius) {
      direction = TurnDirection(direction);
      // A turn to Left, Up or Right stays on the ring, so the step is worked out anew. A turn to
      // Down means that the ring is closed: the pending step to the right then leads onto the next
      // ring, from column + 3 to column + 4 the first time. Past the largest radius the search
      // gives up and marks nothing.
      if (direction != Direction::Down) continue;
      if (++radius > kMaxSearchRadius) return {};
    }
    x = nextX;
    y = nextY;
    if (IsFree(x, y)) --freeCellsLeft;
  }
  MarkAroundCell(x, y, kSpotRadius);
  return CellPosition(x, y);
}

}  // namespace pebblor
