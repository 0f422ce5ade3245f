#pragma once

#include "engine/scene/component.h"

namespace pebblor {

class TileEffect;

/// One tile of the tile sandbox's map.
class MapTile : public Component {
 public:
  void RemoveEffect(Ref<TileEffect> effect) {}  // UNBUILT
};

}  // namespace pebblor
