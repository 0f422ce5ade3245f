#pragma once

#include <cstdint>

#include "engine/core/coroutine.h"

namespace pebblor {

/// A routine for the CoroutineScheduler. Each step yields the time at which it wants its next one.
using FloatCoroutine = Coroutine<float>;

/// Names a started coroutine. Keys are never handed out twice, so a stale handle is harmless.
struct CoroutineHandle {
  static constexpr int kIdCount = 16;

  /// A new handle of the given scheduler (1 to 15). Id 0 makes a key handle, which names no coroutine and serves as
  /// a lock for CoroutineScheduler::HoldUnderKey.
  static CoroutineHandle Create(uint8_t schedulerId);

  /// The id of the scheduler that runs the coroutine.
  int InstanceId() const { return key & (kIdCount - 1); }
  bool IsValid() const { return InstanceId() != 0; }
  bool operator==(const CoroutineHandle&) const = default;

  int32_t key = 0;
};

}  // namespace pebblor
