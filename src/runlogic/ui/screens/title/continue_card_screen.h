#pragma once

#include "runlogic/framework/ui_screen.h"

namespace pebblor {

class AnimatorTriggerWidget;

/// The title card. Any input that confirms sends it on its way.
class ContinueCardScreen final : public UiScreen {
 public:
  void Appear();
  /// The callback runs when the card has animated out.
  void SetOnFinished(Callback<void()> callback);
  void Hide() override;
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<AnimatorTriggerWidget> card;
};

}  // namespace pebblor
