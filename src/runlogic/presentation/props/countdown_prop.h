#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Animator;
class ChallengeDefinition;
class TextLabel;

struct CountdownRequest {
  int seconds = 0;
  Callback<void()> onExpired;
};

/// The face of a countdown: the seconds left, in a colour.
class CountdownDisplay : public UiPanel {
 public:
  void ShowCount(int seconds, Color colour);

  Ref<TextLabel> label;
};

/// A clock beside the board that counts seconds down, and hurries as they run out. At zero it calls back, once the
/// action queue is idle.
class CountdownProp : public CachedBehaviour {
 public:
  static constexpr std::string_view kCountdownTag = "Countdown";
  static constexpr int kUrgentSeconds = 10;
  static constexpr float kHalfSpeed = 2;
  static constexpr float kUrgentSpeed = 4;
  static constexpr std::string_view kCountdownCalmSound = "CountdownCalm";
  static constexpr std::string_view kCountdownHalfSound = "CountdownHalf";
  static constexpr std::string_view kCountdownUrgentSound = "CountdownUrgent";
  static constexpr std::string_view kCountdownEndSound = "CountdownEnd";

  void Subscribe();
  void Unsubscribe();
  void StopAndDestroy();
  CoroutineHandle Begin(const CountdownRequest& newRequest);
  /// Stops every countdown, without calling any back.
  static int StopAll();
  void OnQueueIdle();
  void Refresh();
  void Expire();

  Ref<Animator> animator;
  Ref<CountdownDisplay> display;
  CountdownRequest request;
  int remaining = 0;
  bool expiredPending = false;

 private:
  void OnEncounterFinished(Ref<ChallengeDefinition>) { StopAll(); }
  FloatCoroutine Count();

  CoroutineHandle ticking;
};

}  // namespace pebblor
