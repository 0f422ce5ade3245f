#pragma once

#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/framework/hud_screen.h"

namespace pebblor {

class Die;
class DieInfoOverlay;
class UiPanel;
class UiScreen;

/// A HUD screen that settles one question of the run on a panel. The player may look at the home screen in between,
/// and then finds the question as it was left.
class ChoiceScreen : public HudScreen {
 public:
  void Init() override;
  /// From Setup until the question is settled.
  bool IsAsking() const { return questionOpen; }
  void OnShown() override;
  /// The back inputs lead home, and every event goes on to the panel.
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

 protected:
  /// The panel that takes the input, if any.
  virtual Ref<UiPanel> InputPanel() const = 0;
  /// Shows the open question again, without drawing or resetting anything.
  virtual void Resume() = 0;

  /// Explains a die in the overlay; none closes it.
  void PreviewDie(Ref<Die> die);
  /// Ends the question, and closes the screen.
  void Settle();
  /// The same, and goes back to the hub if that is where the screen was opened from.
  void SettleAndReturn(Ref<UiScreen> returnScreen);

  /// The HUD's.
  Ref<DieInfoOverlay> infoOverlay;
  /// From `Setup` until the question is settled.
  bool questionOpen = false;
};

}  // namespace pebblor
