#pragma once

#include "engine/scene/component.h"

namespace pebblor {

class TileEffect;
class TileSandbox;
enum class TileEffectCategory;

/// One tile of the tile sandbox's map.
class MapTile : public Component {
 public:
  void AddEffect(Ref<TileEffect> effect) {}                           // UNBUILT
  void RemoveEffect(Ref<TileEffect> effect) {}                        // UNBUILT
  void RemoveEffectOfCategory(TileEffectCategory category) {}         // UNBUILT
  bool HasEffectLike(Ref<TileEffect> effect) const { return false; }  // UNBUILT

  List<Ref<MapTile>> neighbours;
  Ref<TileSandbox> sandbox;
};

}  // namespace pebblor
