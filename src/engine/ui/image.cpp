/*
 * Paints an image's rectangle each time `Paint` is called, from the sprite if there is one and
 * otherwise from the box shape. `color` times `tint` gives the paint, and nothing is drawn when
 * its alpha or the fill amount is 0. A shape goes to the painter as layers from back to front,
 * while a sprite is first cut into quads, plain, sliced or radial, which are sent in one call.
 * Rectangles have y pointing up and sprite coordinates have it pointing down, hence the flips.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/ui/painter.h"

namespace pebblor {
namespace {

constexpr Color kShadowColor{0.02f, 0.02f, 0.09f, 0.38f};
constexpr float kLipDarkening = 0.26f;
/// A shadow sits this share of its softness below its box.
constexpr float kShadowDrop = 0.3f;

/// Darkens towards a warm tone rather than towards grey.
Color Darkened(Color color, float amount) { return color * Color(1 - amount * 0.85f, 1 - amount, 1 - amount * 1.1f); }

// The smaller of the two ratios decides, so both sides fit: a 100x50 sprite in a 200x200 rectangle
// scales by 2 and lies centred at 200x100.
Rect FittedInside(const Rect& rect, Vec2 size) {
  const Vec2 half = size * std::min(rect.width / size.x, rect.height / size.y) / 2.0f;
  return Rect::FromMinMax(rect.Center() - half, rect.Center() + half);
}

void AppendSlices(std::vector<DrawVertex>& corners, const Sprite& sprite, const Rect& rect, Color color) {
  const Vec2 low{sprite.border.left, sprite.border.bottom};
  const Vec2 high{sprite.border.right, sprite.border.top};
  // Borders keep their size until they no longer fit, then shrink in proportion: 10 left and 10
  // right in a width of 10 are halved to 5 each, and the middle vanishes. The floor of 1 avoids
  // dividing by zero on an axis without borders.
  const Vec2 squeeze = glm::min(rect.Size() / glm::max(low + high, Vec2(1)), Vec2(1));
  const std::array<Vec2, 4> cuts{rect.Min(), rect.Min() + low * squeeze, rect.Max() - high * squeeze, rect.Max()};
  const std::array<Vec2, 4> shares{Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};
  const Rect uv = sprite.UvRect();
  const auto uvAt = [&](int x, int y) { return uv.Min() + uv.Size() * Vec2(shares[x].x, 1 - shares[y].y); };
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      Painter::AppendQuad(corners, Rect::FromMinMax({cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}),
                          Rect::FromMinMax(uvAt(x, y + 1), uvAt(x + 1, y)), color);
    }
  }
}

/// A fan of eighths, each a quad with two corners at the centre.
void AppendSector(std::vector<DrawVertex>& corners, const Rect& rect, const Rect& uv, float amount, Color color) {
  const auto vertexAt = [&](Vec2 offset) {
    return DrawVertex{rect.Center() + offset * rect.Size(), uv.Center() + Vec2(offset.x, -offset.y) * uv.Size(), color};
  };
  // Turn 0 points up and grows clockwise. Dividing by twice the larger component pushes the point
  // onto the rectangle's edge: an eighth of a turn gives (0.5, 0.5), exactly the corner. Steps of
  // an eighth therefore never cut a corner off.
  const auto edgeAt = [&](float turn) {
    const Vec2 direction{std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi)};
    return vertexAt(direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
  };
  constexpr float kEighth = 0.125f;
  for (float turn = 0; turn < amount; turn += kEighth) {
    corners.insert(corners.end(),
                   {vertexAt({0, 0}), edgeAt(turn), edgeAt(std::min(turn + kEighth, amount)), vertexAt({0, 0})});
  }
}

}  // namespace

// Written so that NaN fails the comparison and becomes 0.
void Image::SetFillAmount(float amount) { fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

void Image::Paint(Painter& painter, const Rect& rect) {
  const Color paint = color * tint;
  if (paint.a <= 0 || fillAmount <= 0) return;
  if (sprite) {
    PaintSprite(painter, rect, paint);
  } else if (shape) {
    PaintShape(painter, FilledPart(rect), paint);
  }
}

// The left and bottom edges stay put. Radial has no case of its own here, so a shape with that
// method fills from the left.
Rect Image::FilledPart(Rect rect) const {
  (fillMethod == FillMethod::Vertical ? rect.height : rect.width) *= fillAmount;
  return rect;
}

void Image::PaintShape(Painter& painter, const Rect& rect, Color paint) const {
  const BoxShape& box = *shape;
  if (box.frameWidth > 0) return painter.StrokeRounded(rect, box.radius, box.frameWidth, paint);

  if (box.shadow > 0) {
    const Color shadow = kShadowColor.WithAlpha(kShadowColor.a * paint.a);
    const Rect below{rect.x, rect.y - box.shadow * kShadowDrop, rect.width, rect.height};
    painter.FillRounded(below, box.radius, shadow, shadow, box.shadow);
  }
  // With a height of 40 and a lip of 6, edge and face are both 34 high and the face sits 6 higher,
  // so 6 of the edge show below it.
  if (box.lip > 0) {
    const Color edge = Darkened(paint, kLipDarkening + box.shade);
    painter.FillRounded({rect.x, rect.y, rect.width, rect.height - box.lip}, box.radius, edge, edge);
  }
  const Rect face{rect.x, rect.y + box.lip, rect.width, rect.height - box.lip};
  painter.FillRounded(face, box.radius, paint, Darkened(paint, box.shade), box.blur);
  if (box.rimWidth > 0) {
    painter.StrokeRounded(face, box.radius, box.rimWidth, box.rimColor.WithAlpha(box.rimColor.a * paint.a));
  }
}

void Image::PaintSprite(Painter& painter, Rect rect, Color paint) const {
  const SpriteBorder& border = sprite->border;
  if (preserveAspect) rect = FittedInside(rect, sprite->Size());
  Rect uv = sprite->UvRect();
  std::vector<DrawVertex> corners;
  if (fillMethod == FillMethod::Radial) {
    AppendSector(corners, rect, uv, fillAmount, paint);
  } else if (border.left + border.right + border.top + border.bottom > 0) {
    // The slices are laid out anew in the filled part rather than cut off, so a bar keeps both its
    // ends at any length.
    AppendSlices(corners, *sprite, FilledPart(rect), paint);
  } else {
    // The bottom of the sprite is at the largest y here. Filled vertically to 0.25, a range of 0
    // to 1 must become 0.75 to 1, so the shortened part is moved down to end there.
    const float bottom = uv.YMax();
    uv = FilledPart(uv);
    uv.y = bottom - uv.height;
    Painter::AppendQuad(corners, FilledPart(rect), uv, paint);
  }
  painter.DrawQuads(sprite->texture, DrawMode::Image, corners);
}

}  // namespace pebblor
