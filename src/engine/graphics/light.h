#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pebblor {

enum class LightType { Directional, Point };

/// Lights the surfaces that use the lit shader. The oldest directional light is the sun, which shines along its forward
/// axis; a scene without one gets a soft one from above. The first few point lights add to it.
class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color{1, 0.95f, 0.86f, 1};
  float intensity = 1;
  /// How far a point light reaches. The sun casts shadows within this distance of its transform, so put it at the
  /// middle of what matters: the smaller the range, the finer the shadows.
  float range = 2;
  bool castsShadows = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pebblor
