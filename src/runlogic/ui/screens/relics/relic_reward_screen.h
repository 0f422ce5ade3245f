#pragma once

#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/ui_screen.h"
#include "runlogic/ui/framework/hud_screen.h"

namespace pebblor {

class RelicDefinition;
class RelicSwapPanel;

/// A relic for which the run has no room, and the screen on which it was taken.
class RelicRewardRequest : public ScreenRequest {
 public:
  RelicRewardRequest(Ref<RelicDefinition> newRelic, Ref<UiScreen> returnScreen)
      : newRelic(newRelic), returnScreen(returnScreen) {}

  Ref<RelicDefinition> newRelic;
  Ref<UiScreen> returnScreen;
};

/// Lets the player give up a held relic for a new one, or leave the new one.
class RelicRewardScreen : public HudScreen {
 public:
  void Init() override;
  void Setup(Ref<ScreenRequest> newRequest) override;
  /// Back from the home screen, the open question is shown again.
  void OnShown() override;
  void Hide() override;
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<RelicSwapPanel> panel;

 private:
  void OnRelicChosen(Ref<RelicDefinition> relic);
  void Finish();

  /// Empty once it is answered.
  Ref<RelicRewardRequest> request;
};

}  // namespace pebblor
