#pragma once

#include "engine/core/math.h"

namespace pebblor {

class Camera;

/// What every shader knows of the view and the lights. It is laid out as the Frame block of common.glsl, which
/// explains the fields.
struct FrameUniforms {
  static constexpr int kPointLights = 4;

  static FrameUniforms ForCamera(const Camera& camera, int shadowMapSize);
  /// World space is then pixels from the bottom left corner.
  static FrameUniforms ForScreen();

  bool HasShadows() const { return sunDirection.w > 0; }

  Mat4 worldToClip;
  Mat4 worldToShadow;
  Mat4 clipToDirection;
  Vec4 eye;
  Vec4 sunDirection;
  Vec4 sunColor;
  Vec4 pointPosition[kPointLights];
  Vec4 pointColor[kPointLights];
};

}  // namespace pebblor
