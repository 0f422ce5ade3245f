#pragma once

#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

/// The prop on the table that shows the turn and ends it.
class CounterProp : public CachedBehaviour {};  // UNBUILT

}  // namespace pebblor
