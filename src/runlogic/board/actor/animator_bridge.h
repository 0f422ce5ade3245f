#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"

namespace pebblor {

class Animator;

/// The parameters and the state that a character's animator must have.
namespace body_animator {
inline constexpr const char* kThrowTrigger = "Throw";
inline constexpr const char* kLeftTrigger = "Left";
inline constexpr const char* kRightTrigger = "Right";
inline constexpr const char* kRollTrigger = "Roll";
inline constexpr const char* kExitTrigger = "Exit";
inline constexpr const char* kTapTrigger = "Tap";
inline constexpr const char* kVariation = "Variation";       ///< An int from 1 to 3 that picks the throw's clip.
inline constexpr const char* kReadyFlag = "Ready";           ///< The die fidgets: throwing it now would pay.
inline constexpr const char* kRollSpeed = "RollSpeed";       ///< Multiplies the speed of a roll on the spot.
inline constexpr const char* kFlourishTrigger = "Flourish";  ///< Played once the roll is over.
inline constexpr const char* kRollState = "Roll";
inline constexpr const char* kEmergeState = "Emerge";  ///< Brings back a body that has played its exit.
inline constexpr const char* kStompEvent = "Stomp";    ///< The named event at the height of the flourish.
}  // namespace body_animator

using AnimationEventHandler = Callback<void()>;

/// Sits beside a character's animator and turns the events and animated values of its clips into callbacks.
class AnimatorBridge : public Component {
 public:
  using ProgressCallback = Callback<void(float progress, float sideOffset, float tiltBlend)>;

  void Awake() override;
  void Update() override;

  void SetCallbacks(AnimationEventHandler oneShot, AnimationEventHandler cue2, AnimationEventHandler cue3,
                    AnimationEventHandler cue4, ProgressCallback onProgress);
  void SetOneShotCallback(AnimationEventHandler callback) { oneShotCallback = callback; }
  /// Replaces an earlier callback of that name.
  void RegisterNamedCallback(const std::string& name, AnimationEventHandler callback);
  void SetProgress(float value);
  void ResetAll();
  void ResetSideTriggers();

  /// The receivers of the clips' events. The end of the throw fires once for each time it was armed.
  void OnThrowEnded();
  void OnCue2() { cueCallback2(); }
  void OnCue3() { cueCallback3(); }
  void OnCue4() { cueCallback4(); }
  void OnNamedEvent(const std::string& name);

  Ref<Animator> animator;
  float progress = 0;    ///< How far along its path a throw is, from 0 to 1.
  float sideOffset = 0;  ///< How far it swerves.
  float tiltBlend = 0;   ///< How much the model turns to look where it is going.

 private:
  void ReportProgress() { progressCallback(progress, sideOffset, tiltBlend); }

  AnimationEventHandler oneShotCallback;
  OrderedMap<std::string, AnimationEventHandler> namedCallbacks;
  AnimationEventHandler cueCallback2;
  AnimationEventHandler cueCallback3;
  AnimationEventHandler cueCallback4;
  ProgressCallback progressCallback;
};

}  // namespace pebblor
