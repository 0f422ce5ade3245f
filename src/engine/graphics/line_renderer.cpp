/*
 * Turns rows of points into a camera-facing band. LineRenderer supplies its points in world space,
 * and TrailRenderer supplies the places its object has passed; both hand them to BuildRibbon,
 * which rebuilds one mesh that each renderer keeps. The geometry therefore depends on the camera,
 * and a further call overwrites the mesh of the last.
 */
#include "engine/graphics/line_renderer.h"

#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/transform.h"

namespace pebblor {

RibbonRenderer::RibbonRenderer() { SetMaterial(Material::Unlit(Color::kWhite)); }

Geometry RibbonRenderer::BuildRibbon(const List<Vec3>& worldPoints, const Camera& camera) {
  const int last = worldPoints.Count() - 1;
  float length = 0;
  for (int i = 0; i < last; ++i) length += Distance(worldPoints[i], worldPoints[i + 1]);
  // Covers fewer than two points as well as points that all coincide, and keeps the division by
  // `length` below from being by zero.
  if (length <= 0) return {};

  if (!ribbon) ribbon = New<Mesh>();
  ribbon->Clear();
  // The ribbon is placed at its middle, by which it is sorted among the other blended things.
  const Vec3 middle = (worldPoints[0] + worldPoints[last]) / 2.0f;
  const Vec3 eye = camera.GetTransform()->Position();
  float along = 0;
  for (int i = 0; i <= last; ++i) {
    const Vec3 point = worldPoints[i];
    const Vec3 before = worldPoints[std::max(i - 1, 0)];
    // Runs from 0 to 1 by distance rather than by point, so uneven spacing doesn't distort the
    // widths, colours or picture.
    along += Distance(before, point) / length;
    const Vec3 toEye = Normalized(camera.orthographic ? -camera.GetTransform()->Forward() : eye - point);
    // Taken from the point before to the point after, so the band bends evenly at a corner. At the
    // ends the point itself stands in for the missing neighbour.
    const Vec3 heading = Normalized(worldPoints[std::min(i + 1, last)] - before);
    const Vec3 side = Normalized(Cross(heading, toEye)) * (Lerp(startWidth, endWidth, along) / 2);
    const Color color = Lerp(startColor, endColor, along);
    const int index = ribbon->AddVertex({point - middle + side, toEye, {along, 0}, color});
    ribbon->AddVertex({point - middle - side, toEye, {along, 1}, color});
    // Joins this pair of vertices to the last one: at the second point `index` is 2, and the quad
    // is 0, 2, 3, 1.
    if (i > 0) ribbon->AddQuad(index - 2, index, index + 1, index - 1);
  }
  return {ribbon, Trs(middle, kIdentity, kOne), nullptr};
}

void LineRenderer::SetPositionCount(int count) {
  while (positions.Count() > std::max(count, 0)) positions.RemoveAt(positions.Count() - 1);
  while (positions.Count() < count) positions.Add(kZero);
}

Geometry LineRenderer::GetGeometry(const Camera& camera) {
  if (useWorldSpace) return BuildRibbon(positions, camera);
  const Mat4 toWorld = GetTransform()->LocalToWorld();
  return BuildRibbon(positions.Map([&](Vec3 point) { return MultiplyPoint(toWorld, point); }), camera);
}

// The oldest point is the end of the band, so the trail tapers to nothing there.
TrailRenderer::TrailRenderer() { endWidth = 0; }

Geometry TrailRenderer::GetGeometry(const Camera& camera) {
  List<Vec3> way = points.Map([](const Point& point) { return point.position; });
  // The object's present place leads the band, which closes the gap to the last stored point.
  if (emitting) way.Insert(0, GetTransform()->Position());
  return BuildRibbon(way, camera);
}

void TrailRenderer::LateUpdate() {
  for (int i = 0; i < points.Count(); ++i) points[i].age += Time::DeltaTime();
  // Points age out even when `emitting` is off, so a stopped trail still fades away.
  points.RemoveIf([this](const Point& point) { return point.age > time; });
  const Vec3 position = GetTransform()->Position();
  // New points go in front, so points[0] is the latest one and the distance is measured from it.
  if (emitting && (points.IsEmpty() || Distance(points[0].position, position) >= minVertexDistance)) {
    points.Insert(0, {position});
  }
}

}  // namespace pebblor
