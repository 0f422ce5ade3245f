#pragma once

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace pebblor {

/// Counts turns toward a target, and holds what is due once it gets there.
class TurnCounter : public Object {
 public:
  /// Returns the new count.
  int Tick() {
    if (++count >= target) isDone = true;
    return count;
  }
  void Complete() { isDone = true; }

  Ref<Object> payload;
  int target = 0;
  int count = 0;
  bool isDone = false;
};

}  // namespace pebblor
