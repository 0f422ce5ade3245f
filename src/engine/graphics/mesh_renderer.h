#pragma once

#include <string>

#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"

namespace pebblor {

class Transform;

/// Draws a mesh at its transform.
class MeshRenderer : public Renderer {
 public:
  /// Makes a child object that shows a mesh.
  static Ref<MeshRenderer> Create(std::string name, Ref<Transform> parent, Ref<Mesh> mesh, Ref<Material> material,
                                  Vec3 localPosition = {});

  Geometry GetGeometry(const Camera& camera) override;

  Ref<Mesh> mesh;
};

}  // namespace pebblor
