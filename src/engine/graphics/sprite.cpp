/*
 * Describes a picture as a texture and an optional part of it, working out sizes and texture
 * coordinates on demand.
 */
#include "engine/graphics/sprite.h"

namespace pebblor {

Sprite::Sprite(Ref<Texture> texture) : texture(texture) { name = texture->name; }

Sprite::Sprite(Ref<Texture> texture, Rect part) : Sprite(texture) { this->part = part; }

Ref<Sprite> Sprite::FromFile(const std::string& path) { return New<Sprite>(Texture::FromFile(path)); }

Ref<Sprite> Sprite::FromSvg(std::string name, std::string svg) {
  return New<Sprite>(Texture::FromSvg(std::move(name), std::move(svg)));
}

Rect Sprite::GetRect() const { return part ? *part : Rect::FromMinMax({0, 0}, {texture->Width(), texture->Height()}); }

Rect Sprite::UvRect() const {
  // The whole texture needs no size here, so this does not cause it to be loaded.
  if (!part) return {0, 0, 1, 1};
  const Vec2 whole(texture->Width(), texture->Height());
  // In a 256 by 128 texture, a part from (64, 0) to (128, 64) gives (0.25, 0) to (0.5, 0.5).
  return Rect::FromMinMax(part->Min() / whole, part->Max() / whole);
}

Vec2 Sprite::Size() const { return GetRect().Size(); }

}  // namespace pebblor
