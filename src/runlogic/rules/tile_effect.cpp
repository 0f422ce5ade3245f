/*
 * Takes a tile effect off its tile, and picks the icon name and colour that stand for its kind and
 * family.
 */
#include "runlogic/rules/tile_effect.h"

#include "engine/scene/game_object.h"
#include "runlogic/data/run/tile_effect_category.h"
#include "runlogic/devtools/tiles/map_tile.h"

namespace pebblor {

void TileEffect::Detach() {
  // The tile has to let go of the effect before the component is destroyed, or it would still list
  // it.
  tile->RemoveEffect(this);
  Destroy(this);
}

std::string TileEffect::KindIconName() const {
  switch (Kind()) {
    case 1: return "TileSource";
    case 2: return "TileGrowth";
    case 3: return "TileSprout";
    case 6: return "TileBlight";
    // Kinds 4, 5, 7 and 8 share this icon.
    default: return "TileOther";
  }
}

std::string TileEffect::FamilyColorText() const {
  switch (Family()) {
    case TileEffectFamily::Growth: return "#5FB35A";
    case TileEffectFamily::Grazing: return "#C98B4A";
    case TileEffectFamily::Stone: return "#9AA3AD";
    case TileEffectFamily::Drift: return "#B48AD8";
    default: return "#F3E6C8";
  }
}

}  // namespace pebblor
