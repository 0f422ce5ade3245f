#pragma once

#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

/// The wheel whose levers turn the cycle of item kinds, for a coin a pull.
class CycleWheelProp : public CachedBehaviour {
 public:
  /// A forced spin turns the wheel even when the run has no coin.
  void SpinForward(bool force) {}  // UNBUILT
};

}  // namespace pebblor
