#pragma once

#include <optional>

#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"

namespace pebblor {

/// A rounded rectangle, sharp at any size.
struct BoxShape {
  /// Anything beyond half the shorter side gives a pill or a disc.
  float radius = 0;
  /// Above 0, only a frame of this width is painted.
  float frameWidth = 0;
  /// A rim in a colour of its own.
  float rimWidth = 0;
  Color rimColor;
  /// How much darker the bottom is than the top, from 0 to 1.
  float shade = 0;
  /// The height of a darker edge along the bottom, which makes the shape look like a key.
  float lip = 0;
  /// How far a soft shadow spreads below.
  float shadow = 0;
  /// Blurs the shape itself into a glow.
  float blur = 0;
};

/// How an image shows a part of itself: from the left, from the bottom, or clockwise from the top (sprites only).
enum class FillMethod { Horizontal, Vertical, Radial };

/// Paints a sprite or, without one, a shape. A sprite with a border is drawn in nine slices.
class Image final : public Graphic {
 public:
  Image() { raycastTarget = true; }

  float FillAmount() const { return fillAmount; }
  /// Clamped to [0, 1].
  void SetFillAmount(float amount);

  void Paint(Painter& painter, const Rect& rect) override;

  Ref<Sprite> sprite;
  /// With neither a sprite nor a shape, nothing is painted.
  std::optional<BoxShape> shape = BoxShape{};
  /// Fits the sprite inside the rectangle instead of stretching it.
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::Horizontal;

 private:
  Rect FilledPart(Rect rect) const;
  void PaintShape(Painter& painter, const Rect& rect, Color paint) const;
  void PaintSprite(Painter& painter, Rect rect, Color paint) const;

  float fillAmount = 1;
};

}  // namespace pebblor
