/*
 * Drives the shared action queue with named actions and scripted reactors, then compares a log of
 * strings with the expected run order. A test gives reactors callbacks per phase, queues actions,
 * and calls Drain to run until the queue is no longer busy. Callbacks write to the log or queue
 * further actions while the queue is running. Reactors must get their scripts before the actions
 * that need them are queued, because a phase without a script is declined.
 */
#include "runlogic/actions/action_queue.h"

#include <gmock/gmock.h>

#include "runlogic/actions/flow_actions.h"
#include "runlogic/actions/item_actions.h"
#include "runlogic/actions/projectile_actions.h"
#include "runlogic/actions/roll_actions.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/rules/statuses/status_effect.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

using testing::ElementsAre;

struct Named : GameAction {
  explicit Named(std::string name) : name(std::move(name)) {}
  std::string Describe() const override { return name; }
  void Begin() override {
    // Cancelling here, before any reactor is asked, means the action never shows up in a reactor's
    // log.
    if (cancelsItself) SetCancelled(true);
  }

  std::string name;
  bool cancelsItself = false;
};

using Script = Callback<void(Ref<GameAction>)>;

/// Accepts every action in the phases for which it has a script, and then takes `seconds` over it.
template <class Base>
struct Scripted : Base {
  int Priority() override { return priority; }
  bool AcceptsPre(Ref<GameAction>) override { return static_cast<bool>(pre); }
  bool Accepts(Ref<GameAction>) override { return static_cast<bool>(main); }
  bool AcceptsPost(Ref<GameAction>) override { return static_cast<bool>(post); }
  FloatCoroutine PreReact(Ref<GameAction> action) override { return Run(pre, action); }
  FloatCoroutine React(Ref<GameAction> action) override { return Run(main, action); }
  FloatCoroutine PostReact(Ref<GameAction> action) override { return Run(post, action); }

  FloatCoroutine Run(Script script, Ref<GameAction> action) {
    script(action);
    // The wait applies per phase: with seconds at 1, an action that has both pre and main scripts
    // takes about two seconds. At 0 the coroutine ends without yielding.
    if (seconds > 0) co_yield CoroutineScheduler::WaitForSeconds(seconds);
  }

  int priority = 0;
  float seconds = 0;
  Script pre, main, post;
};

struct PlainReactor : Object, IActionReactor {};

class Queue : public testing::Test {
 protected:
  template <class Base = PlainReactor>
  Ref<Scripted<Base>> AddReactor(int priority = 0) {
    const auto reactor = New<Scripted<Base>>();
    reactor->priority = priority;
    queue->RegisterReactor(reactor);
    return reactor;
  }

  Script Note(std::string prefix = "") {
    // Copies the log reference into the callback, so the callback does not hold the fixture's this
    // pointer.
    return Unowned([log = log, prefix](Ref<GameAction> action) { log->Add(prefix + action->Describe()); });
  }

  // Static, so that lambdas without captures can queue actions from inside a reaction. A null
  // parent queues at the root.
  static Ref<Named> Add(std::string name, Ref<GameAction> parent = nullptr, bool front = false) {
    const auto action = New<Named>(std::move(name));
    QueueUnder(parent, action, front);
    return action;
  }

  void Drain() {
    // A failed ASSERT leaves only this helper, so the calling test still carries on to its own
    // expectations.
    ASSERT_TRUE(RunUntil([&] { return !queue->IsBusy(); }));
    EXPECT_TRUE(GameManager::Instance()->CanInteract());
  }

  void TearDown() override {
    queue = nullptr;
    log = nullptr;
  }

  Ref<ActionQueue> queue = ActionQueue::Instance();
  Ref<SharedList<std::string>> log = New<SharedList<std::string>>();
};

TEST_F(Queue, RunsChildrenDepthFirstAfterAllThreePhases) {
  const auto late = AddReactor(999);
  const auto early = AddReactor(1);
  early->pre = Unowned([](Ref<GameAction> action) {
    if (action->Describe() == "A") Add("A1", action);
    if (action->Describe() == "A1") Add("A1a", action);
  });
  late->main = Note();
  late->post = Unowned([](Ref<GameAction> action) {
    if (action->Describe() == "A") Add("A2", action);
    if (action->Describe() == "A") Add("A0", action, true);
    // A2 is the last child of A when it runs, so a front sibling added now comes right after it
    // and still ahead of B.
    if (action->Describe() == "A2") Add("late", action->parent, true);
  });
  Add("A");
  // B goes to the front of the root, yet A is expected first: A is already under way by then.
  Add("B", nullptr, true);
  Drain();
  EXPECT_THAT(*log, ElementsAre("A", "A0", "A1", "A1a", "A2", "late", "B"));
}

TEST_F(Queue, AsksByPriorityAloneInEachPhase) {
  // Registered from highest to lowest number, the reverse of the expected order, so registration
  // order cannot explain a pass. Lower numbers are asked first: in the main phase 1, 99, 999 gives
  // die, status, board.
  const auto board = AddReactor(999);
  const auto status = AddReactor<StatusEffect>(99);
  const auto die = AddReactor(1);
  board->pre = board->main = Note("board ");
  die->main = die->post = Note("die ");
  status->main = Note("status ");
  Add("A");
  Drain();
  EXPECT_THAT(*log, ElementsAre("board A", "die A", "status A", "board A", "die A"));
}

