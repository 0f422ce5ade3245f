#pragma once

#include <string_view>

#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/movement/movable_object.h"

namespace pebblor {

class Animator;
class Camera;
class DepthOfField;
class PostProcessVolume;
class Skybox;

/// How far the background goes out of focus.
enum class PostEffectPreset {
  /// Ends the blur.
  Clear = 0,
  SlowBlur = 1,
  LightBlur = 2,
  Blur = 3,
  FaintBlur = 4,
  HeavyBlur = 5,
};

/// Carries the camera of a game scene. It keeps the picture at 16:9, varies the sky, shakes, and blurs the background.
class CameraRig : public MovableObject {
 public:
  /// The animator's bool, which is set while a character is being spoken to.
  static constexpr std::string_view kCloseUpParameter = "CloseUp";

  void Start() override;
  void Update() override;

  /// Fits the viewport to the screen, if that has changed its size.
  void UpdateViewport();
  /// Takes over the player's field of view, and gives the rig a sky of its own.
  void ApplySettings();
  void RandomizeSkybox();
  float GetFieldOfView() const;
  void SetFieldOfView(float degrees);
  void SetAnimatorFlag(bool flag);
  /// Earlier presets are left to run out.
  void PlayPostEffect(PostEffectPreset preset);
  /// Replaces a running shake. With screen shake switched off it only puts the camera to rest.
  void Shake(float duration, float magnitude);
  void StopShake();

  /// Optional.
  Ref<Skybox> skybox;
  Ref<Camera> camera;
  bool applySettingsFieldOfView = true;
  /// Optional.
  Ref<PostProcessVolume> volume;
  /// The child whose local pose is the shake's offset.
  Ref<Transform> shakeTransform;
  Ref<Animator> animator;

 private:
  FloatCoroutine ShakeRoutine(float duration, float magnitude);
  void ResetShakeTransform();

  Ref<DepthOfField> depthOfField;
  CoroutineHandle shakeHandle;
  int lastScreenWidth = 0;
  int lastScreenHeight = 0;
};

}  // namespace pebblor
