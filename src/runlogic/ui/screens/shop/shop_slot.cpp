#include "runlogic/ui/screens/shop/shop_slot.h"

#include "engine/ui/image.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/widgets/hover_caption.h"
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
  notForSale = false;
  if (sold && soldOutLabel) soldOutLabel->SetKey(kSoldKey);
  if (soldOutChip) soldOutChip->color = soldColour;
  ShowIfPresent(soldOutObject, sold);
  ShowIfPresent(buyObject, !sold);
  ShowIfPresent(notForSaleReason, false);
  if (sold) RefreshButton(false);
  RefreshNote();
}

void ShopSlot::MarkNotForSale() {
  SetSoldOut(true);
  notForSale = true;
  if (soldOutLabel) soldOutLabel->SetKey(kNotForSaleKey);
  if (soldOutChip) soldOutChip->color = notForSaleColour;
  ShowIfPresent(notForSaleReason, true);
  RefreshNote();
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
  RefreshNote();
  ShowIfPresent(idleObject, !offered);
  if (soldOut) return;
  ShowIfPresent(buyObject, offered);
  if (button) button->SetInteractable(offered, /*hideLabelWhenDisabled=*/true);
}

void ShopSlot::SetDetailsShown(bool shown) { ShowIfPresent(detailsObject, shown); }

void ShopSlot::SetSelected(bool focused) {
  SetDetailsShown(focused);
  if (!note) return;
  if (focused && !note->key.empty()) {
    note->Say(note->key);
  } else {
    note->Hide();
  }
}

std::string_view ShopSlot::NoteKey() const {
  // Where the card gives the reason, a note would only say it again.
  if (notForSale) return notForSaleReason ? std::string_view() : kNotForSaleNoteKey;
  return soldOut || available ? std::string_view() : std::string_view(unavailableNoteKey);
}

void ShopSlot::RefreshNote() {
  if (!note) return;
  note->key = std::string(NoteKey());
  // A note that has no more to say goes at once, rather than when the pointer leaves.
  if (note->key.empty()) note->Hide();
}

void ShopSlot::PressButton() {
  if (button) button->Click();
}

void ShopSlot::Submit(bool pressed) {
  if (pressed) PressButton();
}

}  // namespace pebblor
