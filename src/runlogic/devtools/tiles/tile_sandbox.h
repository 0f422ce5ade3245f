#pragma once

#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

class TileMover;

/// A developer's toy in which effects spread over the places of the star map.
class TileSandbox : public CachedBehaviour {
 public:
  void AddMover(Ref<TileMover> mover) {}  // UNBUILT
};

}  // namespace pebblor
