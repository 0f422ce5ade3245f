/*
 * Shows a sprite as a quad whose four vertices are rewritten at each GetGeometry call, so changes
 * to its fields appear the next time it is drawn.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/meshes.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace pebblor {

SpriteRenderer::SpriteRenderer() { SetMaterial(Material::Unlit(Color::kWhite)); }

Ref<SpriteRenderer> SpriteRenderer::Create(std::string name, Ref<Transform> parent, Ref<Sprite> sprite, Vec2 size) {
  auto renderer = GameObject::Create(std::move(name), parent)->AddComponent<SpriteRenderer>();
  renderer->sprite = sprite;
  renderer->size = size;
  return renderer;
}

Geometry SpriteRenderer::GetGeometry(const Camera&) {
  // Geometry without a mesh is left out of the render queue.
  if (!sprite || color.a <= 0) return {};
  if (!quad) quad = meshes::Quad();
  // A sprite of 200 by 100 pixels at 100 per unit measures 2 by 1. A flip negates the extent,
  // which mirrors the quad about its pivot.
  const Vec2 extent = (size ? *size : sprite->Size() / sprite->pixelsPerUnit) * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
  const Rect uv = sprite->UvRect();
  std::vector<MeshVertex>& vertices = quad->EditVertices();
  for (int i = 0; i < 4; ++i) {
    const Vec2 corner(i % 2, i / 2);
    // Texture rows run from the top, so the bottom corners take the greater v.
    vertices[i] = {Vec3((corner - sprite->pivot) * extent, 0), kBack,
                   uv.Min() + Vec2(corner.x, 1 - corner.y) * uv.Size(), color};
  }
  return {quad, GetTransform()->LocalToWorld(), sprite->texture};
}

}  // namespace pebblor
