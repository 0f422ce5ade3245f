#pragma once

#include <optional>
#include <span>

#include "engine/graphics/draw_list.h"

namespace pebblor {

class Sprite;

/// Takes points of an element to the plane of its canvas.
struct Affine {
  Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
  Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  /// The way back; none when the element has been scaled to nothing.
  std::optional<Vec2> Invert(Vec2 point) const;
  /// The upright rectangle around a transformed one.
  Rect BoundsOf(const Rect& rect) const;
  /// First `inner`, then this.
  Affine operator*(const Affine& inner) const;

  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};
};

/// What an element inherits from its ancestors.
struct Placement {
  Affine toCanvas;
  float alpha = 1;
  std::optional<Rect> clip;
};

/// Draws in one element's own coordinates.
class Painter {
 public:
  Painter(DrawList& list, const Placement& placement, Ref<Material> material)
      : list(list), placement(placement), material(material) {}

  /// A rounded rectangle, shaded from top to bottom. Its edge fades over `softness`, or over one pixel if that is more.
  void FillRounded(const Rect& rect, float radius, Color top, Color bottom, float softness = 0);
  /// A band just inside the edge of a rounded rectangle.
  void StrokeRounded(const Rect& rect, float radius, float width, Color color);
  /// The whole of a sprite.
  void DrawSprite(const Sprite& sprite, const Rect& rect, Color color);
  /// Quads of four vertices each, in order round the edge. The vertices are transformed in place.
  void DrawQuads(Ref<Texture> texture, DrawMode mode, std::span<DrawVertex> corners);

  /// Adds the corners of a rectangle that shows the part `uv` of a texture.
  static void AppendQuad(std::vector<DrawVertex>& corners, const Rect& rect, const Rect& uv, Color color);

 private:
  /// One outline of a rounded rectangle, `inset` inside its edge.
  struct Contour {
    float inset;
    float alpha;
  };

  void DrawContours(const Rect& rect, float radius, std::span<const Contour> contours, Color top, Color bottom,
                    bool solid);
  void Place(std::span<DrawVertex> vertices) const;
  float PixelSize() const;

  DrawList& list;
  const Placement& placement;
  Ref<Material> material;
};

}  // namespace pebblor
