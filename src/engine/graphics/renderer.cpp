/*
 * Keeps enabled renderers in the active list that drawing walks through, and hands out a private
 * copy of the first material on demand.
 */
#include "engine/graphics/renderer.h"

#include "engine/graphics/active_list.h"

namespace pebblor {

Ref<Material> Renderer::GetMaterial() {
  const Ref<Material> current = SharedMaterial();
  if (!current) return nullptr;
  // Repeated calls return the same copy, but a material set since then is cloned anew.
  if (current != ownMaterial) {
    ownMaterial = current->Clone();
    SetMaterial(ownMaterial);
  }
  return ownMaterial;
}

void Renderer::SetMaterial(Ref<Material> material) {
  if (sharedMaterials.IsEmpty()) {
    sharedMaterials.Add(material);
  } else {
    sharedMaterials[0] = material;
  }
}

Ref<Material> Renderer::SharedMaterial() const { return sharedMaterials.IsEmpty() ? nullptr : sharedMaterials[0]; }

void Renderer::OnEnable() { ActiveList<Renderer>::Add(this); }

void Renderer::OnDisable() { ActiveList<Renderer>::Remove(this); }

}  // namespace pebblor
