#pragma once

#include "engine/scene/component.h"

namespace pebblor {

/// What the loading scene shows. The end of its transition lets the next scene in (SceneLoader::AllowActivation).
class TransitionOverlay : public Component {
 public:
  /// Whether the transition is the animator's, rather than the feedback player's.
  void SetUseAnimator(bool use) {}  // UNBUILT
  void PlayTransition() {}          // UNBUILT
};

}  // namespace pebblor
