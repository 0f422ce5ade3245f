/*
 * Answers ray, pointer and sphere queries by testing the colliders in the active list one after
 * another. Pick turns a screen point into a camera ray and hands it to Raycast, which leaves the
 * geometry to the shapes.
 */
#include "engine/physics/physics.h"

#include "engine/graphics/active_list.h"
#include "engine/graphics/camera.h"
#include "engine/scene/game_object.h"

namespace pebblor {
namespace {

bool InMask(Ref<Collider> collider, int layerMask) { return (layerMask >> collider->GetGameObject()->layer & 1) != 0; }

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
  // The shapes need a direction of length 1, while callers may pass a velocity. A zero direction
  // gives no hit.
  const Ray unitRay{ray.origin, Normalized(ray.direction)};
  if (unitRay.direction == kZero) return std::nullopt;
  std::optional<RaycastHit> nearest;
  for (const Ref<Collider> collider : ActiveList<Collider>::All()) {
    if (!InMask(collider, layerMask)) continue;
    const std::optional<SurfaceHit> hit = collider->Intersect(unitRay);
    // At equal distances the collider earlier in the list wins, because a later one must be
    // strictly nearer.
    if (hit && hit->distance <= maxDistance && (!nearest || hit->distance < nearest->distance)) {
      nearest = {collider, unitRay.GetPoint(hit->distance), hit->normal, hit->distance};
    }
  }
  return nearest;
}

std::optional<RaycastHit> Physics::Pick(Vec2 screenPoint) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !camera->PixelRect().Contains(screenPoint)) return std::nullopt;
  return Raycast(camera->ScreenPointToRay(screenPoint), camera->farClip, camera->cullingMask);
}

List<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, int layerMask) {
  return ActiveList<Collider>::All().Where([&](Ref<Collider> collider) {
    // A centre inside a solid is its own closest point, so the distance is 0 and the collider
    // counts.
    return InMask(collider, layerMask) && Distance(collider->ClosestPoint(center), center) <= radius;
  });
}

}  // namespace pebblor
