/*
 * Builds a ribbon mesh behind a moving object from a list of timed poses, newest first. Each
 * Update drops poses that are too old, takes the present one, and rebuilds the mesh if there are
 * at least two. The ribbon is a separate object, made in Start and destroyed along with the trail.
 */
#include "runlogic/devtools/showcase/effects/mesh_trail.h"

#include "engine/core/time.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"

namespace pebblor {

TrailPoint::TrailPoint(const Transform& transform)
    : position(transform.Position()), rotation(transform.Rotation()), time(Time::Now()) {}

float TrailPoint::Age() const { return Time::Now() - time; }

void MeshTrail::Start() {
  renderer = MeshRenderer::Create("Trail", nullptr, New<Mesh>(), material->Clone());
  ribbon = renderer->GetTransform();
}

void MeshTrail::OnDestroy() {
  if (ribbon) Destroy(ribbon->GetGameObject());
}

void MeshTrail::Update() {
  // Writing the result back to emit undoes a later attempt to switch it on again.
  stopped = stopped || !emit;
  emit = !stopped;
  while (!points.IsEmpty() && points.Last().Age() > lifetime) points.Truncate(points.Count() - 1);
  if (emit) TakePose();
  renderer->SetEnabled(points.Count() >= 2);
  // Once emission stops, the mesh stays as last built until fewer than two points are left, and is
  // then hidden.
  if (emit && points.Count() >= 2) RebuildMesh();
}

void MeshTrail::TakePose() {
  const TrailPoint now(*GetTransform());
  while (points.Count() < 2) points.Insert(0, now);
  // The first point follows the object and the second is fixed. With a distance of 0.1 and steps
  // of 0.04, the head is overwritten at 0.04 and 0.08; at 0.12 a new head goes in, and 0.08
  // becomes the fixed point.
  if (Distance(now.position, points[1].position) > minVertexDistance) {
    points.Insert(0, now);
    points.Truncate(maxPoints);
  } else {
    points.First() = now;
  }
}

void MeshTrail::RebuildMesh() {
  Mesh& mesh = *renderer->mesh;
  mesh.Clear();
  for (int i = 0; i < points.Count(); ++i) {
    const TrailPoint& point = points[i];
    const Vec3 half = point.rotation * kRight * (WidthAt(point.Age() / lifetime) / 2);
    const float along = InverseLerp(points.First().time, points.Last().time, point.time);
    const int left = mesh.AddVertex({.position = point.position - half, .uv = {along, 0}});
    const int right = mesh.AddVertex({.position = point.position + half, .uv = {along, 1}});
    if (i == 0) continue;
    // Joins this pair of vertices to the previous one. For the second point that gives 0, 1, 2 and
    // 3, 2, 1, which wind the same way.
    mesh.AddTriangle(left - 2, right - 2, left);
    mesh.AddTriangle(right, left, right - 2);
  }
}

float MeshTrail::WidthAt(float ageShare) const {
  if (widths.Count() < 2) return widths.IsEmpty() ? 1 : widths.First();
  const float place = static_cast<float>(widths.Count() - 1) * Clamp01(ageShare);
  // The cap keeps before + 1 in range at share 1. For widths 1, 0.5, 0 and share 0.75, place is
  // 1.5, and the result lies halfway between 0.5 and 0: 0.25.
  const int before = std::min(FloorToInt(place), widths.Count() - 2);
  return Lerp(widths[before], widths[before + 1], place - static_cast<float>(before));
}

}  // namespace pebblor
