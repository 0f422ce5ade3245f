#pragma once

#include "engine/ui/toggle.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/input_listener.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class GameObject;
class GamepadPrompt;
class KeywordTooltipStack;
class RelicOfferCard;
class SelectionGroup;
class UiButton;

/// The pop-up that explains the run's relics. While it is open it takes all input.
class RelicBarPanel : public UiPanel, public IInputListener {
 public:
  void Init();
  void Toggle();
  void Open();
  void Close();
  void HideSlots();
  bool IsOpen() const { return isOpen; }

  bool IsBlocking() const override { return true; }
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  List<Ref<RelicOfferCard>> cards;
  Ref<UiButton> closeButton;
  Ref<KeywordTooltipStack> tooltipStack;
  Ref<GamepadPrompt> prompt;
  /// Says, while the run holds no relic, why no card is on show.
  Ref<GameObject> emptyNote;

 private:
  void OnButton();
  void StopNavigating();

  Ref<SelectionGroup> selection;
  bool isOpen = false;
  /// The focus is on a card, so Cancel drops it rather than closing the bar.
  bool isNavigating = false;
};

}  // namespace pebblor
