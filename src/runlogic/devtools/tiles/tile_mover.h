#pragma once

#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

class MapTile;
class TileEffect;

/// A piece that walks over the sandbox's tiles.
class TileMover : public CachedBehaviour {
 public:
  void SetTile(Ref<MapTile> tile) {}  // UNBUILT

  Ref<TileEffect> ownerEffect;
};

}  // namespace pebblor
