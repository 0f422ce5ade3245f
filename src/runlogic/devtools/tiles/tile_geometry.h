#pragma once

#include "engine/core/math.h"

namespace pebblor {

/// In degrees, from 0 to 180; 0 when either offset has no length.
inline float UnsignedAngle(Vec2 a, Vec2 b) { return Angle(Vec3{a.x, a.y, 0}, Vec3{b.x, b.y, 0}); }

/// In degrees, positive when `to` lies anticlockwise of `from` about +z, or straight along it.
inline float SignedAngle(Vec3 from, Vec3 to) {
  const float sign = Cross(from, to).z >= 0 ? 1.0f : -1.0f;
  return sign * Angle(from, to);
}

}  // namespace pebblor
