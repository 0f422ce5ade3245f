#pragma once

#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/graphics/mesh.h"

/// Generated shapes, centred on the origin. Each call builds a new mesh, so share the result where many objects use it.
namespace pebblor::meshes {

/// In the XY plane, facing -Z: upright and readable for a camera that looks along +Z.
Ref<Mesh> Quad(Vec2 size = {1, 1});
/// In the XZ plane, facing up, with the top of its picture towards +Z.
Ref<Mesh> Plane(Vec2 size = {1, 1});
/// A box whose edges are rounded with a radius. Each side carries the whole picture.
Ref<Mesh> RoundedBox(Vec3 size, float radius, int roundSteps = 5);
Ref<Mesh> Sphere(float radius = 0.5f, int segments = 32);
/// These stand along the Y axis.
Ref<Mesh> Cylinder(float radius, float height, int segments = 32);
Ref<Mesh> Cone(float radius, float height, int segments = 32);
Ref<Mesh> Torus(float radius, float thickness, int segments = 48);
/// Turns an outline of (radius, height) points, listed from the bottom up, round the Y axis. A point given twice makes
/// a hard edge.
Ref<Mesh> Lathe(const List<Vec2>& outline, int segments = 32);
/// A flat tile in the XZ plane with round corners and a softened upper edge: a cell, a tray, a table top.
Ref<Mesh> RoundedSlab(Vec3 size, float cornerRadius, float bevel);

}  // namespace pebblor::meshes
