#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/ui/graphic.h"

namespace pebblor {

/// Straight lines that the tile sandbox draws for one frame only, to show neighbours, regions and rows. A line asked
/// for in one frame is painted in that frame and gone in the next.
class TileDebugLines final : public Graphic {
 public:
  static constexpr float kWidth = 2;

  /// Between two points of the world.
  void Draw(Vec3 from, Vec3 to, Color lineColor);
  void Paint(Painter& painter, const Rect& rect) override;

 private:
  struct Line {
    Vec2 from;
    Vec2 to;
    Color color;
  };

  void ForgetOldFrames() const;

  mutable std::vector<Line> lines;
  mutable int frame = -1;
};

}  // namespace pebblor
