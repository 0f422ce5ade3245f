/*
 * Keeps line segments in the graphic's own space and paints them as thin quads. Draw and Paint
 * both drop what an earlier frame left, so a segment shows only when Paint runs after Draw within
 * one frame.
 */
#include "runlogic/devtools/tiles/tile_debug_lines.h"

#include "engine/core/time.h"
#include "engine/graphics/draw_list.h"
#include "engine/ui/painter.h"

namespace pebblor {

void TileDebugLines::ForgetOldFrames() const {
  if (frame == Time::FrameCount()) return;
  lines.clear();
  frame = Time::FrameCount();
}

void TileDebugLines::Draw(Vec3 from, Vec3 to, Color lineColor) {
  ForgetOldFrames();
  const Vec3 localFrom = GetTransform()->InverseTransformPoint(from);
  const Vec3 localTo = GetTransform()->InverseTransformPoint(to);
  lines.push_back({{localFrom.x, localFrom.y}, {localTo.x, localTo.y}, lineColor});
}

void TileDebugLines::Paint(Painter& painter, const Rect&) {
  ForgetOldFrames();
  std::vector<DrawVertex> corners;
  for (const Line& line : lines) {
    const Vec2 along = line.to - line.from;
    const float length = Length(along);
    if (length <= 0) continue;
    // Half of kWidth to each side: for along (3, 4) the factor is 2 / 2 / 5 = 0.2 and side is
    // (-0.8, 0.6), of length 1.
    const Vec2 side = Vec2{-along.y, along.x} * (kWidth / 2 / length);
    for (Vec2 corner : {line.from - side, line.to - side, line.to + side, line.from + side}) {
      corners.push_back({.position = corner, .uv = {0, 0}, .color = line.color * color});
    }
  }
  if (!corners.empty()) painter.DrawQuads(nullptr, DrawMode::Image, corners);
}

}  // namespace pebblor
