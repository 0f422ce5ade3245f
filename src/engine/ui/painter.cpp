/*
 * Turns rounded rectangles, bands and sprites into vertices in an element's own coordinates and
 * adds them to a draw list. Fills and bands both become a series of contours, which DrawContours
 * joins into strips whose alpha makes the soft edges. Place comes last, so shading and texture
 * coordinates are worked out before the element's transform and inherited alpha are applied. The
 * painter holds the draw list and the placement by reference, so both must outlive it.
 */
#include "engine/ui/painter.h"

#include <array>

#include "engine/graphics/sprite.h"

namespace pebblor {
namespace {

constexpr int kMostCornerSteps = 12;
constexpr float kSmallestArea = 1e-12f;

// Positive when b lies anticlockwise from a, and 0 when the two are parallel.
float Determinant(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The directions round a quarter of a circle, anticlockwise from the right.
const std::vector<Vec2>& QuarterTurn(int steps) {
  // Built once, on the first call. Both ends are included, so 2 steps give three directions, at 0,
  // 45 and 90 degrees. The entry for 0 steps stays empty.
  static const auto turns = [] {
    std::array<std::vector<Vec2>, kMostCornerSteps + 1> bySteps;
    for (int count = 1; count <= kMostCornerSteps; ++count) {
      for (int step = 0; step <= count; ++step) {
        const float angle = static_cast<float>(step) / static_cast<float>(count) * kPi / 2;
        bySteps[count].emplace_back(std::cos(angle), std::sin(angle));
      }
    }
    return bySteps;
  }();
  return turns[steps];
}

/// Adds the points of a rounded rectangle, anticlockwise from its right side.
void AppendOutline(std::vector<DrawVertex>& vertices, const Rect& rect, float radius, int cornerSteps) {
  constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
  // How far the centres of the corner arcs lie from the middle of the rectangle.
  const Vec2 reach = glm::max(rect.Size() / 2.0f - radius, Vec2(0));
  Affine arc{{radius, 0}, {0, radius}};
  for (const Vec2& corner : kCorners) {
    arc.origin = rect.Center() + corner * reach;
    // Each corner adds `cornerSteps` + 1 points even at radius 0, where they coincide.
    // DrawContours relies on equal counts to join one contour to the next.
    for (const Vec2& direction : QuarterTurn(cornerSteps)) vertices.push_back({.position = arc.Apply(direction)});
    // Turns the arc a quarter anticlockwise for the next corner.
    arc = {arc.yAxis, -arc.xAxis};
  }
}

}  // namespace

std::optional<Vec2> Affine::Invert(Vec2 point) const {
  const float area = Determinant(xAxis, yAxis);
  if (std::abs(area) < kSmallestArea) return std::nullopt;
  // Cramer's rule. With axes (2, 0) and (0, 4) and the origin at (10, 10), the point (14, 18)
  // gives (16, 16) / 8 = (2, 2).
  return Vec2(Determinant(point - origin, yAxis), Determinant(xAxis, point - origin)) / area;
}

Rect Affine::BoundsOf(const Rect& rect) const {
  const Vec2 center = Apply(rect.Center());
  // Half the extent on each canvas axis. The absolute values add up to the farthest corner,
  // whichever way the element is turned: a unit square at 45 degrees gets bounds about 1.41 wide.
  const Vec2 reach = (glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height)) / 2.0f;
  return Rect::FromMinMax(center - reach, center + reach);
}

Affine Affine::operator*(const Affine& inner) const {
  // The axes are directions and leave out the outer origin; the inner origin is a point and takes
  // it in.
  return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
}

// The length of one canvas unit in the element, judged by its y axis: 0.5 at a scale of 2. The
// lower bound avoids a division by zero for an element scaled to nothing.
float Painter::PixelSize() const { return 1 / std::max(Length(placement.toCanvas.yAxis), 0.01f); }

void Painter::FillRounded(const Rect& rect, float radius, Color top, Color bottom, float softness) {
  if (radius <= 0 && softness <= 0) {
    // Square shapes keep a hard edge, so that a backdrop covers the outermost pixels too.
    DrawContours(rect, 0, std::array{Contour{0, 1}}, top, bottom, true);
  } else if (softness > PixelSize()) {
    const float reach = softness / 2;
    // The fade is centred on the edge, slow at its ends and steep in the middle. A softness of 10
    // puts contours at -5, -2, 2 and 5.
    const std::array<Contour, 4> eased{{{-reach, 0}, {-reach * 0.4f, 0.18f}, {reach * 0.4f, 0.82f}, {reach, 1}}};
    DrawContours(rect, std::max(radius, reach), eased, top, bottom, true);
  } else {
    const float fade = PixelSize() / 2;
    DrawContours(rect, radius, std::array<Contour, 2>{{{-fade, 0}, {fade, 1}}}, top, bottom, true);
  }
}

void Painter::StrokeRounded(const Rect& rect, float radius, float width, Color color) {
  // Limited by the width so that the contours of a thin band stay in order: at width 0.5 and pixel
  // size 1 they lie at -0.25, 0.25, 0.25 and 0.75.
  const float fade = std::min(PixelSize(), width) / 2;
  const std::array<Contour, 4> band{{{-fade, 0}, {fade, 1}, {width - fade, 1}, {width + fade, 0}}};
  DrawContours(rect, radius, band, color, color, false);
}

void Painter::DrawContours(const Rect& rect, float radius, std::span<const Contour> contours, Color top, Color bottom,
                           bool solid) {
  // The sizes are also divided by below.
  if (rect.width <= 0 || rect.height <= 0) return;
  const float halfShortSide = std::min(rect.width, rect.height) / 2;
  radius = std::min(radius, halfShortSide);
  // Steps grow with the root of the radius in pixels: 16 pixels take 6 and 64 take 12, the most
  // there are.
  const int cornerSteps = Clamp(CeilToInt(1.5f * std::sqrt(radius / PixelSize())), 1, kMostCornerSteps);
  const auto perContour = static_cast<std::uint32_t>(4 * (cornerSteps + 1));

  std::vector<DrawVertex> vertices;
  std::vector<std::uint32_t> indices;
  vertices.reserve(contours.size() * perContour);
  indices.reserve(contours.size() * perContour * 6);
  for (const Contour& contour : contours) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // A deeper inset would turn the outline inside out.
    const float inset = std::min(contour.inset, halfShortSide);
    AppendOutline(vertices, Rect::FromMinMax(rect.Min() + inset, rect.Max() - inset), std::max(radius - inset, 0.0f),
                  cornerSteps);
    for (std::uint32_t i = first; i < first + perContour; ++i) {
      // Measured against the rectangle itself, so contours outside its edge go slightly beyond 0
      // to 1.
      const Vec2 share = (vertices[i].position - rect.Min()) / rect.Size();
      vertices[i].uv = {share.x, 1 - share.y};
      vertices[i].color = Lerp(bottom, top, share.y);
      vertices[i].color.a *= contour.alpha;
      const std::uint32_t next = first + (i + 1) % perContour;
      // Two triangles join each side to the same side of the contour before; the first contour has
      // none before it.
      if (first > 0) indices.insert(indices.end(), {i, next, next - perContour, i, next - perContour, i - perContour});
    }
  }
  const auto innermost = static_cast<std::uint32_t>(vertices.size()) - perContour;
  for (std::uint32_t i = 2; solid && i < perContour; ++i) {
    // A fan from one point fills the inside, which works because the outline is convex.
    indices.insert(indices.end(), {innermost, innermost + i - 1, innermost + i});
  }
  Place(vertices);
  list.Add({.clip = placement.clip, .material = material}, vertices, indices);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color) {
  std::vector<DrawVertex> corners;
  AppendQuad(corners, rect, sprite.UvRect(), color);
  DrawQuads(sprite.texture, DrawMode::Image, corners);
}

void Painter::DrawQuads(Ref<Texture> texture, DrawMode mode, std::span<DrawVertex> corners) {
  if (corners.empty()) return;
  // Changes the caller's vertices, so drawing the same ones again would transform them twice.
  Place(corners);
  list.AddQuads({texture, mode, placement.clip, material}, corners);
}

void Painter::AppendQuad(std::vector<DrawVertex>& corners, const Rect& rect, const Rect& uv, Color color) {
  // Texture coordinates run from the top.
  corners.push_back({{rect.x, rect.y}, {uv.x, uv.YMax()}, color});
  corners.push_back({{rect.x, rect.YMax()}, {uv.x, uv.y}, color});
  corners.push_back({{rect.XMax(), rect.YMax()}, {uv.XMax(), uv.y}, color});
  corners.push_back({{rect.XMax(), rect.y}, {uv.XMax(), uv.YMax()}, color});
}

void Painter::Place(std::span<DrawVertex> vertices) const {
  for (DrawVertex& vertex : vertices) {
    vertex.position = placement.toCanvas.Apply(vertex.position);
    vertex.color.a *= placement.alpha;
  }
}

}  // namespace pebblor
