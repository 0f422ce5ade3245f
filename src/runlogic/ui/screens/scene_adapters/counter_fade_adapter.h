#pragma once

#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

/// The HUD's counter, which shows either the run's coins or the profile's points.
class CounterFadeAdapter : public CachedBehaviour {
 public:
  /// Shows the profile's points.
  void ResetFade() {}  // UNBUILT
};

}  // namespace pebblor
