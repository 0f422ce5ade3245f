/*
 * Converts points between world, viewport and screen space, and builds the view and projection
 * matrices. The conversions and the projection share HalfExtentAt, so that they agree on what the
 * camera sees at a distance. Screen points go by way of viewport points.
 */
#include "engine/graphics/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/graphics/active_list.h"
#include "engine/graphics/screen.h"
#include "engine/scene/transform.h"

namespace pebblor {
namespace {

/// Keeps a point in the camera's own plane from dividing by zero.
constexpr float kLeastDistance = 1e-6f;

}  // namespace

Ref<Camera> Camera::Main() {
  const List<Ref<Camera>>& cameras = ActiveList<Camera>::All();
  return cameras.IsEmpty() ? nullptr : cameras[0];
}

Rect Camera::PixelRect() const { return Rect::FromMinMax(rect.Min() * Screen::Size(), rect.Max() * Screen::Size()); }

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  // A viewport without height would otherwise divide by zero.
  return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

// The scale is left at one, so a scaled object doesn't stretch the view.
Mat4 Camera::ViewMatrix() const { return Inverse(Trs(GetTransform()->Position(), GetTransform()->Rotation(), kOne)); }

Mat4 Camera::ProjectionMatrix() const {
  const Vec2 half = HalfExtentAt(nearClip);
  return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                      : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
  const Vec3 local = MultiplyPoint(ViewMatrix(), point);
  // A negative distance is kept, so in perspective a point behind the camera comes out mirrored,
  // with a negative z.
  const Vec2 half = HalfExtentAt(std::abs(local.z) < kLeastDistance ? kLeastDistance : local.z);
  // Takes -half..half to 0..1. With a 60 degree view, half the height at distance 10 is about
  // 5.77, so a point 5.77 above the axis gets y = 1.
  return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
  const Vec3 local((Vec2(point) * 2.0f - 1.0f) * HalfExtentAt(point.z), point.z);
  return GetTransform()->Position() + GetTransform()->Rotation() * local;
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  const Vec3 inViewport = WorldToViewportPoint(point);
  const Rect pixels = PixelRect();
  return {pixels.Min() + Vec2(inViewport) * pixels.Size(), inViewport.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }

Vec3 Camera::ScreenToViewportPoint(Vec3 point) const {
  const Rect pixels = PixelRect();
  return {(Vec2(point) - pixels.Min()) / pixels.Size(), point.z};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec3 origin = ScreenToWorldPoint({point, nearClip});
  // Two points under the same pixel, one unit of depth apart, give the direction. This serves both
  // projections: in an orthographic one they differ in depth alone, so the ray runs straight
  // forward.
  return {origin, Normalized(ScreenToWorldPoint({point, nearClip + 1}) - origin)};
}

void Camera::OnEnable() { ActiveList<Camera>::Add(this); }

void Camera::OnDisable() { ActiveList<Camera>::Remove(this); }

Vec2 Camera::HalfExtentAt(float distance) const {
  const float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * kDegToRad / 2) * distance;
  return {halfHeight * Aspect(), halfHeight};
}

}  // namespace pebblor
