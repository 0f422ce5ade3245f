#pragma once

#include <optional>
#include <string>

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace pebblor {

class Transform;

/// Draws a sprite in its transform's XY plane, unlit and blended unless it is given another material.
class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer();

  /// Makes a child object that shows a sprite at a size in local units.
  static Ref<SpriteRenderer> Create(std::string name, Ref<Transform> parent, Ref<Sprite> sprite, Vec2 size);

  Geometry GetGeometry(const Camera& camera) override;

  Ref<Sprite> sprite;
  Color color{1, 1, 1, 1};
  /// The size in local units. Without one, the sprite's pixels per unit decide.
  std::optional<Vec2> size;
  bool flipX = false;
  bool flipY = false;

 private:
  Ref<Mesh> quad;
};

}  // namespace pebblor
