/*
 * Works out which cells of the two-row board touch, and moves dice and items between them.
 * LinkCells has to run before any die is shifted or items are rotated round one cell, because both
 * follow the neighbours it stores in the cells. The ring runs 0, 1, 2, 3, 7, 6, 5, 4 and back to
 * 0. Dice travel it one at a time, each only into an empty cell, whereas items turn together in
 * one call on a list of cells, after which boardChanged is raised.
 */
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/die/die.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/rules/rule_utils.h"

namespace pebblor {
namespace {

using Cells = List<Ref<Cell>>;

// Listed in the direction of travel: each cell's ringNext is the entry after it, and the last
// entry leads back to the first. OccupiedRuns relies on this order to find the foremost die.
List<int> ForwardRing() { return {0, 1, 2, 3, 7, 6, 5, 4}; }
List<int> BackwardRing() { return {4, 5, 6, 7, 3, 2, 1, 0}; }

Cells Existing(const Cells& cells) {
  return cells.Where([](Ref<Cell> cell) { return cell.Exists(); });
}

/// The runs of occupied cells, each with its foremost cell first. An empty cell that ends a run opens the next, so
/// the last run may be empty.
List<Cells> OccupiedRuns(const Cells& ring) {
  // Starting with one empty run keeps runs.Last() valid from the first pass, and means that an
  // empty ring still yields one run.
  List<Cells> runs = {Cells()};
  for (int i = ring.Count() - 1; i >= 0; --i) {
    if (!ring[i]->IsEmpty()) {
      runs.Last().Add(ring[i]);
    } else if (!runs.Last().IsEmpty()) {
      runs.Add({});
    }
  }
  return runs;
}

}  // namespace

// Needs cells to be filled with each cell's index equal to its place in the list, since the
// neighbours are found by arithmetic on the index.
void Board::LinkCells() {
  for (Ref<Cell> cell : cells) {
    const bool inFirstRow = cell->index < width;
    const Ref<Cell> left = GetLeftNeighbour(cell);
    const Ref<Cell> right = GetRightNeighbour(cell);
    const Ref<Cell> facing = inFirstRow ? GetNextRowCell(cell) : GetPreviousRowCell(cell);
    cell->SetFacingCell(facing);
    cell->SetRowNeighbours(GetPreviousRowCell(cell), GetNextRowCell(cell));
    cell->SetSideNeighbours(left, right);

    const Cells neighbours = Existing({left, right, facing});
    cell->SetLinkedCells(neighbours);
    cell->SetGroupCells(neighbours);

    const Ref<Cell> ahead = inFirstRow ? right : left;
    const Ref<Cell> behind = inFirstRow ? left : right;
    // At the end of a row the ring turns into the other row, so the facing cell takes the place of
    // the absent side neighbour. With a width of four, cell 3 has 7 ahead of it and cell 4 has 0.
    cell->SetRingNeighbours(ahead ? ahead : facing, behind ? behind : facing);
  }
}

Ref<Cell> Board::GetPreviousRowCell(Ref<Cell> cell) const {
  return cell->index < width ? nullptr : cells[cell->index - width];
}

Ref<Cell> Board::GetNextRowCell(Ref<Cell> cell) const {
  return cell->index < width ? cells[cell->index + width] : nullptr;
}

Ref<Cell> Board::GetRightNeighbour(Ref<Cell> cell) const {
  return (cell->index + 1) % width == 0 ? nullptr : cells[cell->index + 1];
}

Ref<Cell> Board::GetLeftNeighbour(Ref<Cell> cell) const {
  return cell->index % width == 0 ? nullptr : cells[cell->index - 1];
}

// Picks the corner in the other row at the end farther from the cell: 1 gives 7 and 2 gives 4. An
// index off the board gives null.
Ref<Cell> Board::GetFarCornerCell(Ref<Cell> cell) const {
  constexpr int kFarCorners[kCellCount] = {7, 7, 4, 4, 3, 3, 0, 0};
  return cell->index >= 0 && cell->index < kCellCount ? cells[kFarCorners[cell->index]] : nullptr;
}

Cells Board::GetFirstRowCells() const { return CellsAt({0, 1, 2, 3}); }

Cells Board::GetSecondRowCells() const { return CellsAt({4, 5, 6, 7}); }

// The direction is the way something will travel, so the cells lie on the side it starts from:
// Right gives 0 and 4, the left column. With all set, count is ignored. Side::None matches no case
// and leaves the edge empty.
Cells Board::GetEdgeCells(Side direction, int count, bool all) const {
  Cells edge;
  if (direction == Side::Right) edge = CellsAt({0, 4});
  if (direction == Side::Down) edge = GetFirstRowCells();
  if (direction == Side::Left) edge = CellsAt({3, 7});
  if (direction == Side::Up) edge = GetSecondRowCells();
  return all ? edge : GameUtils::PickDistinct(edge, count);
}

// An empty list of indices stands for the whole board, not for no cells.
Cells Board::CellsAt(const List<int>& indices) const {
  return indices.IsEmpty() ? cells : indices.Map([this](int index) { return cells[index]; });
}

Ref<Cell> Board::GetRandomCell() const { return PickOne(cells); }

// Each pick draws from the same pool, so one cell can come up more than once.
Cells Board::PickRandomCells(int count, const Cells& excluded) const {
  const Cells pool = cells.Where([&](Ref<Cell> cell) { return !excluded.Contains(cell); });
  Cells picks;
  for (int i = 0; i < count; ++i) picks.Add(PickOne(pool));
  return picks;
}

Ref<Cell> Board::GetRandomEmptyCell() const {
  const Cells empty = cells.Where([](Ref<Cell> cell) { return cell->IsEmpty(); });
  return empty.IsEmpty() ? nullptr : PickOne(empty);
}

Cells Board::GetZoneZeroCells() const {
  return cells.Where([](Ref<Cell> cell) { return cell->zone == 0; });
}

// A die on the board may also be listed in the lineup, so occupants are added only when not yet in
// the list.
List<Ref<DieActor>> Board::GetAllActors() const {
  List<Ref<DieActor>> actors = lineup->allDice;
  for (Ref<Cell> cell : cells) {
    if (!cell->IsEmpty()) actors.AddUnique(cell->occupant);
  }
  return actors;
}

List<Ref<Die>> Board::DiceOn(const Cells& among) {
  return among.Where([](Ref<Cell> cell) { return !cell->IsEmpty(); }).Map([](Ref<Cell> cell) {
    return cell->OccupantDie();
  });
}

List<Ref<Die>> Board::OrdinaryDiceOn(const Cells& among) {
  return DiceOn(among).Where([](Ref<Die> die) { return die->IsActiveKind(); });
}

List<Ref<Die>> Board::SpecialDice() const {
  return DiceOn(cells).Where([](Ref<Die> die) { return !die->IsActiveKind(); });
}

void Board::ShiftDiceForward() { ShiftDice(CellsAt(ForwardRing()), &Cell::ringNext); }

void Board::ShiftDiceBackward() { ShiftDice(CellsAt(BackwardRing()), &Cell::ringPrevious); }

// Moves each run one cell on, foremost die first, so that a die steps into the cell which the one
// ahead has just left.
void Board::ShiftDice(const Cells& ring, Ref<Cell> Cell::* destination) {
  // A die never steps onto another, which would drop that one off the board. So a full ring stands still.
  const auto step = [&](Ref<Cell> from) {
    const Ref<Cell> to = (*from).*destination;
    return to->IsEmpty() && MoveActorToCell(to, from->occupant);
  };

  List<Cells> runs = OccupiedRuns(ring);
  if (runs.Count() == 1) {
    const Ref<Cell> loner = runs.First().Find([](Ref<Cell> cell) { return !cell->CanShiftOccupant(); });
    if (loner) runs.First() = {loner};
  } else if (!runs.Last().IsEmpty() && (*runs.First().First()).*destination == runs.Last().Last()) {
    // The walk over the ring cuts a run that spans its start in two. Going forward with dice on 5,
    // 4, 0 and 1, the runs are {4, 5} and {1, 0}; joined as {1, 0, 4, 5}, they let 0 empty before
    // 4 steps into it.
    const Cells acrossTheStart = runs.RemoveAt(0);
    runs.Last().AddRange(acrossTheStart);
  }
  for (const Cells& run : runs) {
    for (Ref<Cell> cell : run) {
      // A die that stays put blocks the ones behind it in its run, but the other runs still move.
      if (!step(cell)) break;
    }
  }
}

// Without an actor this empties the cell and counts as a success.
bool Board::MoveActorToCell(Ref<Cell> cell, Ref<DieActor> actor) {
  if (actor) return actor->MoveToCell(cell);
  cell->occupant = nullptr;
  return true;
}

void Board::RotateItemsForward() { RotateItems(CellsAt(ForwardRing())); }

void Board::RotateItemsBackward() { RotateItems(CellsAt(BackwardRing())); }

void Board::RotateItemsAroundCell(Ref<Cell> cell) {
  // Neighbours off the board are dropped, so cell 1 turns the items of 2, 5 and 0 in that order.
  // The reverse method lists the same cells backwards.
  RotateItems(Existing({cell->previousRowCell, cell->rightCell, cell->nextRowCell, cell->leftCell}));
}

void Board::RotateItemsAroundCellReverse(Ref<Cell> cell) {
  RotateItems(Existing({cell->leftCell, cell->nextRowCell, cell->rightCell, cell->previousRowCell}));
}

void Board::RotateItems(const Cells& among) {
  if (among.IsEmpty()) return;
  Cell::RotateItems(among, among);
  boardChanged();
}

}  // namespace pebblor
