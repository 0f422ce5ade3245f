#include "runlogic/rules/tile_effect.h"

#include "engine/scene/game_object.h"
#include "runlogic/devtools/tiles/map_tile.h"

namespace pebblor {

void TileEffect::Detach() {
  tile->RemoveEffect(this);
  Destroy(this);
}

std::string TileEffect::KindIconName() const {
  switch (Kind()) {
    case 1: return "TileSource";
    case 2: return "TileGrowth";
    case 3: return "TileSprout";
    case 6: return "TileBlight";
    default: return "TileOther";
  }
}

}  // namespace pebblor
