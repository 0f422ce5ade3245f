/*
 * Holds the shared behaviour of ability bases and small helpers for cells, kinds and turns. A
 * pointing face chooses its side in the preview and stores it, so the turned body and the later
 * effect agree on the same neighbour.
 */
#include "runlogic/content/abilities/ability_tools.h"

#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/cell/cell_item.h"
#include "runlogic/board/die/die.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/rules/rule_utils.h"
#include "runlogic/rules/status_kind.h"

namespace pebblor {

void CellAbility::Act(Ref<GameAction> step) {
  // The cell is looked up when the step runs, not when the die was rolled.
  if (const Ref<Cell> here = OwnCell()) ActOn(here, step);
}

void PointingAbility::PreviewRoll(Ref<RollRecord> record) {
  side = ChooseSide(record->targetCell);
  owner->actor->TurnToSide(side);
}

Ref<Cell> PointingAbility::GetFacingCell() const { return OwnCell() ? OwnCell()->GetNeighbour(side) : nullptr; }

Side PointingAbility::ChooseSide(Ref<Cell> landing) { return AnySide(); }

void InstantAbility::OnRolled(Ref<RollRecord> record) {
  Ability::OnRolled(record);
  // The change uses the record's landing cell and comes after the base class has handled the roll.
  Change(record->targetCell);
}

ItemKinds CommonKinds() { return {StatusKind::Ember, StatusKind::Dew, StatusKind::Moss}; }

Side AnySide() { return PickOne(List<Side>{Side::Right, Side::Down, Side::Left, Side::Up}); }

List<Ref<Cell>> AreaThenCell(Ref<Cell> cell) {
  List<Ref<Cell>> cells = cell->linkedCells;
  // The linked cells already include this one, so it appears twice and gets a double share.
  cells.Add(cell);
  return cells;
}

void LayItems(Ref<Cell> cell, const ItemKinds& kinds) {
  for (StatusKind kind : kinds) {
    const Ref<CellItem> item = cell->AddItem(kind);
    // A detached item is not on the cell, so its view has to be removed here.
    if (item && item->detached) item->DestroyView();
  }
}

bool OpensTurn(const Ability& ability) { return ability.context->lineupThrow && ability.context->isFirstRoll; }

bool ClosesTurn(const Ability& ability) { return ability.context->lineupThrow && ability.context->isLastRoll; }

bool IsFirstRoll(const Ability& ability) { return ability.context->isFirstRoll; }

}  // namespace pebblor
