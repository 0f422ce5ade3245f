/*
 * Puts a mesh and its material on a new child object, and pairs that mesh with the transform's
 * current matrix whenever its geometry is asked for.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace pebblor {

Ref<MeshRenderer> MeshRenderer::Create(std::string name, Ref<Transform> parent, Ref<Mesh> mesh, Ref<Material> material,
                                       Vec3 localPosition) {
  auto renderer = GameObject::Create(std::move(name), parent)->AddComponent<MeshRenderer>();
  renderer->mesh = mesh;
  renderer->SetMaterial(material);
  renderer->GetTransform()->SetLocalPosition(localPosition);
  return renderer;
}

// The camera plays no part here, unlike for particles, which turn towards it.
Geometry MeshRenderer::GetGeometry(const Camera&) { return {mesh, GetTransform()->LocalToWorld(), nullptr}; }

}  // namespace pebblor
