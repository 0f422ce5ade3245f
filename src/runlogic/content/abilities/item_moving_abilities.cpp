#include "runlogic/actions/item_actions.h"
#include "runlogic/actions/projectile_actions.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/cell/cell_item.h"
#include "runlogic/board/die/die.h"
#include "runlogic/content/abilities/ability_families.h"
#include "runlogic/content/abilities/ability_tools.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/content/dice/rolls/loaded_dice.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/rules/rule_utils.h"
#include "runlogic/rules/status_kind.h"

namespace pebblor {
namespace {

using enum StatusKind;

/// All the items of one cell go to another.
struct Handover {
  Ref<Cell> from;
  Ref<Cell> to;
};

/// Empties every source before the first item moves, so that full cells can trade.
void QueueHandovers(Ref<Die> die, const List<Handover>& handovers, Ref<GameAction> parent) {
  // An item that finds its target filled meanwhile lies on no cell any more.
  const ItemTransferHandler discard = [](Ref<ItemTransferAction> transfer) { transfer->item->DestroyView(); };
  for (const auto& [from, to] : handovers) {
    const List<Ref<CellItem>> items = from->items;
    from->ClearItems();
    for (Ref<CellItem> item : items) die->QueueItemTransfer(item, from, to, parent, {.targetFull = discard});
  }
}

/// Each of the neighbours on these sides hands its items to the one before it, and the first to the last.
void RotateNeighbours(Ref<Die> die, std::initializer_list<Side> sides, Ref<GameAction> parent) {
  Cells cells;
  for (Side side : sides) {
    if (const Ref<Cell> neighbour = die->cell->GetNeighbour(side)) cells.Add(neighbour);
  }
  List<Handover> handovers;
  for (int i = cells.Count() - 1; i >= 0; --i) handovers.Add({cells[i], i > 0 ? cells[i - 1] : cells.Last()});
  QueueHandovers(die, handovers, parent);
}

/// Drops a Dew, and passes its neighbours' items on anticlockwise.
class ThrowKind2RotateNeighboursAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    ThrowItems(here, Dew, 1, step);
    RotateNeighbours(owner, {Side::Up, Side::Right, Side::Down, Side::Left}, step);
  }
};

/// Drops an Ember, and passes its neighbours' items on clockwise.
class ThrowKind1RotateNeighboursAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    ThrowItems(here, Ember, 1, step);
    RotateNeighbours(owner, {Side::Left, Side::Down, Side::Right, Side::Up}, step);
  }
};

/// The same after a pause, with the whirl of a `DieKind097`.
class RotateNeighbourItemsAbility final : public CellAbility {
 public:
  RotateNeighbourItemsAbility() : CellAbility(kAfterPause) {}

 private:
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    ThrowItems(here, Ember, 1, step);
    if (const auto whirler = owner.As<DieKind097>()) whirler->QueueBodyFlash(step);
    RotateNeighbours(owner, {Side::Left, Side::Down, Side::Right, Side::Up}, step);
  }
};

/// Drops a Dew, and then trades all its cell's items for the facing cell's.
class SwapItemsWithFacingAbility final : public CellAbility {
 public:
  SwapItemsWithFacingAbility() : CellAbility(kAfterPause) {}

 private:
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    ThrowItems(here, Dew, 1, step);
    QueueStep({this, &SwapItemsWithFacingAbility::Swap}, step, kAfterPause.delay);
  }

  void Swap(Ref<GameAction> step) {
    const Ref<Cell> here = OwnCell();
    if (!here) return;
    if (const auto whirler = owner.As<DieKind097>()) whirler->QueueFlankFlash(step);
    QueueHandovers(owner, {{here, here->facingCell}, {here->facingCell, here}}, step);
  }
};

/// Drops an item; then every thrown die, and after them every item, moves one cell round the ring.
template <StatusKind kKind, Ref<Cell> Cell::* kNext>
class RingVolley final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    ThrowItems(here, kKind, 1, step);
    const auto moves = New<GroupSignalAction>();
    for (Ref<DieActor> actor : context->UsedDice()) {
      if (actor && actor->cell) moves->projectiles.Add(actor->CreateProjectile(NextOf(actor->cell), kHopSeconds));
    }
    step->EnqueueChild(moves);
    QueueStep({this, &RingVolley::MoveItems}, step);
  }

  void MoveItems(Ref<GameAction> step) {
    QueueHandovers(owner, context->board->cells.Map([](Ref<Cell> cell) { return Handover{cell, NextOf(cell)}; }), step);
  }

  static Ref<Cell> NextOf(Ref<Cell> cell) { return (*cell).*kNext; }
};

using RingVolleyClockwiseAbility = RingVolley<Ember, &Cell::ringNext>;
using RingVolleyCounterclockwiseAbility = RingVolley<Moss, &Cell::ringPrevious>;

/// Pulls a random item of each cell of its area onto its own.
class GatherAreaItemsAbility final : public CellAbility {
 public:
  GatherAreaItemsAbility() : CellAbility({.delay = 0.5f}) {}

 private:
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    for (Ref<Cell> cell : here->linkedCells) {
      if (cell->HasItems()) owner->QueueItemTransfer(PickOne(cell->items), cell, here, step, {.onSource = true});
    }
  }
};

/// Pulls the newest item of each neighbour onto its cell, even a spent one.
class PullNeighbourItemsAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    for (Ref<Cell> cell : here->groupCells) {
      if (cell->HasItems()) owner->QueueItemTransfer(cell->items.Last(), cell, here, step, {.onSource = true});
    }
  }
};

/// Moves its cell's oldest items to a random neighbour, as many as fit.
class ShiftItemsToAdjacentAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    const Ref<Cell> target = PickOne(here->groupCells);
    const int count = std::min(Cell::kCapacity - target->CountItems(false), here->CountItems(false));
    for (int i = 0; i < count; ++i) owner->QueueItemTransfer(here->items[i], here, target, step);
  }
};

/// Sends the newest available item of its cell to the far corner.
class SendTopItemToFarCornerAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    const List<Ref<CellItem>> items = here->GetAvailableItems(false);
    if (items.IsEmpty()) return;
    owner->QueueItemTransfer(items.Last(), here, context->board->GetFarCornerCell(here), step, {.onSource = true});
  }
};

}  // namespace

void AddItemMovingAbilities(AbilityTable& table) {
  table.Add<ThrowKind2RotateNeighboursAbility>("ThrowKind2RotateNeighbours");
  table.Add<ThrowKind1RotateNeighboursAbility>("ThrowKind1RotateNeighbours");
  table.Add<RotateNeighbourItemsAbility>("RotateNeighbourItems");
  table.Add<SwapItemsWithFacingAbility>("SwapItemsWithFacing");
  table.Add<RingVolleyClockwiseAbility>("RingVolleyClockwise");
  table.Add<RingVolleyCounterclockwiseAbility>("RingVolleyCounterclockwise");
  table.Add<GatherAreaItemsAbility>("GatherAreaItems");
  table.Add<PullNeighbourItemsAbility>("PullNeighbourItems");
  table.Add<ShiftItemsToAdjacentAbility>("ShiftItemsToAdjacent");
  table.Add<SendTopItemToFarCornerAbility>("SendTopItemToFarCorner");
}

}  // namespace pebblor
