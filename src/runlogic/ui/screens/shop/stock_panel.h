#pragma once

#include <string_view>

#include "engine/core/coroutine.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/nav_direction.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/screens/draft/focus_sharing_panel.h"

namespace pebblor {

class Animator;
class Component;
class ConsumableBar;
class ConsumableOfferRow;
class ConsumableOfferSlot;
class DieChoiceRequest;
class GamepadPrompt;
class GearOfferRow;
class GearOfferSlot;
class KeywordTooltipStack;
class LocalizedLabel;
class ShopSlot;
class UiButton;

/// The shop: a row of gear, of which the player may buy one, and a row of consumables. The offers can be drawn again
/// once, for nothing, until the player has tried to buy a gear.
class StockPanel : public FocusSharingPanel {
 public:
  static constexpr std::string_view kPurchaseTrigger = "Purchase";
  /// The shop's line under its name, and what it says once gear is bought: the gear reaches the party only as the
  /// shop is left, and nothing else shows it meanwhile.
  static constexpr std::string_view kHelpKey = "ShopHelp";
  static constexpr std::string_view kGearBoughtKey = "ShopGearBought";
  /// What it says once the potions' pocket is full, with gear bought or not: the offers left greyed say no more.
  static constexpr std::string_view kPocketFullKey = "ShopPocketFull";
  static constexpr std::string_view kGearBoughtPocketFullKey = "ShopGearBoughtPocketFull";

  void Init();
  void Show(Ref<DieChoiceRequest> shown, bool afterReroll);
  /// Buying and leaving work only in between these two.
  void Activate() { active = true; }
  void Deactivate() { active = false; }
  /// Tells the tutorials that the shop is on show.
  void RaiseVisited();

  void Buy(Ref<ShopSlot> slot);
  void BuyGear(Ref<GearOfferSlot> slot);
  void BuyConsumable(Ref<ConsumableOfferSlot> slot);
  void Reroll();
  void LockReroll();
  void Leave();
  void RefreshPrices();
  void UpdateConsumableAvailability();

  void FocusGearSlot(Ref<ShopSlot> slot);
  void FocusConsumableSlot(Ref<ShopSlot> slot);
  void FocusConsumables();
  /// The focus comes from below, so it lands on the lower row.
  void Focus() override { FocusConsumables(); }
  void Unfocus() override;
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<GearOfferRow> gearRow;
  Ref<ConsumableOfferRow> consumableRow;
  Ref<ConsumableBar> consumableBar;
  Ref<KeywordTooltipStack> tooltips;
  Ref<UiButton> leaveButton;
  Ref<GamepadPrompt> leavePrompt;
  Ref<UiButton> rerollButton;
  Ref<GamepadPrompt> rerollPrompt;
  Ref<Component> rerollBadge;
  Ref<Animator> purchaseAnimator;
  Ref<Animator> showAnimator;
  Ref<LocalizedLabel> helpLabel;
  /// Hears when the focus leaves the lower row downwards.
  NavigateOutHandler onNavigateOut;

 private:
  void SetRerollOpen(bool open);
  /// The line under the shop's name says why the offers left greyed cannot be bought.
  void ShowHelp();
  void FocusGroup(Ref<SelectionGroup> group);
  void FocusFirstOffer();
  void OnGearRowLeft(Ref<SelectionGroup> group, NavDirection direction);
  void OnConsumableRowLeft(Ref<SelectionGroup> group, NavDirection direction);

  Ref<DieChoiceRequest> request;
  Ref<SelectionGroup> focusedGroup;
  int gearBought = 0;
  int consumablesBought = 0;
  bool active = false;
  bool rerolled = false;
};

}  // namespace pebblor
