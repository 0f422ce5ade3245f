/*
 * Turns each line of a throw list into effects queued on the die, in list order. ThrowAll checks
 * that the die has a cell, which ThrowOne then reads without a check of its own.
 */
#include "runlogic/content/abilities/throw_list.h"

#include "runlogic/board/action_options.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/cell/cell_item.h"
#include "runlogic/board/die/die.h"
#include "runlogic/content/dice/die_tools.h"

namespace pebblor {

namespace {

void ThrowOne(Ref<Die> die, const Toss& toss, Ref<GameAction> parent) {
  const Ref<Cell> here = die->cell;
  EffectOptions options = {
      .persistent = toss.persistent, .timed = toss.timed, .duration = toss.timed ? CellItem::kDefaultRounds : 0};
  // Captures the options by reference, so the targets that AnyNeighbour sets below still reach the
  // throw.
  const auto throwAt = [&](Ref<Cell> target) { die->QueueEffects(target, toss.kind, toss.count, parent, options); };
  switch (toss.aim) {
    case Toss::Aim::OwnCell: return throwAt(here);
    case Toss::Aim::FacingCell: return throwAt(here->facingCell);
    // A null target leaves the cell to be drawn when the item is thrown.
    case Toss::Aim::AnyCell: return throwAt(nullptr);
    case Toss::Aim::AnyNeighbour: options.targets = here->groupCells; return throwAt(nullptr);
    case Toss::Aim::EachAreaCell:
      for (Ref<Cell> cell : here->linkedCells) throwAt(cell);
  }
}

}  // namespace

void ThrowAll(Ref<Die> die, std::initializer_list<Toss> tosses, Ref<GameAction> parent) {
  if (!die->cell) return;
  for (const Toss& toss : tosses) ThrowOne(die, toss, parent);
}

}  // namespace pebblor
