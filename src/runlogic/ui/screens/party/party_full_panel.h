#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/coroutine.h"
#include "engine/core/list.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/nav_direction.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/screens/party/die_slot_panel.h"

namespace pebblor {

class Animator;
class Die;
class GamepadPrompt;
class LocalizedLabel;
class PriceTag;
class UiButton;

/// A new die beside the full party. The player picks who is left behind or, with the right perk, buys one more place.
class PartyFullPanel : public UiPanel {
 public:
  static constexpr int kSeventhSlotPrice = 4;
  static constexpr int kEighthSlotPrice = 8;
  /// Each of these texts takes a die's name.
  static constexpr std::string_view kReleaseKey = "PartyRelease";
  static constexpr std::string_view kExchangeKey = "PartyExchange";
  static constexpr std::string_view kBuyKey = "PartyBuyPlace";

  void Init();
  /// `select` hears of no slot when the selection is dropped.
  void SetCallbacks(DieSlotClickHandler select, Callback<void(Ref<Die>)> confirm, Callback<void()> addSlot);
  void Show(Ref<Die> newDie);
  void ClearAll();
  void OnSlotClicked(Ref<DieSlotPanel> slot);
  /// Counts once for each `Show`.
  void Confirm();
  /// What the place on sale costs; 0 when there is none.
  int SlotPrice() const { return slotPrice; }
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<DieSlotPanel> newDieSlot;
  /// At least eight.
  List<Ref<DieSlotPanel>> partySlots;
  Ref<UiButton> confirmButton;
  Ref<GamepadPrompt> confirmPrompt;
  Ref<UiButton> addSlotButton;
  Ref<PriceTag> addSlotPrice;
  Ref<LocalizedLabel> actionLabel;
  Ref<LocalizedLabel> hintLabel;
  Ref<Animator> showAnimator;

 private:
  void OfferNextSlot(int partySize);
  void ShowSelection();
  void RefreshAction();
  void FocusGroup(Ref<SelectionGroup> group);
  NavigateOutHandler PassFocusOn(NavDirection direction);

  Ref<DieSlotPanel> selected;
  Ref<DieSlotPanel> saleSlot;
  int slotPrice = 0;
  DieSlotClickHandler onSelect;
  Callback<void(Ref<Die>)> onConfirm;
  Callback<void()> onAddSlot;
  Ref<SelectionGroup> newDieGroup;
  Ref<SelectionGroup> partyGroup;
  Ref<SelectionGroup> focusedGroup;
};

}  // namespace pebblor
