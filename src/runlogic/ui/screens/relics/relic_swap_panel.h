#pragma once

#include <string_view>

#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/nav_direction.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Animator;
class GamepadPrompt;
class KeywordTooltipStack;
class LocalizedLabel;
class RelicDefinition;
class RelicOfferCard;
class SelectionGroup;
class UiButton;

/// Asks which relic to go without when there is one too many: the one on offer, or one that the run holds.
class RelicSwapPanel : public UiPanel {
 public:
  static constexpr std::string_view kDeclineKey = "RelicLeaveNamed";
  static constexpr std::string_view kReplaceKey = "RelicGiveUpNamed";

  void Init();
  void SetChosenHandler(Callback<void(Ref<RelicDefinition>)> handler) { chosenHandler = handler; }
  void Open(Ref<RelicDefinition> offered);
  /// Chooses the card or, if it is the chosen one, nothing.
  void OnSlotSelected(Ref<RelicOfferCard> slot);
  void Confirm();
  /// Veils every card but the chosen one, or lifts every veil.
  void SetOverlays(bool shown);
  void BindTooltips();
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<RelicOfferCard> offeredSlot;
  List<Ref<RelicOfferCard>> ownedSlots;
  Ref<UiButton> confirmButton;
  Ref<GamepadPrompt> prompt;
  Ref<LocalizedLabel> promptLabel;
  Ref<Animator> animator;
  Ref<KeywordTooltipStack> tooltipStack;

 private:
  List<Ref<RelicOfferCard>> AllSlots() const;
  void SetChoice(Ref<RelicOfferCard> slot);
  void SetPrompt(Ref<RelicDefinition> relic);
  void MoveFocusTo(Ref<SelectionGroup> group);
  void OnNewGroupOut(Ref<SelectionGroup>, NavDirection direction);
  void OnOwnedGroupOut(Ref<SelectionGroup>, NavDirection direction);

  Ref<RelicOfferCard> selected;
  Callback<void(Ref<RelicDefinition>)> chosenHandler;
  Ref<SelectionGroup> offeredGroup;
  Ref<SelectionGroup> ownedGroup;
  Ref<SelectionGroup> activeGroup;
};

}  // namespace pebblor
