/*
 * Walks a tree of actions and gives each its own runner coroutine. `Enqueue` or `RunNext` starts a
 * run through `StartNext`, which moves `current` on and launches the runner; the runner begins the
 * action, takes it through its phases and calls `Complete` on it. `CompleteCurrent` and `Resume`,
 * private but open to the friend `GameAction`, end the run or start the next runner. `current`
 * stays on the last action after a drain, so the walk continues from there when more is queued.
 */
#include "runlogic/actions/action_queue.h"

#include "engine/core/log.h"
#include "runlogic/actions/flow_actions.h"
#include "runlogic/framework/coroutines/run_and_wait.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/rules/statuses/status_effect.h"

namespace pebblor {
namespace {

void SetActionsPending(bool pending) { GameManager::Instance()->sceneBusy = pending; }

Ref<GameAction> FirstUndoneChild(const GameAction& action) {
  return action.children.Find([](const Ref<GameAction>& child) { return !child->done; });
}

}  // namespace

void ActionQueue::RegisterReactor(Ref<IActionReactor> reactor) { reactors.AddUnique(reactor); }

void ActionQueue::UnregisterReactor(Ref<IActionReactor> reactor) {
  if (reactors.Contains(reactor)) {
    if (roots.IsEmpty()) {
      reactors.Remove(reactor);
    } else {
      // `RunPhase` loops over the live list, and a removal during a run would shift it under that
      // loop. Done roots stay until `Clear`, so this branch is also taken when nothing runs; the
      // flush below then removes the reactor at once.
      pendingRemovals.Add(reactor);
    }
  }
  if (!busy) FlushPendingRemovals();
}

void ActionQueue::FlushPendingRemovals() {
  for (const Ref<IActionReactor> reactor : pendingRemovals) reactors.Remove(reactor);
  pendingRemovals.Clear();
}

void ActionQueue::Enqueue(Ref<GameAction> action, bool front, Ref<GameAction> parent) {
  List<Ref<GameAction>>& siblings = parent ? parent->children : roots;
  // A child put in front moves its siblings without updating their `slot`; `FindAmongSiblings`
  // corrects those when the walk needs them. Roots are only appended, so theirs stay right.
  action->slot = parent && front ? 0 : siblings.Count();
  siblings.Insert(action->slot, action);
  known.Add(action);
  if (parent) {
    action->parent = parent;
    known.Add(parent);
  }

  // Set before the start, because the runner may finish inside `StartNext` and clear the flag. Set
  // afterwards, it would leave the scene busy with nothing to run.
  SetActionsPending(true);
  if (!busy && !running) {
    Log::Debug("Action queue: starting");
    if (!StartNext()) {
      // The action hangs under a branch that the walk has left, and will never run.
      SetActionsPending(false);
      AnnounceEmpty();
    }
  }
  onEnqueued();
}

void ActionQueue::RunNext() {
  if (busy || running) return;
  Log::Debug("Action queue: starting");
  if (!StartNext()) AnnounceEmpty();
}

void ActionQueue::Resume() {
  if (running) return;
  Log::Debug("Action queue: resuming");
  StartNext();
}

bool ActionQueue::StartNext() {
  const Ref<GameAction> first = roots.IsEmpty() ? nullptr : roots.First();
  // Once root 0 is done and root 1 is queued, `current` is still root 0, and `NextAfter` gives
  // root 1.
  const Ref<GameAction> next = current ? NextAfter(current) : first;
  if (!next) return false;
  current = next;
  CoroutineScheduler::RunCoroutine(CreateRunner());
  return true;
}

void ActionQueue::CompleteCurrent(Ref<GameAction> action) {
  // Marked before the walk looks on, or the search for an undone child of the parent could return
  // this same action.
  action->done = true;
  if (NextAfter(current)) return;
  SetActionsPending(false);
  Log::Debug("Action queue: drained");
  // Cleared before the events, so that a handler that enqueues an action starts a new run at once.
  busy = false;
  AnnounceEmpty();
}

void ActionQueue::AnnounceEmpty() {
  drained.Raise();
  idle.Raise();
  FlushPendingRemovals();
}

void ActionQueue::Clear() {
  ForgetActions();
  SetActionsPending(false);
  AnnounceEmpty();
}

void ActionQueue::OnDestroy() {
  // Raises no events, unlike `Clear`, and touches the manager only if it still exists.
  if (busy && GameManager::HasInstance()) SetActionsPending(false);
  ForgetActions();
  reactors.Clear();
  pendingRemovals.Clear();
}

void ActionQueue::ForgetActions() {
  if (running) CoroutineScheduler::Kill(runnerHandle);
  ++timesCleared;
  current = nullptr;
  running = false;
  busy = false;
  roots.Clear();
  // `known` also holds actions queued under a parent outside the tree, which cannot be reached
  // from `roots`.
  for (const Ref<GameAction> action : known) action->DropLinks();
  known.Clear();
}

Ref<GameAction> ActionQueue::NextAfter(Ref<GameAction> action) const {
  if (!action) return nullptr;
  if (const Ref<GameAction> child = FirstUndoneChild(*action)) return child;
  // The climb below relies on this check: every parent exists and every slot is found. A slot of
  // -1 would make `nextSlot` 0 and send the walk back to the first child.
  if (!IsInTree(action)) return nullptr;

  while (!IsRoot(*action)) {
    const Ref<GameAction> parent = action->parent.Lock();
    const int nextSlot = FindAmongSiblings(*action, *parent) + 1;
    if (parent->children.HasIndex(nextSlot)) return parent->children[nextSlot];
    // A child may have been put in front of those that have run.
    if (const Ref<GameAction> child = FirstUndoneChild(*parent)) return child;
    action = parent;
  }
  return roots.HasIndex(action->slot + 1) ? roots[action->slot + 1] : nullptr;
}

bool ActionQueue::IsRoot(const GameAction& action) const {
  return roots.HasIndex(action.slot) && roots[action.slot] == &action;
}

bool ActionQueue::IsInTree(Ref<GameAction> action) const {
  while (!IsRoot(*action)) {
    const Ref<GameAction> parent = action->parent.Lock();
    if (!parent || FindAmongSiblings(*action, *parent) < 0) return false;
    action = parent;
  }
  return true;
}

int ActionQueue::FindAmongSiblings(GameAction& action, const GameAction& parent) {
  const List<Ref<GameAction>>& siblings = parent.children;
  // The stored slot is tried first, and the list is searched only if it is stale. The result is -1
  // if the parent does not hold the action.
  if (!siblings.HasIndex(action.slot) || !(siblings[action.slot] == &action)) action.slot = siblings.IndexOf(&action);
  return action.slot;
}

// Reactors that no longer exist go first, since the sort calls `Priority` on the rest. The second
// part of the key is false for a status, and false sorts before true: (99, false), (99, true),
// (999, false).
void ActionQueue::SortReactors() {
  reactors.RemoveIf([](const Ref<IActionReactor>& reactor) { return !reactor.Exists(); });
  // By priority; of equal priorities the statuses go first, since they raise a throw's extra rolls before the die
  // off the board (which shares their priority) queues them. Others of equal priority keep the order they registered.
  reactors.SortBy(
      [](const Ref<IActionReactor>& reactor) { return std::pair(reactor->Priority(), !reactor.Is<StatusEffect>()); });
}

FloatCoroutine ActionQueue::CreateRunner() {
  // Whoever starts a runner cannot store its handle: it may end, and start the next, within that call.
  runnerHandle = CoroutineScheduler::CurrentCoroutine();
  const int clearedBefore = timesCleared;
  const auto isStopped = [&] { return timesCleared != clearedBefore; };
  running = true;
  busy = true;

  if (BeginCurrent()) {
    if (const Ref<CoroutineAction> work = current.As<CoroutineAction>()) {
      co_yield RunAndWait(RunCoroutineAction(work));
    } else {
      for (const Phase phase : {Phase::Pre, Phase::Main, Phase::Post}) {
        if (isStopped()) co_return;
        co_yield RunAndWait(RunPhase(phase, current));
      }
    }
  }
  // After a clear, `current` is empty or belongs to a newer run, whose `running` must not be reset
  // from here.
  if (isStopped()) co_return;

  // Reset before `Complete`, because `Resume` does nothing while it is set. An action that was
  // cancelled or failed to begin also gets here, and is completed without its phases.
  running = false;
  const Ref<GameAction> finished = current;
  finished->Complete();
}

bool ActionQueue::BeginCurrent() {
  const Ref<GameAction> action = current;
  // The walk can return a done action. If X is put in front while A runs, the children are X, A,
  // B: B follows A, then X is found as the undone one, and the slot after X is A again.
  if (action->done) return false;
  const bool begun = Guarded("the start of an action", [&] {
    SortReactors();
    action->Begin();
  });
  return begun && current == action && !action->Cancelled();
}

FloatCoroutine ActionQueue::RunPhase(Phase phase, Ref<GameAction> action) {
  if (phase == Phase::Pre) Log::Debug("{}: pre phase", action->Describe());
  if (phase == Phase::Main) Log::Debug("{}: main phase", action->Describe());

  // The list is live: a reactor that registers meanwhile is asked in this very phase.
  for (const Ref<IActionReactor> reactor : reactors) {
    // Each test runs after the previous reactor's coroutine has ended, so it sees what that one
    // changed.
    if (phase == Phase::Pre && reactor->AcceptsPre(action)) {
      co_yield RunAndWait(reactor->PreReact(action));
    } else if (phase == Phase::Main && reactor->Accepts(action)) {
      Log::Debug("{}: accepted", action->Describe());
      co_yield RunAndWait(reactor->React(action));
    } else if (phase == Phase::Post && reactor->AcceptsPost(action)) {
      co_yield RunAndWait(reactor->PostReact(action));
    }
  }
}

FloatCoroutine ActionQueue::RunCoroutineAction(Ref<CoroutineAction> action) {
  if (action->routine) co_yield RunAndWait(action->routine(action));
  action->afterRoutine(action);
  action->onFinish();
}

void ActionQueue::SubscribeDrained(ActionQueueHandler handler) { drained.Add(handler); }

void ActionQueue::UnsubscribeDrained(ActionQueueHandler handler) { drained.Remove(handler); }

void ActionQueue::SubscribeIdle(ActionQueueHandler handler) { idle.Add(handler); }

void ActionQueue::UnsubscribeIdle(ActionQueueHandler handler) { idle.Remove(handler); }

}  // namespace pebblor
