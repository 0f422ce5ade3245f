#pragma once

#include "engine/animation/tweens.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace pebblor {

/// A short flourish that a scene composes from tweens and callbacks, and that the game only plays, stops or resets.
class FeedbackPlayer : public Component {
 public:
  /// How often it plays again after the first time, or Tween::kForever.
  int repeats = 0;
  bool unscaledTime = false;
  bool playOnEnable = false;
  /// Raised when it has played to its end, but not when it is stopped.
  Event<void()> completed;

  /// Each step starts so many seconds after Play. The tween is made afresh for each play. A call without delay is made
  /// within Play.
  void AddTween(Callback<Ref<Tween>()> make, float delay = 0);
  void AddCall(Callback<void()> call, float delay = 0);
  void AddPunchScale(Ref<Transform> target, float amount, float duration = 0.3f, float delay = 0);
  void AddPunchRotation(Ref<Transform> target, float degrees, float duration = 0.3f, float delay = 0);
  /// Something for Reset to do.
  void AddReset(Callback<void()> restore);

  /// Starts over if it is playing.
  void Play();
  /// Sends the tweens to their ends, where punches are at rest, and skips the calls still to come.
  void Stop();
  /// Stops, and restores what the scene asked for.
  void Reset();
  bool IsPlaying() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Step {
    float delay = 0;
    Callback<Ref<Tween>()> make;
    Callback<void()> call;
  };

  void PlayOnce();
  void OnPlayedOnce();

  List<Step> steps;
  List<Callback<void()>> restores;
  Ref<Sequence> sequence;
  int repeatsLeft = 0;
};

}  // namespace pebblor
