#include "runlogic/framework/coroutines/coroutine_handle.h"

#include <array>

#include "engine/core/reset.h"

namespace pebblor {
namespace {

/// Unsigned, so that they wrap. The first starts above 0 because key 0 is the empty handle.
struct KeyCounters {
  std::array<uint32_t, CoroutineHandle::kIdCount> nextKeys{CoroutineHandle::kIdCount};
};

Resettable<KeyCounters> counters;

}  // namespace

CoroutineHandle CoroutineHandle::Create(uint8_t schedulerId) {
  const uint32_t id = schedulerId < kIdCount ? schedulerId : schedulerId - (kIdCount - 1);
  uint32_t& next = counters->nextKeys.at(id);
  const CoroutineHandle handle{static_cast<int32_t>(id + next)};
  next += kIdCount;
  return handle;
}

}  // namespace pebblor
