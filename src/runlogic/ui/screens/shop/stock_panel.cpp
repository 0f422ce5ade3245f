/*
 * Runs the shop screen: it fills the gear and consumable rows from a request, sells from them,
 * allows a reroll, and moves the run on when the player leaves. Init wires the rows, buttons and
 * tooltips and has to precede Show. A click in either row ends in Buy, which sorts it by category;
 * after a purchase the prices and help text are refreshed, because coins and pocket space may have
 * changed. For pad play the panel tracks one focused selection group and moves the focus between
 * the rows as their edges are left.
 */
#include "runlogic/ui/screens/shop/stock_panel.h"

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/hud_screen_id.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/draft/die_choice_request.h"
#include "runlogic/ui/screens/shop/consumable_bar.h"
#include "runlogic/ui/screens/shop/offer_rows.h"
#include "runlogic/ui/screens/shop/offer_slots.h"
#include "runlogic/ui/screens/shop/shop_slot.h"

namespace pebblor {

void StockPanel::Init() {
  gearRow->Init();
  gearRow->onBuy = {this, &StockPanel::Buy};
  gearRow->SetNavigateOut({this, &StockPanel::OnGearRowLeft});
  consumableRow->Init();
  consumableRow->onSlotClicked = {this, &StockPanel::Buy};
  consumableRow->SetNavigateOutHandler({this, &StockPanel::OnConsumableRowLeft});
  consumableBar->Init();

  leaveButton->SetClickHandler({this, &StockPanel::Leave});
  tooltips->Init();
  purchaseAnimator->ResetTrigger(kPurchaseTrigger);
  gearRow->BindKeywordLists(tooltips->TooltipHandler(), tooltips->ChangedHandler());
  consumableRow->SetTooltipHandlers(tooltips->TooltipHandler(), tooltips->ChangedHandler());

  leavePrompt->SetAction(InputActionId::Confirm);
  rerollButton->SetClickHandler({this, &StockPanel::Reroll});
  rerollButton->AddClickHandler([] { PlayEffect(sounds::kPurchase); });
  rerollPrompt->SetAction(InputActionId::Alternate);
  rerollButton->SetActiveIfChanged(GameManager::Instance()->features.shopReroll);
}

void StockPanel::Show(Ref<DieChoiceRequest> shown, bool afterReroll) {
  focusedGroup = nullptr;
  gearBought = 0;
  ShowHelp();
  consumablesBought = 0;
  tooltips->Refresh();
  gearRow->SetActiveIfChanged(true);
  gearRow->ResetSlots();
  consumableRow->SetActiveIfChanged(true);
  consumableBar->Refresh();
  request = shown;
  // A reroll has closed itself before it calls Show, and opening it again here would allow reroll
  // after reroll.
  if (!afterReroll) SetRerollOpen(true);
  if (!request) return;

  // Named gear is shown as it is; an empty list asks for a draw. Consumables are decided
  // separately, so a request may fix one row and leave the other to a draw.
  request->gear.IsEmpty() ? gearRow->ShowDraw(request) : gearRow->ShowGiven(request);
  request->consumables.IsEmpty() ? consumableRow->ShowDrawn(request) : consumableRow->ShowGiven(request);
  RefreshPrices();
  // Has to follow the filling of the row, since slots without a consumable are skipped.
  UpdateConsumableAvailability();
  showAnimator->SetBool(kShownParameter, true);
  // By pad no offer would look focused until a move, and a press would buy none: the first offer takes the focus.
  if (InputManager::Instance()->GamepadMode()) FocusFirstOffer();
}

void StockPanel::FocusFirstOffer() {
  FocusGroup(gearRow->selection->Count() > 0 ? gearRow->selection : consumableRow->selection);
}

void StockPanel::RaiseVisited() { RunManager::Instance()->RaiseHudPanelVisited(HudScreenId::DieChoicePanel); }

void StockPanel::Buy(Ref<ShopSlot> slot) {
  // The rows set the category when they fill a slot, which makes the cast match; a slot of
  // category None is ignored.
  if (slot->itemCategory == ShopItemCategory::Gear) BuyGear(slot.As<GearOfferSlot>());
  if (slot->itemCategory == ShopItemCategory::Consumable) BuyConsumable(slot.As<ConsumableOfferSlot>());
}

void StockPanel::BuyGear(Ref<GearOfferSlot> slot) {
  if (!active) return;
  LockReroll();
  // This call takes the coins, so the counter, inventory and sold sign change only after it
  // succeeds.
  if (!slot->TryBuy()) return PlayEffect(sounds::kRefusal);

  ++gearBought;
  slot->SetSoldOut(true);
  ShowHelp();
  CommandQueue::offeredGear.Add(GearInventory::Instance()->AddGear(slot->gear));
  purchaseAnimator->SetTrigger(kPurchaseTrigger);
  // Buying one gear withdraws the rest, and with the reroll closed no new gear can be drawn in
  // this showing.
  gearRow->DeselectOthers(slot);
  RefreshPrices();
  PlayEffect(sounds::kPurchase);
  PlayEffect(sounds::kSuccess);
}

void StockPanel::BuyConsumable(Ref<ConsumableOfferSlot> slot) {
  if (!active) return;
  // Refuses a full pocket as well as a sold or too dear slot, so the consumable is added below
  // without a further check.
  if (!slot->TryBuy()) return PlayEffect(sounds::kRefusal);

  slot->SetSoldOut(true);
  ConsumableInventory::Instance()->AddById(slot->row->key);
  ++consumablesBought;
  consumableBar->Refresh();
  purchaseAnimator->SetTrigger(kPurchaseTrigger);
  // The purchase may have filled the pocket, which withdraws the consumables that are left.
  UpdateConsumableAvailability();
  RefreshPrices();
  PlayEffect(sounds::kCollect);
  PlayEffect(sounds::kSuccess);
}

void StockPanel::Reroll() {
  if (rerolled || !MayPress(rerollButton)) return;
  // Closed before Show, which leaves the reroll as it finds it when told that this is one.
  LockReroll();
  Show(request, /*afterReroll=*/true);
}

void StockPanel::LockReroll() { SetRerollOpen(false); }

void StockPanel::SetRerollOpen(bool open) {
  rerolled = !open;
  rerollBadge->SetEnabled(open);
  rerollButton->SetInteractable(open, /*hideLabelWhenDisabled=*/true);
  rerollPrompt->SetIconEnabled(open && GameManager::Instance()->features.shopReroll);
}

void StockPanel::Leave() {
  if (!active) return;
  tooltips->Refresh();
  if (!MayPress(leaveButton)) return;
  // A second press before the screen has gone would move the run on by a further step.
  Deactivate();
  const auto dice = DiceInventory::Instance();
  dice->NotifyChoiceConfirmed(gearBought, consumablesBought);
  dice->NotifyChoiceApplied(gearBought, consumablesBought);
  CommandQueue::Advance();
  PlayEffect(sounds::kClose);
}

void StockPanel::RefreshPrices() {
  gearRow->RefreshPrices();
  consumableRow->RefreshPriceColours();
}

void StockPanel::UpdateConsumableAvailability() {
  consumableRow->SetAllAvailable(!ConsumableInventory::Instance()->IsFull());
  ShowHelp();
}

void StockPanel::ShowHelp() {
  if (!helpLabel) return;
  const bool pocketFull = ConsumableInventory::Instance()->IsFull();
  // A gear bought decides one half of the message and a full pocket the other, giving four keys;
  // hence the calls after a change to either.
  if (gearBought > 0) return helpLabel->SetKey(pocketFull ? kGearBoughtPocketFullKey : kGearBoughtKey);
  helpLabel->SetKey(pocketFull ? kPocketFullKey : kHelpKey);
}

void StockPanel::FocusGroup(Ref<SelectionGroup> group) {
  Unfocus();
  focusedGroup = group;
  group->Focus();
}

void StockPanel::Unfocus() {
  if (focusedGroup) focusedGroup->ClearSelection();
  focusedGroup = nullptr;
}

void StockPanel::FocusGearSlot(Ref<ShopSlot> slot) {
  gearRow->selection->SetCurrent(slot);
  FocusGroup(gearRow->selection);
}

void StockPanel::FocusConsumableSlot(Ref<ShopSlot> slot) {
  consumableRow->selection->SetCurrent(slot);
  FocusConsumables();
}

void StockPanel::FocusConsumables() { FocusGroup(consumableRow->selection); }

void StockPanel::OnGearRowLeft(Ref<SelectionGroup>, NavDirection direction) {
  if (direction == NavDirection::Down) FocusConsumables();
}

void StockPanel::OnConsumableRowLeft(Ref<SelectionGroup> group, NavDirection direction) {
  if (direction == NavDirection::Up) FocusGroup(gearRow->selection);
  if (direction != NavDirection::Down) return;
  // Focus is given up before the owner is told, so that this row does not keep it; the next
  // direction handled here enters the gear row again.
  Unfocus();
  onNavigateOut(group, direction);
}

bool StockPanel::HandleInput(InputActionId id, Vec2, bool pressed, float) {
  if (!pressed) return false;
  if (id == InputActionId::Alternate) {
    rerollButton->Click();
  } else if (id == InputActionId::Confirm) {
    leaveButton->Click();
  } else if (focusedGroup) {
    return SteerFocus(focusedGroup, id);
  } else if (DirectionOf(id) != NavDirection::None) {
    // Nothing has the focus yet, so the first direction only enters the gear row and is not also
    // used to move within it.
    FocusGroup(gearRow->selection);
  } else {
    // Submit is swallowed while nothing is focused; other actions are left to the caller.
    return id == InputActionId::Submit;
  }
  return true;
}

}  // namespace pebblor
