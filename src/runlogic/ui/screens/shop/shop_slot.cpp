#include "runlogic/ui/screens/shop/shop_slot.h"

#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/shop/price_tag.h"

namespace pebblor {

void ShopSlot::Init() {
  if (button) button->SetClickHandler({this, &ShopSlot::OnClick});
}

bool ShopSlot::TryBuy() { return !soldOut && priceTag->TryPay(); }

bool ShopSlot::CanBuy() const { return !soldOut && priceTag->CanAfford(); }

int ShopSlot::Price() const { return priceTag->Price(); }

void ShopSlot::ShowPrice(int price) { priceTag->ShowPrice(price); }

void ShopSlot::UpdatePriceColour() { priceTag->UpdateColour(soldOut); }

void ShopSlot::SetSoldOut(bool sold) {
  soldOut = sold;
  if (sold && soldOutLabel) soldOutLabel->SetKey(kSoldKey);
  ShowIfPresent(soldOutObject, sold);
  ShowIfPresent(buyObject, !sold);
  if (sold) RefreshButton(false);
}

void ShopSlot::MarkNotForSale() {
  SetSoldOut(true);
  if (soldOutLabel) soldOutLabel->SetKey(kNotForSaleKey);
  // What cannot be bought has no price to show, nor a button: the sign takes the button's place, and a greyed one
  // peeping out behind it would offer a purchase that is not there.
  priceTag->SetActiveIfChanged(false);
  if (button) button->SetActiveIfChanged(false);
}

void ShopSlot::ResetState() {
  SetSoldOut(false);
  RefreshButton(true);
}

void ShopSlot::RefreshButton(bool enable) {
  if (button) button->SetInteractable(enable && CanBuy(), /*hideLabelWhenDisabled=*/true);
}

void ShopSlot::SetAvailable(bool offered) {
  available = offered;
  ShowIfPresent(idleObject, !offered);
  if (soldOut) return;
  ShowIfPresent(buyObject, offered);
  if (button) button->SetInteractable(offered, /*hideLabelWhenDisabled=*/true);
}

void ShopSlot::SetDetailsShown(bool shown) { ShowIfPresent(detailsObject, shown); }

void ShopSlot::PressButton() {
  if (button) button->Click();
}

void ShopSlot::Submit(bool pressed) {
  if (pressed) PressButton();
}

}  // namespace pebblor
