#pragma once

#include "engine/core/callback.h"
#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

struct CountdownRequest {
  int seconds = 0;
  Callback<void()> onExpired;
};

/// A clock beside the board that counts seconds down.
class CountdownProp : public CachedBehaviour {
 public:
  void Subscribe() {}                             // UNBUILT
  void Begin(const CountdownRequest& request) {}  // UNBUILT
  void StopAndDestroy() {}                        // UNBUILT
};

}  // namespace pebblor
