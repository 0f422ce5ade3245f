#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pebblor {

/// Where a ray enters a shape.
struct SurfaceHit {
  float distance = 0;
  Vec3 normal;
};

/// A shape that rays and the pointer can hit while it is active and enabled. It follows its transform.
class Collider : public Component {
 public:
  /// Where a ray with a direction of length 1 enters the shape. A ray that starts inside does not hit.
  virtual std::optional<SurfaceHit> Intersect(const Ray& ray) const = 0;
  /// The point of the solid shape that is nearest to a point in the world.
  virtual Vec3 ClosestPoint(Vec3 point) const = 0;
  Vec3 WorldCenter() const;

  /// In the transform's space.
  Vec3 center;
  /// Bodies pass through a trigger, which reports them.
  bool isTrigger = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider : public Collider {
 public:
  std::optional<SurfaceHit> Intersect(const Ray& ray) const override;
  Vec3 ClosestPoint(Vec3 point) const override;

  Vec3 size{1, 1, 1};

 private:
  Vec3 WorldHalfSize() const;
};

/// Stays round under an uneven scale, of which the largest part counts.
class SphereCollider : public Collider {
 public:
  std::optional<SurfaceHit> Intersect(const Ray& ray) const override;
  Vec3 ClosestPoint(Vec3 point) const override;
  float WorldRadius() const;

  float radius = 0.5f;
};

}  // namespace pebblor
