#pragma once

#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace pebblor {

class Camera;
class Mesh;
class Texture;

/// What a renderer shows in one frame.
struct Geometry {
  Ref<Mesh> mesh;
  Mat4 toWorld;
  /// Takes the place of the material's main texture.
  Ref<Texture> texture;
};

/// The base of everything that is drawn in the world, which happens while it is active and enabled. Sub-mesh i is drawn
/// with material i; materials beyond the last sub-mesh draw that one again.
class Renderer : public Component {
 public:
  /// The first material as this renderer's own copy, made at the first call, so that changing it changes no other.
  Ref<Material> GetMaterial();
  /// Sets the first material, which stays shared until GetMaterial is called.
  void SetMaterial(Ref<Material> material);
  Ref<Material> SharedMaterial() const;

  /// Asked only when the frame is really drawn.
  virtual Geometry GetGeometry(const Camera& camera) = 0;

  List<Ref<Material>> sharedMaterials;
  /// Only opaque materials cast shadows.
  bool castsShadows = true;
  bool receivesShadows = true;
  /// Among blended things of one queue, a greater order is drawn later, whatever the distance.
  int sortingOrder = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Material> ownMaterial;
};

}  // namespace pebblor
