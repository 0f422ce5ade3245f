#pragma once

#include "engine/core/math.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

/// A panel that flies circles around a point, and drifts after the point when that moves.
class PositionFollower final : public UiPanel {
 public:
  void Update() override;

  void SetOrigin(Vec2 newOrigin);
  /// With `apply` it jumps there.
  void SetTarget(Vec3 position, bool apply);

  Vec3 offset{};  ///< The circle's centre in the parent's space: the target, less the origin.
  float elapsed = 0;
  float radius = 25;
  float speed = 2;  ///< Radians per second.
  Vec2 origin{};
  Vec3 target{};
};

}  // namespace pebblor
