#pragma once

#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace pebblor {

/// The screen effect that darkens the picture's corners.
inline constexpr char kVignetteFeature[] = "Vignette";

/// A screen effect, by name, and its switch.
struct RendererFeature {
  std::string name;
  bool active = true;
};

/// A set of screen effects that a camera can choose.
class RendererData : public Asset {
 public:
  bool IsActive(std::string_view feature) const;

  List<RendererFeature> features;
};

/// How well the world is drawn, and the sets of screen effects that cameras choose from.
class RenderPipeline : public Asset {
 public:
  /// The pipeline in use. Until one is set it is the standard one of the current quality level.
  static Ref<RenderPipeline> Current();
  static void SetCurrent(Ref<RenderPipeline> pipeline);
  /// The pipeline of quality level 0 (lowest), 1 or 2. All three share their renderers: number 0 has the vignette and
  /// number 1 has no effect.
  static Ref<RenderPipeline> Standard(int qualityLevel);
  static int QualityLevel();
  static void SetQualityLevel(int level);

  /// Samples a pixel; 1 switches anti-aliasing off.
  int antiAliasing = 4;
  /// 0 switches shadows off.
  int shadowMapSize = 2048;
  List<Ref<RendererData>> renderers;
};

/// Blurs what lies behind a distance from the camera.
class DepthOfField : public Object {
 public:
  bool active = false;
  float focusDistance = 3;
  /// The blur fades away as the focus moves out to this distance.
  float sharpDistance = 3;
};

/// The scene's own picture effects. The oldest one that is active and enabled is applied.
class PostProcessVolume : public Component {
 public:
  /// None when the scene has no use for it.
  Ref<DepthOfField> depthOfField;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pebblor
