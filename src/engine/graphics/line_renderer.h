#pragma once

#include "engine/graphics/renderer.h"

namespace pebblor {

/// A band through a row of points that always turns its flat side to the camera. Its picture runs once along it.
class RibbonRenderer : public Renderer {
 public:
  RibbonRenderer();

  float startWidth = 0.02f;
  float endWidth = 0.02f;
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 1};

 protected:
  Geometry BuildRibbon(const List<Vec3>& worldPoints, const Camera& camera);

 private:
  Ref<Mesh> ribbon;
};

/// A line through given points.
class LineRenderer : public RibbonRenderer {
 public:
  int PositionCount() const { return positions.Count(); }
  /// Drops points from the end, or adds points at the origin.
  void SetPositionCount(int count);
  void SetPosition(int index, Vec3 position) { positions[index] = position; }

  Geometry GetGeometry(const Camera& camera) override;

  List<Vec3> positions;
  /// Otherwise the points are local to the transform.
  bool useWorldSpace = true;
};

/// A line along the way that its object has lately moved. It starts at the object and ends at the oldest point.
class TrailRenderer : public RibbonRenderer {
 public:
  TrailRenderer();

  int PositionCount() const { return points.Count(); }
  void Clear() { points.Clear(); }

  Geometry GetGeometry(const Camera& camera) override;
  void LateUpdate() override;

  /// How many seconds a point lasts.
  float time = 0.3f;
  float minVertexDistance = 0.01f;
  bool emitting = true;

 private:
  struct Point {
    Vec3 position;
    float age = 0;
  };

  List<Point> points;
};

}  // namespace pebblor
