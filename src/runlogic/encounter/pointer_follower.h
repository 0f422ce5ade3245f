#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"

namespace pebblor {

class Animator;
class AnimatorCallbackRelay;
class CameraRig;

/// An eye whose pupil drifts a little toward the pointer.
class PointerFollower final : public CachedBehaviour {
 public:
  static constexpr std::string_view kBlinkTrigger = "Blink";

  void Start() override { FindCamera(); }
  void Update() override;

  void FindCamera();
  /// Blinks.
  void PlayTrigger();

  Ref<Transform> pupil;
  Ref<Animator> figure;
  Ref<CameraRig> cameraRig;
  bool following = true;
  float maxOffset = 0.035f;
  float distanceScale = 40.0f;  ///< How much further away the pointer is than the pupil moves.
  float followRate = 5.0f;      ///< Per second.
  Vec2 direction{};
  Vec3 target{};
};

/// The figure beside the HUD's screens: two eyes that blink now and then, on a panel that slides open. Screens that
/// lie on the panel get their requests only once it has opened.
class PointerFollowerPair final : public CachedBehaviour {
 public:
  static constexpr std::string_view kOpenParameter = "Open";
  static constexpr std::string_view kExtendedParameter = "Extended";
  static constexpr std::string_view kOpenState = "Opened";

  void Start() override { StartLoop(); }

  CoroutineHandle StartLoop();
  /// Runs the callback at once if the panel is at rest, else when its animation ends.
  void SetAnimationEndCallback(Callback<void()> callback);
  void SetFirstFlag(bool open);
  void SetSecondFlag(bool extended);
  void TriggerBoth();

  Ref<PointerFollower> first;
  Ref<PointerFollower> second;
  Ref<AnimatorCallbackRelay> relay;
  /// Seconds between two blinks.
  float minInterval = 0.2f;
  float maxInterval = 3.0f;

 private:
  FloatCoroutine BlinkLoop();
};

}  // namespace pebblor