TEST_F(Queue, BlocksThePlayerUntilItHasDrained) {
  AddReactor()->main = Note();
  queue->SubscribeIdle(Unowned([log = log] { log->Add("idle"); }));
  queue->SubscribeDrained(Unowned([log = log] { log->Add("drained"); }));
  const Ref<GameAction> first = Add("A");
  Add("B");
  EXPECT_FALSE(GameManager::Instance()->CanInteract());
  Drain();
  EXPECT_THAT(*log, ElementsAre("A", "B", "drained", "idle"));

  // The parent has already finished, so the new child must not make the queue block the player
  // again.
  Add("under a branch that was left", first);
  EXPECT_TRUE(GameManager::Instance()->CanInteract());
}

TEST_F(Queue, GoesOnAfterAReactorThrows) {
  ExpectError("broken reactor");
  AddReactor(1)->main = [](Ref<GameAction>) { throw Error("broken reactor"); };
  // Runs after the throwing reactor for the same action, so "A" in the log shows that one failure
  // skips neither the remaining reactors nor the next action.
  AddReactor(2)->main = Note();
  Add("A");
  Add("B");
  Drain();
  EXPECT_THAT(*log, ElementsAre("A", "B"));
}

TEST_F(Queue, AsksAnUnregisteredReactorUntilItDrains) {
  const auto reactor = AddReactor();
  reactor->main = Note();
  Add("A");
  queue->UnregisterReactor(reactor);
  // B is queued after the reactor was unregistered but before the queue drained, so it is still
  // logged. C comes after the drain and is not.
  Add("B");
  Drain();
  Add("C");
  Drain();
  EXPECT_THAT(*log, ElementsAre("A", "B"));
}

TEST_F(Queue, CanBeClearedFromInsideAReaction) {
  const auto reactor = AddReactor();
  reactor->pre = [](Ref<GameAction> action) {
    if (action->Describe() != "fatal") return;
    ActionQueue::Instance()->Clear();
    // Queued under an action whose queue was just cleared, so it must not run. Nor do the main
    // phase of "fatal" or the waiting "dropped".
    Add("orphan", action);
  };
  reactor->main = Note();
  Add("A");
  Add("fatal");
  Add("dropped");
  Drain();
  Add("next encounter");
  Drain();
  EXPECT_THAT(*log, ElementsAre("A", "next encounter"));
}

TEST_F(Queue, ClearStopsTheRunnerThatACancelledActionStarted) {
  const auto slow = AddReactor();
  slow->seconds = 1;
  slow->pre = Note("pre ");
  slow->main = Note("main ");
  Add("A");
  // Setting the flag after queueing is in time, because A is still busy with its one-second
  // phases.
  Add("cancelled")->cancelsItself = true;
  Add("B");
  ASSERT_TRUE(RunUntil([&] { return log->Contains("pre B"); }));
  queue->Clear();
  // Three seconds outlast what is left of B's pre phase, so a runner that survived Clear would
  // have logged "main B".
  RunSeconds(3);
  EXPECT_THAT(*log, ElementsAre("pre A", "main A", "pre B"));
}

TEST_F(Queue, RunsACoroutineActionWithoutAskingReactors) {
  AddReactor()->main = Note("reactor ");
  const auto work = New<CoroutineAction>();
  work->afterRoutine = [](Ref<CoroutineAction> running) { Add("child", running); };
  work->onFinish = Unowned([log = log] { log->Add("finished"); });
  QueueUnder(nullptr, work);
  Drain();
  // The action itself never reaches the reactor, and its finish callback comes before the child it
  // queued.
  EXPECT_THAT(*log, ElementsAre("finished", "reactor child"));
}

TEST_F(Queue, PutsAFrontChildOfAThrowJustBeforeItsRolls) {
  AddReactor()->main = Note();
  const auto group = New<RollGroupAction>();
  QueueUnder(nullptr, group);
  Add("earlier", group);
  group->AddRoll(New<Named>("roll"));
  // Front here means ahead of the rolls, not ahead of "earlier", which was queued as an ordinary
  // child.
  Add("front", group, true);
  Drain();
  EXPECT_THAT(*log, ElementsAre("Throw", "earlier", "front", "roll"));
}

TEST_F(Queue, RunsWhatTheMovesOfAGroupQueuedAfterTheGroup) {
  AddReactor()->main = Note();
  const auto group = New<GroupSignalAction>();
  group->projectiles = {New<ProjectileAction>(), New<ProjectileAction>()};
  QueueUnder(nullptr, group);
  // Queued in reverse on purpose: the expected order follows the projectiles' positions in the
  // group, not the order of these calls.
  Add("second", group->projectiles[1]);
  Add("first", group->projectiles[0]);
  Add("next root");
  Drain();
  EXPECT_THAT(*log, ElementsAre("Group move", "first", "second", "next root"));
}

}  // namespace
}  // namespace pebblor
