/*
 * Shows a price, remembers the amount to charge, and spends the run's coins when asked to pay.
 * Whatever the labels say, affordability, colour and payment use the stored price.
 */
#include "runlogic/ui/screens/shop/price_tag.h"

#include "engine/core/text.h"
#include "engine/ui/text_label.h"
#include "runlogic/run/run_manager.h"

namespace pebblor {

void PriceTag::ShowPrice(int amount) {
  SetActiveIfChanged(true);
  price = amount;
  SetPriceText(amount);
  if (secondaryLabel) secondaryLabel->GetGameObject()->SetActive(false);
}

void PriceTag::ShowDiscountedPrice(int amount, int fullPrice) {
  SetActiveIfChanged(true);
  price = amount;
  // The main label carries the full price, while the stored price is the amount charged: given 70
  // and 100, it shows 100 and takes 70.
  SetPriceText(fullPrice);
  if (!secondaryLabel) return;
  secondaryLabel->GetGameObject()->SetActive(true);
  SetSecondaryText(amount);
}

void PriceTag::SetPriceText(int value) { priceLabel->SetText(FormatText(kPriceFormat, value)); }

void PriceTag::SetSecondaryText(int value) { secondaryLabel->SetText(FormatText(kSecondaryFormat, value)); }

void PriceTag::SetActiveIfChanged(bool active) {
  UiPanel::SetActiveIfChanged(active);
  shown = active;
}

bool PriceTag::CanAfford() const { return RunManager::Instance()->coins >= price; }

bool PriceTag::TryPay() {
  if (!shown || !CanAfford()) return false;
  RunManager::Instance()->SpendCoins(price);
  return true;
}

void PriceTag::UpdateColour(bool unavailable) {
  // Unavailable wins over the coin check, so such a tag keeps its own colour even when affordable.
  priceLabel->color = unavailable ? unavailableColour : CanAfford() ? affordableColour : tooDearColour;
}

}  // namespace pebblor
