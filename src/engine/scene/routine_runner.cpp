/*
 * Steps the components' coroutines and makes their delayed calls. `Start` runs a routine up to its
 * first wait at once; from then on `Resume` advances it at the moments when its wait is over. Each
 * running routine is a stack with the innermost nested routine last, and an empty stack means
 * done, whether it ran out, was stopped or threw. Delayed calls have a list of their own, worked
 * through by `MakeDueCalls`. Code run from either list may add to it or end its entries, so ended
 * ones are only emptied at first and removed outside the walk.
 */
#include "engine/scene/routine_runner.h"

#include "engine/core/reset.h"
#include "engine/core/time.h"

namespace pebblor {
namespace {

using Moment = RoutineRunner::Moment;

/// A started routine, with the routines that it has nested.
class RunningRoutine final : public AsyncOperation {
 public:
  RunningRoutine(Ref<Component> owner, Routine routine) : owner(owner), stack{routine} {}

  bool IsDone() const override { return stack.IsEmpty(); }

  void Stop() {
    stack.Clear();
    wait = {};
  }

  void ResumeIfDue(Moment moment) {
    const auto resume = [&] {
      if (!IsDone() && IsDue(moment)) Advance();
    };
    // An exception ends the whole stack, also the outer routines that were waiting for the one
    // that threw.
    if (!Guarded("Coroutine", resume)) Stop();
  }

  /// Steps the innermost routine until one has to wait.
  void Advance() {
    while (!IsDone()) {
      // A copy, because the step may call `Stop`, which clears the stack.
      const Routine innermost = stack.Last();
      const bool goesOn = innermost.Step();
      if (IsDone()) return;  // It stopped itself.
      if (!goesOn) {
        // The routine has run out, so the loop goes straight on with the one that yielded it,
        // without a frame in between.
        stack.Truncate(stack.Count() - 1);
      } else if (const Wait yielded = innermost.Current(); yielded.kind == Wait::Kind::Nested) {
        stack.Add(yielded.nested);
      } else {
        return BeginWait(yielded);
      }
    }
    // Nothing is left to step; this also drops the last wait and its condition.
    Stop();
  }

  const WeakRef<Component> owner;

 private:
  void BeginWait(const Wait& yielded) {
    // Set first, because `Clock` chooses the time by `wait.kind`. `Seconds(2)` begun at 10 gives a
    // wake time of 12.
    wait = yielded;
    waitFrame = Time::FrameCount();
    wakeTime = Clock() + wait.seconds;
  }

  float Clock() const { return wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now(); }

  bool IsDue(Moment moment) const {
    if (wait.kind == Wait::Kind::FixedStep) return moment == Moment::FixedStep;
    if (wait.kind == Wait::Kind::EndOfFrame) return moment == Moment::EndOfFrame;
    // The frame check makes even `Seconds(0)` last until a later frame.
    if (moment != Moment::AfterUpdate || waitFrame == Time::FrameCount()) return false;
    return wait.kind == Wait::Kind::Condition ? wait.condition() : Clock() >= wakeTime;
  }

  List<Routine> stack;
  Wait wait;
  int waitFrame = 0;
  float wakeTime = 0;
};

struct DelayedCall {
  bool Matches(const Component& component, const Callback<void()>& wanted) const {
    return call && owner == &component && (!wanted || call == wanted);
  }

  WeakRef<Component> owner;
  Callback<void()> call;  ///< Empty once it is over.
  float time = 0;
  float period = 0;
};

Resettable<List<Ref<RunningRoutine>>> routines;
Resettable<List<DelayedCall>> delayedCalls;

}  // namespace

Wait Wait::Until(Callback<bool()> condition) {
  Wait wait(Kind::Condition);
  wait.condition = condition;
  return wait;
}

Wait Wait::For(Ref<AsyncOperation> operation) {
  // A null operation costs one frame and then counts as over.
  return operation ? Until({operation, &AsyncOperation::IsDone}) : NextFrame();
}

Ref<AsyncOperation> RoutineRunner::Start(Ref<Component> owner, Routine routine) {
  const auto running = New<RunningRoutine>(owner, routine);
  // Listed before its first step, so that a `StopAll` made during that step finds it.
  routines->Add(running);
  if (!Guarded("Coroutine", [&] { running->Advance(); })) running->Stop();
  return running;
}

void RoutineRunner::StopAll(const Component& owner) {
  for (const auto& running : *routines) {
    if (running->owner == &owner) running->Stop();
  }
}

void RoutineRunner::Resume(Moment moment) {
  // Done before the walk, because the steps may start routines and the indices must stay valid
  // meanwhile.
  routines->RemoveIf([](const Ref<RunningRoutine>& running) { return running->IsDone(); });
  // Those started meanwhile have just had their first step.
  for (int i = 0, count = routines->Count(); i < count; ++i) (*routines)[i]->ResumeIfDue(moment);
}

void RoutineRunner::Schedule(Ref<Component> owner, Callback<void()> call, float delay, float period) {
  delayedCalls->Add({owner, call, Time::Now() + delay, period});
}

void RoutineRunner::Cancel(const Component& owner, Callback<void()> call) {
  for (DelayedCall& delayed : *delayedCalls) {
    if (delayed.Matches(owner, call)) delayed.call = nullptr;
  }
}

void RoutineRunner::MakeDueCalls() {
  for (int i = 0, count = delayedCalls->Count(); i < count; ++i) {
    DelayedCall& delayed = (*delayedCalls)[i];
    if (!delayed.owner || delayed.time > Time::Now()) continue;
    // Copied, and the entry brought up to date, before the call is made: the call may schedule
    // another, and a growing list may move its entries away from under `delayed`.
    const Callback<void()> call = delayed.call;
    // Counted from the due time, not from now, so that lateness does not add up: due at 1.0 with a
    // period of 0.5 and made at 1.1, it is next due at 1.5.
    delayed.time += delayed.period;
    if (delayed.period <= 0) delayed.call = nullptr;
    Guarded("Delayed call", call);
  }
  delayedCalls->RemoveIf([](const DelayedCall& delayed) { return !delayed.owner || !delayed.call; });
}

}  // namespace pebblor
