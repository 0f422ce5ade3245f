#pragma once

#include "scenes/widgets/widget.h"

// What the tutorials point with.
namespace pebblor {

class DirectionHint;
class WorldMarker;

/// At an angle of 0 its arrow points down at the target.
Ref<WorldMarker> BuildWorldMarker(ui::Parent parent);
Ref<DirectionHint> BuildDirectionHint(ui::Parent parent);

}  // namespace pebblor
