#pragma once

#include "scenes/widgets/widgets.h"

namespace pebblor {

class InspectDieMount;
class InspectGearMount;
class InspectableObject;

/// A keepsake at this depth of the room is held up to the eye. At depth 0 it stands on a shelf.
inline constexpr float kHeldDepth = -100;
/// The size of one on a shelf.
inline constexpr Vec2 kKeepsakeSize{150, 186};

/// What the room paints above its shelves, from the back.
enum class RoomLayer { Backdrop = 1, Held, Controls, Curtain };

/// Makes a widget part of a layer.
void LiftTo(RoomLayer layer, const ui::Element& widget);
/// A card behind a lid, which grows as it comes nearer in the room.
Ref<InspectableObject> BuildKeepsake(ui::Parent parent, Ref<Transform> room, int groupCount);
Ref<InspectGearMount> BuildGearMount(ui::Parent parent);
Ref<InspectDieMount> BuildDieMount(ui::Parent parent);

}  // namespace pebblor
