#include "runlogic/actions/projectile_actions.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/content/abilities/ability_families.h"
#include "runlogic/content/abilities/ability_tools.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/content/dice/party/flourishing_dice.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/rules/rule_utils.h"
#include "runlogic/rules/standard_ability.h"
#include "runlogic/rules/status_kind.h"

namespace pebblor {
namespace {

using enum StatusKind;

/// Those of the cells on which one of the player's dice stands without an item of the kind.
Cells DiceLacking(StatusKind kind, const Cells& cells) {
  return cells.Where([&](Ref<Cell> cell) { return HoldsOrdinaryDie(cell) && !cell->HasItem(kind); });
}

/// Throws an item at another of the player's dice whose cell has none of the kind; twice at level 1.
template <StatusKind kKind>
class MarkAnyDie final : public CellAbility {
 public:
  MarkAnyDie() : CellAbility({.twiceAtLevelOne = true}) {}

 private:
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    const Cells unmarked = DiceLacking(kKind, CellsExcept(context->board->cells, here));
    if (!unmarked.IsEmpty()) ThrowItems(nullptr, kKind, 1, step, {.targets = unmarked});
  }
};

using ThrowKind1OnUnmarkedDiceAbility = MarkAnyDie<Ember>;
using ThrowKind2OnUnmarkedDiceAbility = MarkAnyDie<Dew>;
using ThrowKind3OnUnmarkedDiceAbility = MarkAnyDie<Moss>;

/// Drops an item under each neighbouring die of the player's that has none of the kind, and on every cell that its own
/// die moves to. A `DieKind060` of level 1 reaches the facing cell only.
template <StatusKind kKind>
class MarkNeighbours final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    const auto stamper = owner.As<DieKind060>();
    const bool facingOnly = stamper && owner->level == 1;
    const Cells targets = DiceLacking(kKind, facingOnly ? Cells{here->facingCell} : here->groupCells);
    if (facingOnly && targets.IsEmpty()) return;
    if (stamper) stamper->QueueSequence(step, targets);
    for (Ref<Cell> cell : targets) ThrowItems(cell, kKind, 1, step);
  }

  void OnProjectile(Ref<ProjectileAction> move) override {
    if (move->targetCell && !move->targetCell->IsEmpty()) ThrowItems(move->targetCell, kKind, 1, move);
  }
};

using MarkAdjacentKind1Ability = MarkNeighbours<Ember>;
using MarkAdjacentKind2Ability = MarkNeighbours<Dew>;
using MarkAdjacentKind3Ability = MarkNeighbours<Moss>;

/// Throws a random item at any one cell with a die, which may be its own.
class ThrowRandomKindOnOccupiedCellAbility final : public StandardAbility {
  void Act(Ref<GameAction> step) override {
    const Cells occupied = OccupiedOf(context->board->cells);
    if (!occupied.IsEmpty()) ThrowItems(PickOne(occupied), kRandomKind, 1, step);
  }
};

/// Drops a Moss under each neighbouring die.
class ThrowKind3OnOccupiedAdjacentAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    for (Ref<Cell> cell : OccupiedOf(here->groupCells)) ThrowItems(cell, Moss, 1, step);
  }
};

}  // namespace

void AddMarkingAbilities(AbilityTable& table) {
  AddVariants<ThrowKind1OnUnmarkedDiceAbility>(table, "ThrowKind1OnUnmarkedDice", 2);
  AddVariants<ThrowKind2OnUnmarkedDiceAbility>(table, "ThrowKind2OnUnmarkedDice", 2);
  AddVariants<ThrowKind3OnUnmarkedDiceAbility>(table, "ThrowKind3OnUnmarkedDice", 2);
  AddVariants<MarkAdjacentKind1Ability>(table, "MarkAdjacentKind1", 2);
  AddVariants<MarkAdjacentKind2Ability>(table, "MarkAdjacentKind2", 2);
  AddVariants<MarkAdjacentKind3Ability>(table, "MarkAdjacentKind3", 2);
  table.Add<ThrowRandomKindOnOccupiedCellAbility>("ThrowRandomKindOnOccupiedCell");
  table.Add<ThrowKind3OnOccupiedAdjacentAbility>("ThrowKind3OnOccupiedAdjacent");
}

}  // namespace pebblor
