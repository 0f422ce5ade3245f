#pragma once

#include "engine/core/ref.h"

namespace pebblor {

class CellItemView;
class Transform;

/// An item on a cell: its kind's glyph, bare when it is plain, on a gold ring when it is persistent, over a pip for
/// each round when it is timed, with a number when it is held, and faint when it is spent.
Ref<CellItemView> BuildItemView(Ref<Transform> parent);

}  // namespace pebblor
