// CoroutineScheduler's ready-made coroutines.

#include "engine/core/list.h"
#include "engine/scene/game_object.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"

namespace pebblor {
namespace {

// An empty reference, or one whose object is destroyed, counts as inactive, so CancelWith on it
// ends the coroutine before its first step.
bool IsActive(Ref<GameObject> object) { return object && object->ActiveInHierarchy(); }

// The game starts no threads, so every step is the main thread's and the wrapper needs no test of which one it is.
FloatCoroutine CancelWithRoutine(FloatCoroutine wrapped, List<Ref<GameObject>> objects) {
  while (objects.All(IsActive) && wrapped.Step()) co_yield wrapped.Current();
}

FloatCoroutine DelayedCallRoutine(Ref<CoroutineScheduler> scheduler, float delay, Ref<GameObject> cancelWith,
                                  Callback<void()> action) {
  // Settled before the wait, because a reference to a destroyed object tests as false just like
  // one that was never set. Without an object the action runs in any case; with one, only if the
  // object still exists after the delay, active or not.
  const bool canBeCancelled = cancelWith.Identity() != nullptr;
  co_yield scheduler->WaitForSecondsOnInstance(delay);
  if (!canBeCancelled || cancelWith) action();
}

FloatCoroutine RepeatedCallRoutine(Ref<CoroutineScheduler> scheduler, float period, Callback<void()> action,
                                   float timeFrame, Callback<void()> onDone) {
  const auto now = [scheduler] { return scheduler->WaitForSecondsOnInstance(0); };
  const float end = now() + timeFrame;
  // The time is tested before the wait, so the last call can come after the end. From time 0 with
  // a time frame of 1 and a period of 0.4, the tests at 0, 0.4 and 0.8 pass, the action runs at
  // about 0.4, 0.8 and 1.2, and the test at 1.2 leads to onDone.
  while (end >= now()) {
    co_yield scheduler->WaitForSecondsOnInstance(period);
    action();
  }
  onDone();
}

}  // namespace

// The wrapper tests its objects only when a step is due. If one is gone or inactive then, the
// wrapper ends for good, and activating the object later does not bring the coroutine back.
FloatCoroutine CoroutineScheduler::CancelWith(FloatCoroutine coroutine, Ref<GameObject> object) {
  return CancelWithRoutine(coroutine, {object});
}

FloatCoroutine CoroutineScheduler::CancelWith(FloatCoroutine coroutine, Ref<GameObject> first, Ref<GameObject> second) {
  return CancelWithRoutine(coroutine, {first, second});
}

FloatCoroutine CoroutineScheduler::CancelWith(FloatCoroutine coroutine, Ref<GameObject> first, Ref<GameObject> second,
                                              Ref<GameObject> third) {
  return CancelWithRoutine(coroutine, {first, second, third});
}

CoroutineHandle CoroutineScheduler::CallAfterDelay(float delay, Callback<void()> action, Ref<GameObject> cancelWith,
                                                   CoroutineSegment segment) {
  return Instance()->CallAfterDelayOnInstance(delay, action, cancelWith, segment);
}

CoroutineHandle CoroutineScheduler::CallRepeatedlyFor(float timeFrame, float period, Callback<void()> action,
                                                      Callback<void()> onDone, CoroutineSegment segment) {
  return Instance()->CallRepeatedlyForOnInstance(timeFrame, period, action, onDone, segment);
}

CoroutineHandle CoroutineScheduler::CallEachFrameFor(float timeFrame, Callback<void()> action, Callback<void()> onDone,
                                                     CoroutineSegment segment) {
  return Instance()->CallEachFrameForOnInstance(timeFrame, action, onDone, segment);
}

CoroutineHandle CoroutineScheduler::CallAfterDelayOnInstance(float delay, Callback<void()> action,
                                                             Ref<GameObject> cancelWith, CoroutineSegment segment) {
  if (!action) return {};
  return RunCoroutineOnInstance(DelayedCallRoutine(this, delay, cancelWith, action), segment);
}

CoroutineHandle CoroutineScheduler::CallRepeatedlyForOnInstance(float timeFrame, float period, Callback<void()> action,
                                                                Callback<void()> onDone, CoroutineSegment segment) {
  // Without an action nothing starts, so onDone is not called either.
  if (!action) return {};
  return RunCoroutineOnInstance(RepeatedCallRoutine(this, period, action, timeFrame, onDone), segment);
}

CoroutineHandle CoroutineScheduler::CallEachFrameForOnInstance(float timeFrame, Callback<void()> action,
                                                               Callback<void()> onDone, CoroutineSegment segment) {
  // A period of 0 yields the present time, which is due again by the next pass, so the action runs
  // once a pass.
  return CallRepeatedlyForOnInstance(timeFrame, 0, action, onDone, segment);
}

}  // namespace pebblor
