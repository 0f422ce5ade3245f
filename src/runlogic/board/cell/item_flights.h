#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

// The animations of a newly made item. They run on by themselves; nobody waits for them.

namespace pebblor {

class Cell;
class CellItemView;
class ItemFlightConfig;

/// Jumps the view from `start` to `landing` while it fades in, then settles it on its anchor.
void FlyItemToCell(Ref<CellItemView> view, Vec3 start, Vec3 landing, const ItemFlightConfig& config);

/// Jumps the view to a point beside a cell that has no room, lets it rebound away from `origin`, and destroys it.
void BounceItemOff(Ref<CellItemView> view, Vec3 origin, Ref<Cell> cell, const ItemFlightConfig& config);

}  // namespace pebblor
