/*
 * Works out where a ray enters a box or a sphere, and which point of either solid lies nearest to
 * a given point. While enabled, a collider sits in the active list, which is where the physics
 * queries find it. Centre, size and radius are read through the transform at each call, so a moved
 * or rescaled object needs no refresh.
 */
#include "engine/physics/collider.h"

#include "engine/graphics/active_list.h"
#include "engine/scene/transform.h"

namespace pebblor {

Vec3 Collider::WorldCenter() const { return GetTransform()->TransformPoint(center); }

void Collider::OnEnable() { ActiveList<Collider>::Add(this); }

void Collider::OnDisable() { ActiveList<Collider>::Remove(this); }

std::optional<SurfaceHit> BoxCollider::Intersect(const Ray& ray) const {
  const Quat rotation = GetTransform()->Rotation();
  // Turns the ray into the box's own axes, with the box's centre at zero. Only the rotation is
  // undone, not the scale, so distances along the ray stay world distances.
  const Vec3 origin = Inverse(rotation) * (ray.origin - WorldCenter());
  const Vec3 direction = Inverse(rotation) * ray.direction;
  const Vec3 half = WorldHalfSize();

  // The ray is inside the box while it is between the two walls of every axis.
  SurfaceHit entry{-kInfinity, kZero};
  float exit = kInfinity;
  for (int axis = 0; axis < 3; ++axis) {
    if (direction[axis] == 0) {
      // A ray parallel to these walls never crosses them, and dividing by its zero direction must
      // be avoided. It misses if it starts outside them.
      if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    const float nearSide = -Sign(direction[axis]);
    // With a half size of 1, an origin of -3 and a direction of 1, the near wall is at -1, so the
    // ray enters at 2 and leaves at 4. The latest entry and the earliest exit over the axes count.
    const float distance = (nearSide * half[axis] - origin[axis]) / direction[axis];
    if (distance > entry.distance) {
      entry = {distance, kZero};
      entry.normal[axis] = nearSide;
    }
    exit = std::min(exit, (-nearSide * half[axis] - origin[axis]) / direction[axis]);
  }
  // A negative entry means that the ray starts inside or has the box behind it. An entry past the
  // exit means that it leaves one pair of walls before it reaches another.
  if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
  return SurfaceHit{entry.distance, rotation * entry.normal};
}

Vec3 BoxCollider::ClosestPoint(Vec3 point) const {
  const Quat rotation = GetTransform()->Rotation();
  const Vec3 half = WorldHalfSize();
  return WorldCenter() + rotation * glm::clamp(Inverse(rotation) * (point - WorldCenter()), -half, half);
}

// A mirrored scale is negative; without the absolute value, the lower bound of the clamp would lie
// above the upper one.
Vec3 BoxCollider::WorldHalfSize() const { return glm::abs(size * GetTransform()->LossyScale()) / 2.0f; }

std::optional<SurfaceHit> SphereCollider::Intersect(const Ray& ray) const {
  const Vec3 toCenter = WorldCenter() - ray.origin;
  const float nearest = Dot(toCenter, ray.direction);
  // Pythagoras, from the ray's point nearest to the centre. With radius 1 and a centre 5 ahead and
  // 0.6 aside, this is 1 - 0.36 = 0.64, so the ray enters at 5 - 0.8 = 4.2.
  const float halfChordSquared = WorldRadius() * WorldRadius() - SqrLength(toCenter - ray.direction * nearest);
  if (halfChordSquared < 0) return std::nullopt;
  const float distance = nearest - std::sqrt(halfChordSquared);
  if (distance < 0) return std::nullopt;
  return SurfaceHit{distance, Normalized(ray.direction * distance - toCenter)};
}

Vec3 SphereCollider::ClosestPoint(Vec3 point) const {
  return WorldCenter() + ClampLength(point - WorldCenter(), WorldRadius());
}

float SphereCollider::WorldRadius() const {
  const Vec3 scale = glm::abs(GetTransform()->LossyScale());
  return radius * std::max({scale.x, scale.y, scale.z});
}

}  // namespace pebblor
