#pragma once

#include "engine/scene/transform.h"

namespace pebblor {

class Material;
class MeshRenderer;

/// A pose of the trail's object, and when it was taken.
struct TrailPoint {
  explicit TrailPoint(const Transform& transform);
  float Age() const;

  Vec3 position;
  Quat rotation;
  float time;
};

/// Draws a ribbon through the recent poses of its object, as wide along its right axis as each point's age says.
class MeshTrail final : public Component {
 public:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  Ref<Material> material;
  float lifetime = 1;
  /// Once switched off, it stays off.
  bool emit = true;
  /// From a point's birth to its end; 1 if there are none.
  List<float> widths;
  float minVertexDistance = 0.1f;
  int maxPoints = 30;
  /// The ribbon's own object, from the start on.
  Ref<Transform> ribbon;

 private:
  void TakePose();
  void RebuildMesh();
  float WidthAt(float ageShare) const;

  /// Newest first.
  List<TrailPoint> points;
  Ref<MeshRenderer> renderer;
  bool stopped = false;
};

}  // namespace pebblor
