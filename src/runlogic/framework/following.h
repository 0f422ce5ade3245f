#pragma once

#include "engine/core/event.h"

namespace pebblor {

/// Adds or removes a handler, so that one list of a component's events serves for both.
template <class Signature>
void SetFollowing(Event<Signature>& event, bool follow, const typename Event<Signature>::Handler& handler) {
  if (follow) {
    event.Add(handler);
  } else {
    event.Remove(handler);
  }
}

}  // namespace pebblor
