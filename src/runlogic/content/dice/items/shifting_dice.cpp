#include "runlogic/board/cell/cell_item_view.h"
#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/content/dice/reacting_die.h"

namespace pebblor {
namespace {

/// When thrown, turns the Sparks of its neighbours into Moss; at level 2 into random common kinds.
class DieKind089 final : public ReactingDie<DieCategory2> {
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll); }

  void AnswerRoll(Ref<GameAction> step, Ref<RollAction>) override {
    if (!cell) return;
    for (Ref<Cell> neighbour : cell->groupCells) {
      for (Ref<CellItem> spark : neighbour->GetItemsOfKind(StatusKind::Spark)) {
        QueueCellItemChange(spark, {.kind = level == 2 ? RandomCommonKind() : StatusKind::Moss, .kindOnly = true},
                            step);
      }
    }
  }
};

/// Hands its newest item to a die that rolls next to it; at level 2 to one that rolls anywhere.
class DieKind117 final : public ReactingDie<DieCategory4> {
  bool CanPostReactToRoll(Ref<RollAction> roll) override {
    return cell && (level == 2 || (IsBeside(roll->targetCell) && cell->HasItems()));
  }

  void AfterRoll(Ref<RollAction> roll) override {
    if (!roll->targetCell || roll->targetCell == cell || !cell->HasItems()) return;
    Say();
    QueueItemTransfer(cell->items.Last(), cell, roll->targetCell, roll, {.onSource = true});
  }
};

/// Thrown last, swaps the items of its cell and the facing one. At level 1 every column swaps; at level 2 the two
/// cells copy each other instead.
class DieKind126 final : public ReactingDie<DieCategory4> {
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll) && roll->isLastThrow; }

  void AnswerRoll(Ref<GameAction> step, Ref<RollAction>) override {
    if (!cell) return;
    if (level == 0) {
      SwapWithFacing(cell, step);
    } else if (level == 1) {
      for (Ref<Cell> upper : ownerExtra->GetFirstRowCells()) SwapWithFacing(upper, step);
    } else if (level == 2) {
      CopyToFacing(cell, step);
      CopyToFacing(cell->facingCell, step);
    }
  }

  void SwapWithFacing(Ref<Cell> near, Ref<GameAction> step) {
    for (Ref<Cell> source : Cells{near, near->facingCell}) {
      const List<Ref<CellItem>> leaving = source->items;
      source->ClearItems();
      for (Ref<CellItem> item : leaving) QueueItemTransfer(item, source, source->facingCell, step);
    }
  }

  void CopyToFacing(Ref<Cell> source, Ref<GameAction> step) {
    for (Ref<CellItem> item : source->items) {
      QueueEffects(source->facingCell, item->kind, 1, step,
                   {.persistent = item->persistent, .duration = item->counter, .source = item->view});
    }
  }
};

}  // namespace

void AddShiftingDice(DieTable& table) {
  table.Add<DieKind089>("DieKind089");
  table.Add<DieKind117>("DieKind117");
  table.Add<DieKind126>("DieKind126");
}

}  // namespace pebblor
