/*
 * Turns the option structs into actions that are filled in but not yet queued. The items, cells
 * and die come from the caller, the settings from the struct. `boardHandled` keeps its default of
 * false, so a caller that wants the board to act must set it on the result.
 */
#include "runlogic/board/action_options.h"

namespace pebblor {

Ref<CellItemAction> ItemChange::ToAction(Ref<CellItem> item, Ref<Die> die) const {
  const Ref<CellItemAction> action = New<CellItemAction>();
  action->item = item;
  action->die = die;
  action->kind = kind;
  action->kindOnly = kindOnly;
  action->trigger = trigger;
  action->makePersistent = makePersistent;
  action->makeTimed = makeTimed;
  action->value = value;
  return action;
}

Ref<ItemTransferAction> ItemTransferOptions::ToAction(Ref<CellItem> item, Ref<Cell> source, Ref<Cell> target,
                                                      Ref<Die> die) const {
  const Ref<ItemTransferAction> action = New<ItemTransferAction>();
  action->item = item;
  action->die = die;
  action->sourceCell = source;
  action->targetCell = target;
  action->targetFull = targetFull;
  action->onSource = onSource;
  action->completion = completion;
  action->notify = notify;
  return action;
}

}  // namespace pebblor
