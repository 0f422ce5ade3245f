/*
 * Gathers what shaders need to know of a view: ForCamera takes it from a camera and the active
 * lights, ForScreen from the screen size alone. The fourth components carry extra numbers: the
 * time in eye, the size of a shadow texel in sunDirection, the range in pointPosition. HasShadows
 * reads that texel size, so AddSun must leave it at zero when no shadows are to be drawn.
 */
#include "engine/backend/desktop/frame_uniforms.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/time.h"
#include "engine/graphics/active_list.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/screen.h"
#include "engine/scene/transform.h"

namespace pebblor {
namespace {

// Of unit length, as 0.36² + 0.8² + 0.48² = 1.
constexpr Vec3 kDefaultToSun{-0.36f, 0.8f, -0.48f};
constexpr Vec4 kDefaultSunColor{1, 0.95f, 0.86f, 0};

Vec4 Radiance(const Light& light) { return Vec4(light.color.r, light.color.g, light.color.b, 0) * light.intensity; }

void AddSun(FrameUniforms& frame, int shadowMapSize) {
  // The first directional light in the list is the sun; further ones have no effect.
  const Ref<Light> sun =
      ActiveList<Light>::All().Find([](Ref<Light> light) { return light->type == LightType::Directional; });
  frame.sunDirection = {sun ? -sun->GetTransform()->Forward() : kDefaultToSun, 0};
  frame.sunColor = sun ? Radiance(*sun) : kDefaultSunColor;
  if (!sun || !sun->castsShadows || sun->range <= 0 || shadowMapSize <= 0) return;
  const Ref<Transform> place = sun->GetTransform();
  frame.worldToShadow = Inverse(Trs(place->Position(), place->Rotation(), Vec3(sun->range)));
  // The map spans the range on both sides of the light, so a range of 20 on a map of 2048 gives 40
  // / 2048, about 0.02 world units a texel.
  frame.sunDirection.w = 2 * sun->range / static_cast<float>(shadowMapSize);
}

void AddPointLights(FrameUniforms& frame) {
  int count = 0;
  for (const Ref<Light> light : ActiveList<Light>::All()) {
    // Lights are taken in list order, not by distance; those after the fourth usable one are left
    // out.
    if (light->type != LightType::Point || light->range <= 0 || count == FrameUniforms::kPointLights) continue;
    frame.pointPosition[count] = {light->GetTransform()->Position(), light->range};
    frame.pointColor[count++] = Radiance(*light);
  }
}

}  // namespace

FrameUniforms FrameUniforms::ForCamera(const Camera& camera, int shadowMapSize) {
  FrameUniforms frame;
  const float slope = std::tan(camera.fieldOfView * kDegToRad / 2);
  frame.worldToClip = camera.ProjectionMatrix() * camera.ViewMatrix();
  // With a field of view of 90 degrees and an aspect of 2, the clip point (1, 1, 1) becomes (2, 1,
  // 1) before the camera's rotation.
  frame.clipToDirection = Trs(kZero, camera.GetTransform()->Rotation(), {slope * camera.Aspect(), slope, 1});
  frame.eye = {camera.GetTransform()->Position(), Time::UnscaledNow()};
  AddSun(frame, shadowMapSize);
  AddPointLights(frame);
  return frame;
}

FrameUniforms FrameUniforms::ForScreen() {
  FrameUniforms frame;
  frame.worldToClip = glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y);
  frame.eye.w = Time::UnscaledNow();
  return frame;
}

}  // namespace pebblor
