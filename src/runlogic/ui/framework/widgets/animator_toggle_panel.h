#pragma once

#include <string_view>

#include "engine/animation/animator.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

/// A panel that its animator opens and closes. The closing clip must end with the relay's OnAnimationFinished.
class AnimatorTogglePanel : public UiPanel {
 public:
  static constexpr std::string_view kOpenFlag = "Open";

  void Start() override {
    if (openOnStart) relay->animator->SetBool(kOpenFlag, true);
  }

  /// The callback runs when it has closed.
  void Close(Callback<void()> callback) {
    relay->SetCallback(callback);
    relay->animator->SetBool(kOpenFlag, false);
  }

  Ref<AnimatorCallbackRelay> relay;
  bool openOnStart = false;
};

}  // namespace pebblor
