#pragma once

#include "engine/core/event.h"
#include "runlogic/actions/action_reactor.h"
#include "runlogic/actions/game_action.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/framework/singleton.h"

namespace pebblor {

class CoroutineAction;

using ActionQueueHandler = Callback<void()>;

/// Runs every change in a fight. It keeps the queued actions as a tree, runs them one at a time, depth-first, and asks
/// the registered reactors about each in three phases. The player cannot interact while actions are pending.
///
/// Everything here may be called from inside a reaction.
class ActionQueue : public Singleton<ActionQueue> {
 public:
  void RegisterReactor(Ref<IActionReactor> reactor);
  /// While a run is in progress the reactor is still asked, until the queue has drained.
  void UnregisterReactor(Ref<IActionReactor> reactor);

  /// Adds the action to the tree, and begins it at once when the queue is idle. `front` puts it before the parent's
  /// other children; a root always goes to the end.
  void Enqueue(Ref<GameAction> action, bool front = false, Ref<GameAction> parent = nullptr);
  /// Starts the next action unless a run is in progress. With nothing to start it raises the drain events.
  void RunNext();
  /// Drops every action and stops the runner. Reactions that have started run on to their end.
  void Clear();

  /// The action that follows `action`: its first child that is not done, else its next sibling, else what follows its
  /// parent.
  Ref<GameAction> NextAfter(Ref<GameAction> action) const;

  /// Done actions stay here until `Clear`.
  const List<Ref<GameAction>>& Roots() const { return roots; }
  const List<Ref<IActionReactor>>& Reactors() const { return reactors; }
  /// The action being run, or the last one that was.
  Ref<GameAction> Current() const { return current; }
  /// True from the start of a run until the queue drains.
  bool IsBusy() const { return busy; }

  /// When the queue runs empty it raises `drained` and then `idle`.
  void SubscribeDrained(ActionQueueHandler handler);
  void UnsubscribeDrained(ActionQueueHandler handler);
  void SubscribeIdle(ActionQueueHandler handler);
  void UnsubscribeIdle(ActionQueueHandler handler);

  void OnDestroy() override;

  /// Called at the end of every `Enqueue`, for the queue inspector.
  Callback<void()> onEnqueued;

 private:
  friend class GameAction;

  enum class Phase { Pre, Main, Post };

  void CompleteCurrent(Ref<GameAction> action);
  void Resume();
  bool StartNext();
  void AnnounceEmpty();
  void FlushPendingRemovals();
  void SortReactors();
  void ForgetActions();
  bool IsRoot(const GameAction& action) const;
  bool IsInTree(Ref<GameAction> action) const;
  static int FindAmongSiblings(GameAction& action, const GameAction& parent);

  FloatCoroutine CreateRunner();
  bool BeginCurrent();
  FloatCoroutine RunPhase(Phase phase, Ref<GameAction> action);
  FloatCoroutine RunCoroutineAction(Ref<CoroutineAction> action);

  List<Ref<GameAction>> roots;
  /// Everything queued or queued under since the last `Clear`, inside the tree or not.
  List<Ref<GameAction>> known;
  List<Ref<IActionReactor>> reactors;
  List<Ref<IActionReactor>> pendingRemovals;
  Ref<GameAction> current;
  /// A runner is at work on an action. Between two actions of a run only `busy` is set.
  bool running = false;
  bool busy = false;
  CoroutineHandle runnerHandle;
  /// Lets a runner notice that the queue was cleared during its own step.
  int timesCleared = 0;
  Event<void()> idle;
  Event<void()> drained;
};

}  // namespace pebblor
