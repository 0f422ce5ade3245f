#pragma once

#include "engine/core/ref.h"

namespace pebblor {

class HueRandomizer;
class Transform;

/// A slowly turning planet one unit across, with hills, groves, a cottage, a ring and a moon. The randomiser tints its
/// ground, and its two switches make it swell into view and shrink away.
Ref<HueRandomizer> BuildTinyPlanet(Ref<Transform> parent);

}  // namespace pebblor
