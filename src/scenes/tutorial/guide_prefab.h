#pragma once

#include "engine/core/ref.h"

namespace pebblor {

class AnimatedProp;
class Transform;

/// The guide of the first run: a pebble with a lantern who greets, waves, bows and says farewell, and carries the
/// camera while it talks.
Ref<AnimatedProp> BuildGuide(Ref<Transform> parent);

}  // namespace pebblor
