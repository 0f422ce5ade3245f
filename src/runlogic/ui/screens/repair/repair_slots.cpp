/*
 * Draws the repair stop's three slots for sale and handles their presses, focus and prices. Each
 * slot's Setup stores the offered row, because the shop page reads it back when a purchase goes
 * through, and fills in the picture and words. The gear and the relic go through OfferAt, which
 * clears the last visit's sold-out state; the consumable does the same steps itself. Hide takes
 * away the controls but keeps the stored row.
 */
#include "runlogic/ui/screens/repair/repair_slots.h"

#include "engine/animation/feedback_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/relics/relic_icon.h"
#include "runlogic/ui/screens/shop/price_tag.h"

namespace pebblor {

void RepairSlot::OnClick() {
  ShopSlot::OnClick();
  PlaySlotSound();
}

void RepairSlot::PlaySlotSound() { PlayEffect(sounds::kShopSlot); }

void RepairSlot::SetSelected(bool focused) {
  ShopSlot::SetSelected(focused);
  descriptionLabel->NotifyShown(focused);
}

void RepairSlot::ShowControls(bool shown) {
  priceTag->SetActiveIfChanged(shown);
  button->SetActiveIfChanged(shown);
}

void RepairSlot::OfferAt(int price) {
  ShowControls(true);
  SetSoldOut(false);
  button->SetInteractable(true, /*hideLabelWhenDisabled=*/true);
  // ShowControls has just shown the tag, so a price of 0 or less has to hide it again.
  price > 0 ? ShowPrice(price) : priceTag->SetActiveIfChanged(false);
}

void GearShopSlot::Init() {
  SetSoldOut(false);
  ShopSlot::Init();
}

// The gate decides whether a price shows; the final figure comes from the row. With a gate of 5, a
// row price of 8 and no discount, OfferAt first shows 5 and the last line replaces it with 8. With
// a gate of 0 the early return keeps the tag hidden.
void GearShopSlot::Setup(Ref<GearDefinition> row, int priceGate, float discount) {
  gear = row;
  ShowPicture(icon, PictureOf(row));
  ShowText(titleText, row->title);
  descriptionLabel->SetTextEnabled(true);
  descriptionLabel->SetText(row->GetDescription());
  OfferAt(priceGate);
  if (priceGate <= 0) return;
  const int price = row->GetPrice();
  discount > 0 ? priceTag->ShowDiscountedPrice(GameUtils::ApplyDiscount(price, discount), price) : ShowPrice(price);
}

void GearShopSlot::Hide() {
  icon->SetEnabled(false);
  titleText->SetEnabled(false);
  descriptionLabel->SetTextEnabled(false);
  ShowControls(false);
}

void RelicShopSlot::Init() {
  relicIcon->HideExtras();
  SetSoldOut(false);
  ShopSlot::Init();
}

void RelicShopSlot::Setup(Ref<RelicDefinition> row) {
  relic = row;
  relicIcon->Show(row);
  ShowText(titleText, row->title);
  descriptionLabel->SetTextEnabled(true);
  descriptionLabel->SetText(row->description);
  OfferAt(RelicInventory::PriceOf(row));
}

void RelicShopSlot::Hide() {
  relicIcon->Hide();
  ShowControls(false);
}

void ConsumableShopSlot::Setup(Ref<ConsumableDefinition> offered, int price) {
  row = offered;
  Display(offered, price);
  SetActiveIfChanged(true);
  SetSoldOut(false);
}

void ConsumableShopSlot::Display(Ref<ConsumableDefinition> shown, int price) {
  ShowControls(true);
  ShowPicture(icon, PictureOf(shown));
  titleText->SetText(shown->title);
  descriptionLabel->SetText(shown->description);
  ShowPrice(price);
}

void ConsumableShopSlot::Hide() {
  icon->SetEnabled(false);
  ShowControls(false);
}

bool ConsumableShopSlot::TryBuy() {
  // The room check comes first because the base TryBuy takes the payment: in the other order, a
  // player with a full inventory would pay and get nothing.
  if (ConsumableInventory::Instance()->IsFull() || !ShopSlot::TryBuy()) return false;
  purchaseFeedback->Play();
  return true;
}

}  // namespace pebblor
