/*
 * Carries out item actions for whoever received them: changing an item, moving it between cells,
 * or passing a seal effect to the die on a cell.
 */
#include "runlogic/board/item_handling.h"

#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"

namespace pebblor {

void ChangeItem(Ref<CellItemAction> change) {
  // The order of the tests matters: kindOnly wins over trigger, and a triggered item ignores the
  // action's kind.
  if (change->kindOnly) {
    change->item->ChangeKind(change->kind);
  } else if (change->trigger) {
    change->item->Trigger(change->makePersistent, change->makeTimed, change->value, change->convert);
  } else {
    change->item->Change(change->kind, change->makePersistent, change->makeTimed, change->value);
  }
}

void CarryOutTransfer(Ref<ItemTransferAction> transfer) {
  transfer->sourceCell->MoveItemTo(transfer->item, transfer->targetCell);
  transfer->completion(transfer);
  // The occupant is looked up after the completion has run, so any change that it makes to the
  // cell counts.
  const Ref<Die> receiver = transfer->targetCell->OccupantDie();
  if (transfer->notify && receiver) receiver->OnItemReceived(transfer);
}

void SealOccupantOfTarget(Ref<EffectAction> effect) {
  if (!effect->reserveForOccupant || effect->targetCell->IsEmpty()) return;
  const Ref<Die> die = effect->targetCell->OccupantDie();
  if (die->IsActiveKind()) die->QueueDieCommand(effect);
}

List<StatusKind> KindsOf(const List<Ref<CellItem>>& items) {
  return items.Map([](Ref<CellItem> item) { return item->kind; });
}

}  // namespace pebblor
