/*
 * Turns a click on a placed board object into one queued step, and gives that step its effect on
 * the dice or items of the covered cells. The queue later hands the action to HandleOwnAction,
 * which calls the kind's Step, and that queues further actions under its own. The gathering object
 * keeps what it took from one click to the next, and the sliding one keeps its current cell from
 * one move to the next.
 */
#include "runlogic/encounter/board_objects/board_object_kinds.h"

#include "runlogic/actions/action_queue.h"
#include "runlogic/actions/handler_actions.h"
#include "runlogic/actions/item_actions.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/rules/objects/board_footprint_tile.h"

namespace pebblor {
namespace {

constexpr float kPushSeconds = 0.2f;

Ref<Cell> NeighbourOf(Ref<Cell> cell, Side side) { return side == Side::None ? nullptr : cell->GetNeighbour(side); }

}  // namespace

// The cells keep the order of the tiles, so the first of each is the same place. The slide relies
// on that: it starts from the first cell and takes its direction from the first tile.
void SteppingBoardObject::OnPlaced(const Tiles& newTiles) {
  tiles = newTiles;
  cells = tiles.Map([](Ref<BoardFootprintTile> tile) { return tile->cell; });
}

void SteppingBoardObject::OnClickedWhilePlaced() {
  // The flag is set at the click and not when the step runs, so a second click in between queues
  // nothing.
  if (shown) return;
  SetShown(true);
  QueueStep();
}

void SteppingBoardObject::QueueStep() {
  QueueAction({this, &SteppingBoardObject::Step});
  ActionQueue::Instance()->RunNext();
}

FloatCoroutine SteppingBoardObject::HandleOwnAction(Ref<BoardObjectAction> action) {
  action->callback(action);
  co_return;
}

void DiceBoardObject::Step(Ref<GameAction> action) {
  // Occupied cells are looked up when the step runs, so a die that left after the click is not
  // counted.
  const Tiles underDice = tiles.Where([](Ref<BoardFootprintTile> tile) { return !tile->cell->IsEmpty(); });
  if (underDice.IsEmpty()) return SetShown(false);
  for (Ref<BoardFootprintTile> tile : underDice) ActOn(tile->cell->occupant, tile, action);
  ActionQueue::Instance()->RunNext();
}

void DieValueBoardObject::ActOn(Ref<DieActor> actor, Ref<BoardFootprintTile>, Ref<GameAction> parent) {
  actor->die->QueueDieValue(parent);
}

void RerollBoardObject::ActOn(Ref<DieActor> actor, Ref<BoardFootprintTile>, Ref<GameAction> parent) {
  actor->die->QueueRoll(parent);
}

// Null also stands for a tile without a side and for one at the edge. ActOn queues the projectile
// even then.
Ref<Cell> ProjectileBoardObject::FreeNeighbourOf(Ref<BoardFootprintTile> tile) {
  const Ref<Cell> neighbour = NeighbourOf(tile->cell, tile->sideCode);
  return neighbour && neighbour->IsEmpty() ? neighbour : nullptr;
}

void ProjectileBoardObject::ActOn(Ref<DieActor> actor, Ref<BoardFootprintTile> tile, Ref<GameAction> parent) {
  const ProjectileCallback onArrived = {this, [this](auto&&...) { SetShown(true); }};
  actor->QueueProjectile(FreeNeighbourOf(tile), kPushSeconds, parent, {.onArrived = onArrived});
}

ReactiveBoardObject::Tiles ItemGatherBoardObject::Lift() {
  const Tiles lifted = ReactiveBoardObject::Lift();
  heldKinds.Clear();
  return lifted;
}

// Gathering does not use the object up; only the release does.
void ItemGatherBoardObject::OnClickedWhilePlaced() {
  if (!shown) QueueStep();
}

// A gather that took nothing leaves the list empty, so the step after it gathers again.
void ItemGatherBoardObject::Step(Ref<GameAction> action) { IsHolding() ? Release(action) : Gather(action); }

void ItemGatherBoardObject::Gather(Ref<GameAction> action) {
  const MultiTargetHandler keep = {
      this, [this](Ref<MultiTargetAction>, List<StatusKind> taken) { heldKinds.AddRange(taken); }};
  for (Ref<Cell> cell : cells) QueueMultiTarget(cell, keep, action);
}

void ItemGatherBoardObject::Release(Ref<GameAction> action) {
  SetShown(true);
  // The last kind taken goes first: A, B, C are queued as C, B, A.
  for (int i = heldKinds.Count() - 1; i >= 0; --i) QueueEffect(cells.First(), action, heldKinds[i]);
}

void ItemSlideBoardObject::Step(Ref<GameAction> action) {
  currentCell = FindStartCell();
  SlideStep(action);
}

void ItemSlideBoardObject::SlideStep(Ref<GameAction> parent) {
  // Each finished transfer enters here again with the same cell, so a cell gives up its items one
  // by one until it is empty or has no room ahead. Only then does the loop go one cell back.
  for (; currentCell; currentCell = Behind(currentCell)) {
    // Worked out anew for each item, since the move before may have filled the last target.
    targetCell = FindTargetCell();
    if (!currentCell->HasItems() || targetCell == currentCell) continue;
    QueueItemTransfer(currentCell->items.Last(), currentCell, targetCell, {this, &ItemSlideBoardObject::SlideStep},
                      parent);
    return;
  }
}

Ref<Cell> ItemSlideBoardObject::FindStartCell() const {
  Ref<Cell> edge = cells.First();
  while (Ahead(edge)) edge = Ahead(edge);
  return Behind(edge);
}

Ref<Cell> ItemSlideBoardObject::FindTargetCell() const {
  // Stops before the first full cell, even if there is room beyond it. The cell itself comes back
  // when nothing can move.
  Ref<Cell> furthest = currentCell;
  while (Ahead(furthest) && !Ahead(furthest)->IsFull()) furthest = Ahead(furthest);
  return furthest;
}

Ref<Cell> ItemSlideBoardObject::Ahead(Ref<Cell> cell) const { return NeighbourOf(cell, tiles.First()->sideCode); }

Ref<Cell> ItemSlideBoardObject::Behind(Ref<Cell> cell) const {
  return NeighbourOf(cell, Opposite(tiles.First()->sideCode));
}

}  // namespace pebblor
