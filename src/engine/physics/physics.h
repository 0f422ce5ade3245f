#pragma once

#include <optional>

#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"

namespace pebblor {

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

/// Queries over the colliders that are active and enabled. A layer mask has bit n set for layer n.
class Physics {
 public:
  static constexpr int kAllLayers = ~0;
  /// For colliders that rays are to pass through, and the mask that leaves them out.
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr int kRaycastLayers = ~(1 << kIgnoreRaycastLayer);

  /// The nearest hit along a ray.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = kAllLayers);
  /// The nearest collider that the main camera shows at a screen point: the one that gets the pointer's events.
  static std::optional<RaycastHit> Pick(Vec2 screenPoint);
  /// The colliders that touch a sphere, oldest first.
  static List<Ref<Collider>> OverlapSphere(Vec3 center, float radius, int layerMask = kAllLayers);
};

}  // namespace pebblor
