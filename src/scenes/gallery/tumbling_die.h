#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace pebblor {

class GameObject;

/// A die that keeps turning over at a position, above a tiny planet.
Ref<GameObject> BuildTumblingDie(Vec3 position);

}  // namespace pebblor
