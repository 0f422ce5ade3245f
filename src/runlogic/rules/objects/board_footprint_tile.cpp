/*
 * Passes a click on a free tile to its callback.
 */
#include "runlogic/rules/objects/board_footprint_tile.h"

namespace pebblor {

void BoardFootprintTile::OnClicked() {
  if (!occupied) onClicked(this);
}

}  // namespace pebblor
