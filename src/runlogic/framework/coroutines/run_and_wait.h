#pragma once

#include "runlogic/framework/coroutines/coroutine_scheduler.h"

namespace pebblor {

/// Starts a coroutine and gives the value that waits for its end: `co_yield RunAndWait(Child());`.
[[nodiscard]] inline float RunAndWait(FloatCoroutine coroutine) {
  return CoroutineScheduler::WaitUntilDone(CoroutineScheduler::RunCoroutine(coroutine));
}

}  // namespace pebblor
