/*
 * Stores the gates and hiding flags of a die's body and reports each change made through a setter,
 * even when the value stays the same.
 */
#include "runlogic/board/actor/actor_state_flags.h"

namespace pebblor {

void ActorStateFlags::SetCallbacks(Callback<void(bool)> hiddenChanged, Callback<void()> changed) {
  onHiddenChanged = hiddenChanged;
  onChanged = changed;
}

void ActorStateFlags::SetEnabled(bool value) {
  enabled = value;
  onChanged();
}

void ActorStateFlags::SetCanRollThisTurn(bool value) {
  canRollThisTurn = value;
  onChanged();
}

void ActorStateFlags::SetUnblocked(bool value) {
  unblocked = value;
  onChanged();
}

void ActorStateFlags::SetInLineup(bool value) {
  inLineup = value;
  onChanged();
}

void ActorStateFlags::SetHidden(bool value) {
  hidden = value;
  // Reports the combined state: clearing `hidden` while `keptHidden` is set still reports true.
  // `SetKeptHidden` therefore clears its own flag before it calls here.
  onHiddenChanged(IsHidden());
}

void ActorStateFlags::SetKeptHidden(bool value) {
  keptHidden = value;
  if (!value) SetHidden(false);
}

}  // namespace pebblor
