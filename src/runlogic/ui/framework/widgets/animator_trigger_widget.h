#pragma once

#include <string_view>

#include "engine/animation/animator.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

/// A panel whose animator is driven by two triggers.
class AnimatorTriggerWidget : public UiPanel {
 public:
  static constexpr std::string_view kFirstTrigger = "Appear";
  static constexpr std::string_view kSecondTrigger = "Continue";

  void Fire() { relay->animator->SetTrigger(kFirstTrigger); }
  void FireSecond() { relay->animator->SetTrigger(kSecondTrigger); }
  /// The callback runs when the animation reports its end.
  void Play(Callback<void()> callback) { relay->SetCallback(callback); }

  Ref<AnimatorCallbackRelay> relay;
};

}  // namespace pebblor
