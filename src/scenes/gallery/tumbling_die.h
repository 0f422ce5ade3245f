#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace pebblor {

class GameObject;

/// A die that keeps hopping and turning over on a tiny planet, whose top is at the position.
Ref<GameObject> BuildTumblingDie(Vec3 position);

}  // namespace pebblor
