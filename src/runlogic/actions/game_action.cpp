/*
 * Ties actions to the single `ActionQueue`: completing and queueing go through it, while
 * cancelling and tagging change just the action itself.
 */
#include "runlogic/actions/game_action.h"

#include "engine/core/log.h"
#include "runlogic/actions/action_queue.h"

namespace pebblor {

void GameAction::Complete() {
  const Ref<ActionQueue> queue = ActionQueue::Instance();
  // The completion is recorded before the queue is asked what follows; without a next action it is
  // not resumed.
  queue->CompleteCurrent(this);
  if (queue->NextAfter(this)) queue->Resume();
}

void GameAction::EnqueueChild(Ref<GameAction> child, bool front) {
  ActionQueue::Instance()->Enqueue(child, front, this);
}

void GameAction::SetCancelled(bool value) {
  cancelled = value;
  Log::Debug("Action cancelled: {}", value ? "True" : "False");
}

bool GameAction::HasTag(std::string_view tag) const { return tags.Contains(tag); }

// Duplicates are kept, so a tag added twice needs two removals.
void GameAction::AddTag(std::string_view tag) { tags.Add(std::string(tag)); }

bool GameAction::RemoveTag(std::string_view tag) { return tags.Remove(tag); }

void QueueUnder(Ref<GameAction> parent, Ref<GameAction> action, bool front) {
  if (parent) {
    parent->EnqueueChild(action, front);
  } else {
    ActionQueue::Instance()->Enqueue(action);
  }
}

}  // namespace pebblor
