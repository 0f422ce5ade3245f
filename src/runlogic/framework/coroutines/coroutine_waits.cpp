// The half of CoroutineScheduler that keeps a coroutine in its slot without stepping it: pauses, waits and keys.

#include <cmath>
#include <utility>

#include "engine/core/error.h"
#include "engine/scene/routine.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/coroutines/coroutine_table.h"

namespace pebblor {

int CoroutineScheduler::PauseOnInstance(CoroutineHandle handle) {
  const auto slot = table->SlotOf(handle);
  return slot && (*table)[*slot].coroutine && !SetSlotPaused(*slot, true) ? 1 : 0;
}

int CoroutineScheduler::ResumeOnInstance(CoroutineHandle handle) {
  const auto slot = table->SlotOf(handle);
  return slot && SetSlotPaused(*slot, false) ? 1 : 0;
}

int CoroutineScheduler::PauseAllOnInstance() { return SetAllPaused(true); }

int CoroutineScheduler::ResumeAllOnInstance() { return SetAllPaused(false); }

int CoroutineScheduler::PauseTaggedOnInstance(std::string_view tag) { return SetTaggedPaused(tag, true); }

int CoroutineScheduler::ResumeTaggedOnInstance(std::string_view tag) { return SetTaggedPaused(tag, false); }

int CoroutineScheduler::SetAllPaused(bool paused) {
  int changed = 0;
  for (int number = 0; number < CoroutineTable::kSegmentCount; ++number) {
    const auto segment = static_cast<CoroutineSegment>(number);
    for (int i = 0; i < (*table)[segment].Count(); ++i) {
      const CoroutineSlot slot{segment, i};
      if ((*table)[slot].coroutine && SetSlotPaused(slot, paused) != paused) ++changed;
    }
  }
  return changed;
}

int CoroutineScheduler::SetTaggedPaused(std::string_view tag, bool paused) {
  int changed = 0;
  for (const CoroutineHandle handle : table->Tagged(tag)) {
    changed += paused ? PauseOnInstance(handle) : ResumeOnInstance(handle);
  }
  return changed;
}

/// Like SetSlotHeld, returns the old flag; an empty slot is left alone and gives false.
bool CoroutineScheduler::SetSlotPaused(CoroutineSlot slot, bool paused) {
  if (!(*table)[slot].coroutine) return false;
  if (paused) KeepRemainingWait(slot);
  return std::exchange((*table)[slot].paused, paused);
}

bool CoroutineScheduler::SetSlotHeld(CoroutineSlot slot, bool held) {
  if (!(*table)[slot].coroutine) return false;
  if (held) KeepRemainingWait(slot);
  return std::exchange((*table)[slot].held, held);
}

/// The clock runs on while a coroutine stands still, so the rest of its wait is counted again when it goes on.
void CoroutineScheduler::KeepRemainingWait(CoroutineSlot slot) {
  FloatCoroutine& coroutine = (*table)[slot].coroutine;
  const float remaining = coroutine.Current() - EstimateSegmentTime(slot.segment);
  if (remaining > 0) coroutine = ResumeDelayRoutine(remaining, coroutine);
}

FloatCoroutine CoroutineScheduler::ResumeDelayRoutine(float remaining, FloatCoroutine wrapped) {
  co_yield WaitForSecondsOnInstance(remaining);
  co_yield ReplaceCurrentWith(wrapped);
}

float CoroutineScheduler::WaitForSeconds(float seconds) { return Instance()->WaitForSecondsOnInstance(seconds); }

float CoroutineScheduler::WaitForSecondsOnInstance(float seconds) const {
  return localTime + (std::isnan(seconds) ? 0 : seconds);
}

float CoroutineScheduler::WaitUntilDone(CoroutineHandle handle) {
  const auto scheduler = GetInstance(handle.InstanceId());
  return scheduler ? scheduler->HoldCurrentUntilDone(handle) : kWaitForOneFrame;
}

float CoroutineScheduler::HoldCurrentUntilDone(CoroutineHandle awaited) {
  const auto slot = table->SlotOf(awaited);
  if (!slot) return kWaitForOneFrame;
  FloatCoroutine& coroutine = (*table)[*slot].coroutine;
  if (!coroutine) return 0;
  if (!table->IsAwaited(awaited)) {
    coroutine = CompletionWatchRoutine(awaited, coroutine);
    table->MarkAwaited(awaited);
  }

  const auto waiterSlot = table->SlotOf(currentCoroutine);
  if (!waiterSlot || currentCoroutine == awaited) return kWaitForOneFrame;
  // Two coroutines that wait for each other would both be held for good; the one that closes the circle fails instead.
  if (table->DependsOn(awaited, currentCoroutine)) throw Error("Two coroutines cannot wait for each other");
  table->AddWaiter(awaited, currentCoroutine);
  SetSlotHeld(*waiterSlot, true);
  OrderAfter(awaited, currentCoroutine);
  return kActAtOnce;
}

/// Lets the waiters go on in the same pass when the awaited coroutine throws. When it ends, stopping it does that.
/// It runs the awaited coroutine to its end even once nobody waits any longer: losing the waiters is no reason to
/// drop a coroutine that nobody stopped.
FloatCoroutine CoroutineScheduler::CompletionWatchRoutine(CoroutineHandle awaited, FloatCoroutine wrapped) {
  if (wrapped.Current() > localTime) co_yield wrapped.Current();
  try {
    while (wrapped.Step()) co_yield wrapped.Current();
  } catch (...) {
    table->ReleaseWaiters(awaited);
    throw;
  }
}

/// Puts a waiter behind what it waits for, so that it goes on in the very pass in which that ends.
void CoroutineScheduler::OrderAfter(CoroutineHandle first, CoroutineHandle last) {
  const auto firstSlot = table->SlotOf(first);
  const auto lastSlot = table->SlotOf(last);
  if (!firstSlot || !lastSlot || firstSlot->segment != lastSlot->segment || firstSlot->index < lastSlot->index) return;
  table->Swap(*firstSlot, *lastSlot);
  for (const CoroutineHandle waiter : table->WaitersOf(last)) OrderAfter(last, waiter);
  for (const CoroutineHandle awaited : table->AwaitedBy(first)) OrderAfter(awaited, first);
}

float CoroutineScheduler::WaitUntilOperationDone(Ref<AsyncOperation> operation) {
  return WaitUntilInstructionDone(Unowned([operation] { return operation && !operation->IsDone(); }));
}

float CoroutineScheduler::WaitUntilInstructionDone(Callback<bool()> keepWaiting) {
  if (!keepWaiting()) return kActAtOnce;
  const CoroutineHandle waiter = CurrentCoroutine();
  const auto scheduler = GetInstance(waiter.InstanceId());
  const auto slot = scheduler ? scheduler->table->SlotOf(waiter) : std::nullopt;
  if (!slot) return kActAtOnce;
  return ReplaceCurrentWith(InstructionWatchRoutine(keepWaiting, (*scheduler->table)[*slot].coroutine));
}

FloatCoroutine CoroutineScheduler::InstructionWatchRoutine(Callback<bool()> keepWaiting, FloatCoroutine waiting) {
  while (keepWaiting()) co_yield kWaitForOneFrame;
  co_yield ReplaceCurrentWith(waiting);
}

bool CoroutineScheduler::HoldUnderKey(CoroutineHandle handle, CoroutineHandle key) {
  const auto slot = table->SlotOf(handle);
  if (!slot || key == CoroutineHandle() || key.IsValid()) return false;
  table->AddWaiter(key, handle);
  SetSlotHeld(*slot, true);
  return true;
}

bool CoroutineScheduler::ReleaseFromKey(CoroutineHandle handle, CoroutineHandle key) {
  if (!table->SlotOf(handle) || !table->IsAwaited(key)) return false;
  table->RemoveWaiter(key, handle);
  return true;
}

}  // namespace pebblor
