/*
 * Displays a gear or consumable offer and takes payment for it. A click passes the availability
 * check and reaches the owner through the slot's handler; the owner then calls TryBuy, which pays
 * through the price tag and plays the feedback only if the payment went through. Setup makes a
 * slot ready to sell, while SetupQuiet fills in its picture, texts and price.
 */
#include "runlogic/ui/screens/shop/offer_slots.h"

#include "engine/animation/feedback_player.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/item_records.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/screens/shop/price_tag.h"

namespace pebblor {

bool OfferSlot::TryBuy() {
  if (!ShopSlot::TryBuy()) return false;
  purchaseFeedback->Play();
  return true;
}

void OfferSlot::OnClick() {
  if (IsAvailable() && MayUse(this)) ShopSlot::OnClick();
}

void OfferSlot::SetKeywordHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed) {
  descriptionLabel->SetHandlers(tooltip, changed);
}

void OfferSlot::SetTooltipShown(bool shown) {
  SetDetailsShown(shown);
  descriptionLabel->NotifyShown(shown);
}

void OfferSlot::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) OnClick();
}

void GearOfferSlot::Setup(Ref<GearDefinition> row, ShopSlotHandler clicked, GearPricing newPricing) {
  // The sold state has to go first, because SetAvailable returns early on a sold slot and would
  // leave the buy object and button as they were.
  SetSoldOut(false);
  SetupQuiet(row, newPricing);
  onClicked = clicked;
  SetAvailable(true);
}

void GearOfferSlot::SetupQuiet(Ref<GearDefinition> row, GearPricing newPricing) {
  gear = row;
  icon->sprite = PictureOf(row);
  titleText->SetText(row->title);
  descriptionLabel->SetText(row->GetDescription());
  pricing = newPricing;
  RefreshPrice();

  const auto records = GameManager::Instance()->currentSave->itemRecords;
  // Read before the gear is unlocked, so that the marker shows this once. The unlock is recorded
  // even for a quiet setup.
  const bool isNew = !records->IsGearUnlocked(row);
  newMarker->SetActive(isNew);
  if (isNew) records->UnlockGear(row);
}

void GearOfferSlot::RefreshPrice() {
  if (!gear) return;
  const int base = gear->GetPrice();
  // Gear that costs all coins keeps its base price, whatever the fraction.
  const auto less = [&](float fraction) {
    return gear->priceIsAllCoins ? base : GameUtils::ApplyDiscount(base, fraction);
  };
  discountMarker->SetActive(base >= 0 && pricing.discount > 0);
  if (base < 0) {
    // A negative base leaves nothing to charge: the hidden tag refuses to pay, so the gear can't
    // be bought.
    priceTag->SetActiveIfChanged(false);
  } else if (pricing.discount > 0) {
    priceTag->ShowDiscountedPrice(less(pricing.discount), base);
  } else {
    priceTag->ShowPrice(less(pricing.priceFactor));
  }
}

bool GearOfferSlot::Pay() { return priceTag->TryPay(); }

void GearOfferSlot::PlayHoverSound() { PlayEffect(sounds::kHover); }

void ConsumableOfferSlot::Setup(Ref<ConsumableDefinition> offered, int price) {
  row = offered;
  SetupQuiet(offered, price);
  SetActiveIfChanged(true);
  SetSoldOut(false);
}

void ConsumableOfferSlot::SetupQuiet(Ref<ConsumableDefinition> offered, int price) {
  icon->sprite = PictureOf(offered);
  titleText->SetText(offered->title);
  descriptionLabel->SetText(offered->description);
  ShowPrice(price);
}

// Room is checked before the base call, since that one spends the coins.
bool ConsumableOfferSlot::TryBuy() { return !ConsumableInventory::Instance()->IsFull() && OfferSlot::TryBuy(); }

void ConsumableOfferSlot::PlayHoverSound() { PlayEffect(sounds::kTick); }

}  // namespace pebblor
