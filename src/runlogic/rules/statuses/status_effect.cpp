/*
 * Provides the base behaviour of a status: it registers with the action queue when added, filters
 * the actions it is asked about, and runs the handlers it has queued for itself. QueueStatusAction
 * marks an action with its status, Accepts recognises that mark, and React calls the handler
 * between two waits. Changes to the list itself go through RunStatusList.
 */
#include "runlogic/rules/statuses/status_effect.h"

#include "engine/core/text.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/actions/roll_actions.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/items/status_effect_table.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/run/run_status_list.h"

namespace pebblor {

bool StatusEffect::Accepts(Ref<GameAction> action) {
  const Ref<StatusEffectAction> own = Heard<StatusEffectAction>(action);
  // Other statuses are asked about the same action, so without the comparison each of them would
  // run this handler too.
  return own && own->status == this;
}

Ref<RollGroupAction> StatusEffect::HeardThrowGroup(Ref<GameAction> action) const {
  const Ref<RollGroupAction> group = Heard<RollGroupAction>(action);
  return group && group->die && group->die->IsActiveKind() ? group : nullptr;
}

Ref<RollAction> StatusEffect::HeardThrow(Ref<GameAction> action) const {
  const Ref<RollAction> roll = Heard<RollAction>(action);
  return roll && roll->isThrow && roll->sourceDie && roll->sourceDie->IsActiveKind() ? roll : nullptr;
}

FloatCoroutine StatusEffect::React(Ref<GameAction> action) {
  const Ref<StatusEffectAction> own = action.As<StatusEffectAction>();
  // Lets an override that accepts further kinds of action pass them all on to this one, as
  // AfterThrowStatus does.
  if (!own) co_return;
  co_yield CoroutineScheduler::WaitForSeconds(own->preDelay);
  own->handler(own);
  co_yield CoroutineScheduler::WaitForSeconds(own->postDelay);
}

void StatusEffect::OnAdded() {
  // Without this, a status that is added again after its removal would stay deaf, because Heard
  // returns nothing while the flag is set.
  removed = false;
  ActionQueue::Instance()->RegisterReactor(this);
}

void StatusEffect::OnRemoved() {
  removed = true;
  ActionQueue::Instance()->UnregisterReactor(this);
}

std::string StatusEffect::Description() { return definition->text; }

std::string StatusEffect::DescriptionWithStacks() { return FormatText(definition->text, stacks); }

void StatusEffect::SetStacks(int count) {
  stacks = count;
  RunStatusList::Instance()->FlushRefresh();
}

void StatusEffect::AddStack() {
  // Not through SetStacks: the list that stacks it tells its watchers itself, once, and after a throw while one runs,
  // where a notice of its own here would come ahead of the row that caused it.
  ++stacks;
  OnStackAdded();
}

void StatusEffect::SetSource(Ref<IActionReactor> reactor) {
  // An empty reactor leaves the earlier sources as they were.
  if (reactor) sources = {reactor};
}

void StatusEffect::QueueStatusAction(StatusActionHandler handler, Ref<GameAction> parent, Ref<Object> target,
                                     float delay) {
  const auto action = New<StatusEffectAction>();
  action->status = this;
  action->handler = handler;
  action->target = target;
  action->preDelay = delay;
  QueueUnder(parent, action);
}

void StatusEffect::RemoveSelf() { RunStatusList::Instance()->Remove(this); }

}  // namespace pebblor
