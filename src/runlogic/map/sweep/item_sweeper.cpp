/*
 * Pushes the items of a whole row or column as far as they go in one direction, one transfer at a
 * time. Sweep queues a transfer and returns, and the completion of that transfer calls Sweep
 * again, with the cell in current kept in between. The board is fetched in Activate, which must
 * therefore come before Launch.
 */
#include "runlogic/map/sweep/item_sweeper.h"

#include "runlogic/actions/game_action.h"
#include "runlogic/actions/item_actions.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/item_handling.h"
#include "runlogic/board/side.h"
#include "runlogic/encounter/encounter_controller.h"

namespace pebblor {
namespace {

// Up falls to the default. None would too, but Launch leaves current null for it, so no step is
// taken.
Side Reversed(Side side) {
  switch (side) {
    case Side::Right: return Side::Left;
    case Side::Down: return Side::Up;
    case Side::Left: return Side::Right;
    default: return Side::Down;
  }
}

}  // namespace

void ItemSweeper::Activate() { board = EncounterController::Instance()->board; }

void ItemSweeper::Launch(Ref<Cell> start, Side side) {
  direction = side;
  current = direction == Side::None ? nullptr : start;
  if (current) SeekFarEnd();
  Sweep(nullptr);
}

// The start cell only picks the line. The walk goes to the last cell and one back, as items in the
// last cell have nowhere to go. In a line of one cell this leaves current null, and Sweep
// dismisses at once.
void ItemSweeper::SeekFarEnd() {
  while (const Ref<Cell> next = current->GetNeighbour(direction)) current = next;
  StepBack();
}

// Stops before the first full cell and does not look past it. When the next cell is full or
// missing, the result is current itself, which Sweep takes as no move.
Ref<Cell> ItemSweeper::FindDestination() const {
  Ref<Cell> cell = current;
  while (cell->GetNeighbour(direction) && !cell->GetNeighbour(direction)->IsFull())
    cell = cell->GetNeighbour(direction);
  return cell;
}

void ItemSweeper::StepBack() { current = current->GetNeighbour(Reversed(direction)); }

void ItemSweeper::Sweep(Ref<GameAction> parent) {
  // Works from the far end back, so that the cells ahead have settled before items move into them.
  // It runs on past the start cell to the other edge.
  for (; current; StepBack()) {
    const Ref<Cell> destination = FindDestination();
    if (!current->HasItems() || destination == current) continue;
    const ItemTransferHandler goOn = {this, [this](Ref<ItemTransferAction> transfer) { Sweep(transfer); }};
    board->QueueItemTransfer(current->items.Last(), current, destination, parent,
                             {.onSource = true, .completion = goOn});
    // Returns without stepping back, so the same cell is tried again after the transfer. A cell
    // with 2 items is left only after both have moved or nothing ahead has room.
    return;
  }
  Dismiss();
}

}  // namespace pebblor
