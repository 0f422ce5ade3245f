#pragma once

#include "engine/core/math.h"
#include "scenes/widgets/widget.h"

// What the tutorials point with.
namespace pebblor {

class DirectionHint;
class WorldMarker;

/// Where the middle of the marker's arrow stands, from the point it marks, at the two ends of its bounce. At an angle
/// of 0 the arrow stands above the point. The arrow's tip lies 36 units ahead of its middle, so at the near end it
/// touches the marked point, and it draws back no further than a small stop's picture reaches.
inline constexpr Vec2 kMarkerArrowNear{0, 36};
inline constexpr Vec2 kMarkerArrowFar{0, 50};

/// At an angle of 0 its arrow points down at the target.
Ref<WorldMarker> BuildWorldMarker(ui::Parent parent);
Ref<DirectionHint> BuildDirectionHint(ui::Parent parent);

}  // namespace pebblor
