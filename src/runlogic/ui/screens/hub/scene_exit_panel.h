#pragma once

#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/input_listener.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class GamepadPrompt;
class UiButton;

/// A lone button that leaves the scene for the title. While it is open it takes all input.
class SceneExitPanel : public UiPanel, public IInputListener {
 public:
  void Open();
  void Leave();
  void Hide() { SetActiveIfChanged(false); }

  bool IsBlocking() const override { return true; }
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<UiButton> exitButton;
  Ref<GamepadPrompt> exitPrompt;
};

void GoToTitleScene();

}  // namespace pebblor
