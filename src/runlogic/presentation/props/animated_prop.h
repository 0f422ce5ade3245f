#pragma once

#include <string_view>

#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

class AnimatorCallbackRelay;

/// The guide of the first run, played like a puppet: it can carry the scene camera, plays numbered poses and two cues,
/// and says when it is back at rest.
class AnimatedProp final : public CachedBehaviour {
 public:
  /// The animator state of pose n is this text followed by n.
  static constexpr std::string_view kPoseStatePrefix = "Pose";
  static constexpr std::string_view kCueA = "Wave";
  static constexpr std::string_view kCueB = "Bow";
  static constexpr int kGreetingPose = 1;
  static constexpr int kFarewellPose = 3;

  /// Takes the scene camera onto the mount and greets.
  void MountCamera();
  void PlayStateThree() { PlayState(kFarewellPose); }
  void AttachCamera();
  /// Gives the camera back to its rig.
  static void ReleaseCamera();
  void PlayState(int pose);
  void PlayCueA();
  void PlayCueB();
  /// Runs the callback at once when the guide is at rest, else when it next comes to rest.
  void WhenIdle(Callback<void()> callback);
  static void AnnounceTutorialPhase();

  Ref<AnimatorCallbackRelay> relay;
  Ref<Transform> cameraMount;
};

}  // namespace pebblor
