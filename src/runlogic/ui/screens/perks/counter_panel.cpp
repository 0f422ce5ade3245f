/*
 * Shows one perk at a time with a button for each of its two prices, and turns a completed hold
 * into a call to the handler set for that price. SetPerk fills in the picture and the texts, but
 * the prices and the choice between the buy buttons and the owned sign come from Refresh, which
 * therefore has to follow it. The panel changes no purse and no unlock itself: that is left to the
 * handler, and a later Refresh shows the result.
 */
#include "runlogic/ui/screens/perks/counter_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/progress/perk_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/hold_button.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/screens/perks/perk_entry.h"

namespace pebblor {
namespace {

constexpr float kHoldSeconds = 1;
constexpr float kPurchaseVolume = 0.7f;

}  // namespace

void CounterPanel::Init() {
  for (const auto& panel : {pointsBuyPanel, currencyBuyPanel}) panel->button->SetHoldDuration(kHoldSeconds);
  pointsBuyPanel->button->SetHoldStateCallback(
      {this, [this](bool holding) { OnHoldStateChanged(holding, kShortOfCoinsKey); }});
  currencyBuyPanel->button->SetHoldStateCallback(
      {this, [this](bool holding) { OnHoldStateChanged(holding, kShortOfStardustKey); }});
  ShowRefusal({});
  pointsBuyPanel->button->SetCompletedCallback({this, &CounterPanel::OnPointsHoldCompleted});
  currencyBuyPanel->button->SetCompletedCallback({this, &CounterPanel::OnCurrencyHoldCompleted});
  ownedObject->SetActive(false);
  // The prompts have to name the same actions that HandleInput maps to the two buttons.
  pointsPrompt->SetAction(InputActionId::Submit);
  currencyPrompt->SetAction(InputActionId::PadSwitchTab);
}

void CounterPanel::SetSources(BuyHandler withPoints, BuyHandler withCurrency) {
  onBuyWithPoints = withPoints;
  onBuyWithCurrency = withCurrency;
}

// The new perk must not be null; Clear is the way to show none.
void CounterPanel::SetPerk(Ref<PerkDefinition> newPerk) {
  // A hold that began on another perk must not buy this one.
  for (const auto& panel : {pointsBuyPanel, currencyBuyPanel}) panel->button->CancelHold();
  perk = newPerk;
  ShowRefusal({});
  icon->sprite = AssetLibrary::Instance()->GetSpriteB(perk->key);
  titleLabel->SetText(perk->title);
  descriptionLabel->SetText(perk->description);
}

// Does nothing without a perk, so the shop may refresh after a conversion while none is selected.
void CounterPanel::Refresh(int points, int currency) {
  if (!perk) return;
  ShowRefusal({});
  SetBuyable(!OwnsPerk(perk));
  // An exact match is enough: with 5 points a cost of 5 asks for a hold, while a cost of 6 is
  // shown in red and a press on it leads to the refusal.
  const bool enoughPoints = points >= perk->cost;
  pointsBuyPanel->button->SetLabelText(PointsText(perk->cost, enoughPoints));
  pointsBuyPanel->button->SetRequireHold(enoughPoints);
  const bool enoughCurrency = currency >= perk->formulaCost;
  currencyBuyPanel->button->SetLabelText(CurrencyText(perk->formulaCost, enoughCurrency));
  currencyBuyPanel->button->SetRequireHold(enoughCurrency);
}

void CounterPanel::SetBuyable(bool buyable) {
  pointsBuyPanel->SetActiveIfChanged(buyable);
  currencyBuyPanel->SetActiveIfChanged(buyable);
  buyObjectA->SetActive(buyable);
  buyObjectB->SetActive(buyable);
  ownedObject->SetActive(!buyable);
}

void CounterPanel::Clear() {
  perk = nullptr;
  SetActiveIfChanged(false);
}

bool CounterPanel::HandleInput(InputActionId id, Vec2, bool pressed, float) {
  if (id != InputActionId::Submit && id != InputActionId::PadSwitchTab) return true;
  const auto acting = id == InputActionId::Submit ? pointsBuyPanel : currencyBuyPanel;
  const auto other = id == InputActionId::Submit ? currencyBuyPanel : pointsBuyPanel;
  // A release is passed on even if the panel has been hidden meanwhile, so that a hold can end
  // with its key. A press counts only on a visible button and while the other one is not held,
  // which keeps two purchases from running side by side.
  if (!pressed) {
    acting->button->Release();
  } else if (acting->GetGameObject()->ActiveInHierarchy() && !other->button->IsHolding()) {
    acting->button->Press();
  }
  return true;
}

void CounterPanel::OnPointsHoldCompleted() {
  onBuyWithPoints(perk);
  PlayEffect(sounds::kPurchase, kPurchaseVolume);
}

void CounterPanel::OnCurrencyHoldCompleted() {
  onBuyWithCurrency(perk);
  PlayEffect(sounds::kPurchase, kPurchaseVolume);
}

// A hold starts only on a price that can be paid; a press that buys nothing at once is one that cannot be.
void CounterPanel::OnHoldStateChanged(bool holding, std::string_view refusalKey) {
  PlayEffect(holding ? sounds::kHoldStart : sounds::kHoldStop);
  ShowRefusal(holding ? std::string_view{} : refusalKey);
}

void CounterPanel::ShowRefusal(std::string_view key) {
  if (!refusalLabel) return;
  refusalLabel->GetGameObject()->SetActive(!key.empty());
  if (!key.empty()) refusalLabel->SetKey(key);
}

}  // namespace pebblor
