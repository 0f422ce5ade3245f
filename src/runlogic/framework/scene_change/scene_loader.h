#pragma once

#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/framework/scene_change/scene_transition.h"

namespace pebblor {

class TransitionOverlay;

/// The loading scene's driver: gets the managers ready for the requested scene, loads it, and lets it in when the
/// overlay allows.
class SceneLoader final : public CachedBehaviour {
 public:
  void Start() override { BeginTransition(); }

  void BeginTransition();
  void BeginTransition(const SceneTransitionRequest& request);
  void AllowActivation() { allowActivation = true; }
  /// Clears what some die kinds keep from fight to fight.
  static void ResetRunStatics();

  Ref<TransitionOverlay> loadingOverlay;

 private:
  FloatCoroutine TransitionRoutine();
  FloatCoroutine PrepareRoutine();
  FloatCoroutine LoadRoutine();

  bool prepared = false;
  bool allowActivation = false;
  bool readyNotified = false;
};

}  // namespace pebblor
