#pragma once

#include <string_view>

#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

class Animator;

/// Runs one callback when an animator's clip has finished. Every clip that it may wait for must end with
/// OnAnimationFinished.
class AnimatorCallbackRelay final : public CachedBehaviour {
 public:
  static constexpr std::string_view kIdleState = "Idle";

  /// Replaces the pending callback. With checkNow it runs at once if the animator is idle or in the named state.
  void SetCallback(Callback<void()> callback, bool checkNow = false, std::string_view stateName = {});
  /// Runs the pending callback once. One that it sets while it runs is kept for the next clip.
  void OnAnimationFinished();
  void ClearCallback() { pending = nullptr; }

  Ref<Animator> animator;

 private:
  Callback<void()> pending;
};

}  // namespace pebblor
