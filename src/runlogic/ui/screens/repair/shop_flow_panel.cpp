/*
 * Switches the repair stop between its shop page and its removal page, and keeps both in step
 * after a payment. TurnTo is the one place where the mode, the visible page, the button's label
 * and its prompt change together. The pages report back through callbacks set in Init: a purchase
 * refreshes the prices, the service opens the removal page, and a finished removal returns to the
 * shop. Show has to run before RestorePage, which relies on the page that TurnTo chose.
 */
#include "runlogic/ui/screens/repair/shop_flow_panel.h"

#include "engine/animation/animator.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/repair/gear_removal_panel.h"
#include "runlogic/ui/screens/repair/kit_overview_request.h"
#include "runlogic/ui/screens/repair/repair_slots.h"
#include "runlogic/ui/screens/shop/consumable_bar.h"
#include "runlogic/ui/screens/shop/shop_slot.h"

namespace pebblor {

void ShopFlowPanel::Init() {
  modeButton->SetClickHandler({this, &ShopFlowPanel::OnModeButton});
  consumableBar->Init();
  shopPage->Init();
  shopPage->onPurchased = {this, &ShopFlowPanel::RefreshPrices};
  shopPage->onService = {this, &ShopFlowPanel::SwitchPage};
  shopPage->onConsumableRefused = {consumableBar, &ConsumableBar::PlayFeedbacks};
  removalPage->Init();
  removalPage->SetCallbacks({this, &ShopFlowPanel::RefreshPrices}, {this, &ShopFlowPanel::OnRemovalCompleted});
  HidePages();
}

void ShopFlowPanel::Show(Ref<KitOverviewRequest> offer) {
  consumableBar->Refresh();
  shopPage->ShowDice(offer->dice);
  shopPage->Show(offer);
  ShowShopPage();
  removalPage->ResetDone();
  ShowHelp();
  animator->SetBool(kShownParameter, true);
}

void ShopFlowPanel::RestorePage() {
  currentPage->SetActiveIfChanged(true);
  consumableBar->Refresh();
  UpdateConsumableAvailability();
}

void ShopFlowPanel::TurnTo(ShopPage page) {
  mode = page;
  // Both pages are hidden before the new one comes up, so two are never left showing, whichever
  // page was open.
  HidePages();
  currentPage = mode == ShopPage::Offers ? Ref<UiPanel>(shopPage) : Ref<UiPanel>(removalPage);
  currentPage->SetActiveIfChanged(true);
  modeButton->SetLabelKey(mode == ShopPage::Offers ? kLeaveKey : kBackKey);
  prompt->SetAction(ModeButtonInput());
}

InputActionId ShopFlowPanel::ModeButtonInput() const {
  return mode == ShopPage::Offers ? InputActionId::Confirm : InputActionId::Cancel;
}

void ShopFlowPanel::ShowShopPage() {
  TurnTo(ShopPage::Offers);
  shopPage->UpdatePriceColours();
}

void ShopFlowPanel::ShowRemovalPage() {
  // With no gear attached there is nothing to take off, so the shop page stays up.
  if (GearInventory::Instance()->CountAttachedGear() == 0) return;
  TurnTo(ShopPage::Removal);
  removalPage->Refresh();
}

void ShopFlowPanel::SwitchPage(ShopPage page) {
  if (page == ShopPage::Offers) ShowShopPage();
  if (page == ShopPage::Removal) ShowRemovalPage();
}

void ShopFlowPanel::OnModeButton() {
  mode == ShopPage::Offers ? onLeave() : ShowShopPage();
  PlayEffect(sounds::kClick);
}

void ShopFlowPanel::RefreshPrices() {
  consumableBar->Refresh();
  shopPage->UpdatePriceColours();
  removalPage->UpdatePriceColour();
  // The help line is part of the refresh because buying the gear changes what it says.
  ShowHelp();
}

void ShopFlowPanel::ShowHelp() {
  // A visit with no gear on offer leaves the slot as the last visit left it, hidden.
  const Ref<GearShopSlot> gear = shopPage->gearSlot;
  const bool gearBought = gear->GetGameObject()->ActiveSelf() && gear->IsSoldOut();
  if (helpLabel) helpLabel->SetKey(gearBought ? kGearBoughtKey : kHelpKey);
}

void ShopFlowPanel::OnRemovalCompleted() {
  // The service is closed before the shop page returns, so one visit allows one removal; the next
  // Show resets the slot.
  shopPage->DisableService();
  shopPage->serviceSlot->SetSelected(false);
  ShowShopPage();
}

bool ShopFlowPanel::HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  // The mode button's own input is taken here and does not reach the page: a pressed Confirm works
  // the button on the shop page, a pressed Cancel on the removal page. Releases and other inputs
  // go to the current page, if one has been chosen yet.
  if (!pressed || id != ModeButtonInput()) return currentPage && currentPage->HandleInput(id, value, pressed, amount);
  modeButton->Click();
  return true;
}

}  // namespace pebblor
