/*
 * Settles which cell an item effect goes to, reports finished effects to their group, and words
 * the log lines of the item actions. `Begin` picks the cell before the reactors are asked, and
 * `Complete` informs the group before the queue goes on.
 */
#include "runlogic/actions/item_actions.h"

#include "engine/core/random.h"
#include "runlogic/actions/describe.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/cell/cell_item.h"
#include "runlogic/encounter/encounter_controller.h"

namespace pebblor {

void EffectGroup::Add(Ref<EffectAction> effect) {
  completed.Add(effect);
  // The test is for equality, so with 3 effects expected the third calls back, and a fourth would
  // not do so again.
  if (completed.Count() == expected.Count()) callback(effect, completed);
}

EffectAction::EffectAction() : placedItem(New<CellItem>()) {}

void EffectAction::Begin() {
  // A cell that is already set is kept, even when it is full.
  if (targetCell) return;
  if (targets.IsEmpty()) targets = EncounterController::Instance()->board->cells;
  const List<Ref<Cell>> withRoom = targets.Where([](Ref<Cell> cell) { return !cell->IsFull(); });
  // Cancelling here makes the runner skip the effect, which has no cell to work on.
  if (withRoom.IsEmpty()) return SetCancelled(true);
  targetCell = withRoom[Random::Range(0, withRoom.Count())];
}

void EffectAction::Complete() {
  // A callback that throws must not keep the queue from going on.
  if (group) Guarded("an effect group's callback", [this] { group->Add(this); });
  GameAction::Complete();
}

bool EffectAction::IsPrevented() const {
  // Spark counts as prevented without a look at the cell; other kinds need `targetCell`, so ask
  // after `Begin`.
  return onlyIfAbsent && (kind == StatusKind::Spark || targetCell->HasItem(kind));
}

bool EffectAction::HasPlacedItem() const { return placedItem && placedItem->view; }

bool EffectAction::BringsOrdinaryItem() const {
  return placedItem && kind != StatusKind::Tar && kind != StatusKind::Ash && !reserveForOccupant && !spent;
}

void EffectAction::DropLinks() {
  GameAction::DropLinks();
  // The group lists the effect and the effect holds the group, a cycle that is cut here.
  group = nullptr;
}

std::string EffectAction::Describe() const {
  return std::string(StatusKindName(kind)) + " effect" + Mention("from", sourceDie) + Mention("at", targetCell);
}

std::string CellItemAction::Describe() const { return "Item change" + Mention("by", die); }

std::string ItemTransferAction::Describe() const {
  return "Item transfer" + Mention("by", die) + Mention("from", sourceCell) + Mention("to", targetCell);
}

std::string ItemRotationAction::Describe() const { return "Item rotation" + Mention("by", die); }

std::string MultiTargetAction::Describe() const { return "Collection" + Mention("by", die) + Mention("from", cell); }

std::string PairEffectAction::Describe() const { return "Item test" + Mention("by", die) + Mention("of", cell); }

}  // namespace pebblor
