/*
 * Gives scene objects a turn in the action queue: Create queues an action carrying its target, and
 * Accepts matches it to that handler.
 */
#include "runlogic/ui/framework/ui_target_action.h"

#include "engine/scene/game_object.h"
#include "runlogic/actions/action_queue.h"

namespace pebblor {

bool UiTargetActionHandler::Accepts(Ref<GameAction> action) {
  const Ref<UiTargetAction> aimed = action.As<UiTargetAction>();
  return aimed && aimed->target == this;
}

void UiTargetActionHandler::Dismiss() {
  // The hook runs while the object is still registered and not yet destroyed.
  BeforeDismiss();
  ActionQueue::Instance()->UnregisterReactor(this);
  Destroy(GetGameObject());
}

Ref<UiTargetAction> UiTargetAction::Create(Ref<UiTargetActionHandler> target, Ref<GameAction> parent) {
  auto action = New<UiTargetAction>();
  action->target = target;
  QueueUnder(parent, action);
  return action;
}

}  // namespace pebblor
