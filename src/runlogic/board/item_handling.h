#pragma once

#include "runlogic/actions/item_actions.h"

// The steps that the dice and the board take alike when they carry out an action on items.

namespace pebblor {

/// Changes the item's kind, its state or both, as the action says.
void ChangeItem(Ref<CellItemAction> change);

/// Moves the item unless the target is full, calls the completion, and tells the die on the target if asked to.
void CarryOutTransfer(Ref<ItemTransferAction> transfer);

/// Has the ordinary die on the effect's cell seal its face, if the effect's item was reserved for it.
void SealOccupantOfTarget(Ref<EffectAction> effect);

List<StatusKind> KindsOf(const List<Ref<CellItem>>& items);

template <class T>
List<T> Reversed(List<T> list) {
  list.Reverse();
  return list;
}

}  // namespace pebblor
