#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/graphics/texture.h"
#include "engine/scene/asset.h"

namespace pebblor {

/// The margins of a sprite, in pixels, that keep their size when the sprite is drawn in nine slices.
struct SpriteBorder {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

/// A texture, or a part of one, as images and sprite renderers show it.
class Sprite : public Asset {
 public:
  /// The whole texture, under the texture's name.
  explicit Sprite(Ref<Texture> texture);
  /// A part of the texture, in pixels from its top left corner.
  Sprite(Ref<Texture> texture, Rect part);

  static Ref<Sprite> FromFile(const std::string& path);
  static Ref<Sprite> FromSvg(std::string name, std::string svg);

  /// The sprite's place in its texture, in pixels from the top left corner.
  Rect GetRect() const;
  /// The same in texture coordinates.
  Rect UvRect() const;
  /// The width and height in pixels.
  Vec2 Size() const;

  Ref<Texture> texture;
  /// The point that a sprite renderer puts at its object's position; (0, 0) is the bottom left corner.
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  SpriteBorder border;

 private:
  std::optional<Rect> part;
};

}  // namespace pebblor
