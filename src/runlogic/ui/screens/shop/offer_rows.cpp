/*
 * Fills the shop's gear and consumable rows, either from a list the request names or from a draw,
 * and prices them. Both kinds of row end in a Fill that sets up the slots, hands them to the
 * selection group used for steering the focus, and reports the offers to the command queue. Init
 * must run first, since it creates that group. The owning panel sets the click handlers before a
 * show call, because Fill passes them on to the slots.
 */
#include "runlogic/ui/screens/shop/offer_rows.h"

#include <algorithm>

#include "engine/core/coroutine.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/progress/unlock_keys.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_random.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/screens/draft/die_choice_request.h"
#include "runlogic/ui/screens/shop/offer_slots.h"

namespace pebblor {
namespace {

constexpr int kNoSale = -1;

// Picks by drawing again until an offer may be on sale. The check for at least one such offer
// comes first: it guarantees that the loop can end, and it also turns an empty list away before a
// draw.
int DrawSaleIndex(const List<Ref<GearDefinition>>& offers) {
  const auto canBeOnSale = [](Ref<GearDefinition> gear) { return !gear->priceIsAllCoins; };
  if (!GameManager::Instance()->features.shopSaleSlot || !offers.Any(canBeOnSale)) return kNoSale;
  for (;;) {
    const int index = RunManager::Instance()->random->Range(RunStream::Gear, offers.Count());
    if (canBeOnSale(offers[index])) return index;
  }
}

bool HasPlaceDiscount() {
  const auto run = RunManager::Instance();
  return GameManager::Instance()->features.shopDiscount && run->CurrentPlace() &&
         run->HasPlaceProgress(UnlockTable::Get(unlock_key::kBlossom));
}

/// A script may name a row that the tables lack.
template <class Row>
List<Ref<Row>> Known(const List<Ref<Row>>& rows) {
  // Drops null rows, so that Fill and the slots can dereference what they are given.
  return rows.Where([](Ref<Row> row) { return static_cast<bool>(row); });
}

}  // namespace

void GearOfferRow::Init() {
  ResetSlots();
  selection = NewSelectionGroup({});
  for (const auto& slot : slots) slot->Init();
}

void GearOfferRow::BindKeywordLists(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed) {
  for (const auto& slot : slots) slot->SetKeywordHandlers(tooltip, changed);
}

void GearOfferRow::ResetSlots() {
  for (const auto& slot : slots) slot->SetSoldOut(false);
}

// A given list is sold with neither a sale nor a price adjustment.
void GearOfferRow::ShowGiven(Ref<DieChoiceRequest> request) { Fill(Known(request->gear), kNoSale, 0); }

void GearOfferRow::ShowDraw(Ref<DieChoiceRequest> request) {
  const auto inventory = GearInventory::Instance();
  const bool special = request->placeReached && GameManager::Instance()->features.specialShop;
  List<Ref<GearDefinition>> offers;
  if (special) offers = inventory->DrawBonusOffers(1);
  // The bonus offer counts towards the stock and is passed as excluded to the second draw: with a
  // stock of 3 and one bonus gear, 2 more are asked for.
  const GearOfferFilter filter{.allowBonus = request->placeReached, .excluded = offers};
  offers.AddRange(inventory->DrawOffers(request->stockCount - offers.Count(), filter));

  const int saleIndex = DrawSaleIndex(offers);
  // A positive adjustment lowers prices and a negative one raises them. With both the discount and
  // the surcharge it is 0.1 - 0.2 = -0.1, so the sale slot gets a discount of 0.2 and the others a
  // factor of -0.1.
  Fill(offers, saleIndex, (HasPlaceDiscount() ? kPlaceDiscount : 0) - (special ? kSpecialShopSurcharge : 0));
}

void GearOfferRow::Fill(const List<Ref<GearDefinition>>& offers, int saleIndex, float adjustment) {
  DropFocus(selection);
  SelectionGroup::Items filled;
  for (int i = 0; i < slots.Count(); ++i) {
    // Slots past the last offer are hidden and left out of the selection, so steering the focus
    // can't reach them.
    slots[i]->SetActiveIfChanged(i < offers.Count());
    if (i >= offers.Count()) continue;
    const GearPricing sale{.discount = adjustment + kSaleDiscount};
    slots[i]->Setup(offers[i], onBuy, i == saleIndex ? sale : GearPricing{.priceFactor = adjustment});
    slots[i]->itemCategory = ShopItemCategory::Gear;
    filled.Add(slots[i]);
  }
  CommandQueue::ReportGearOffered(offers);
  selection->SetItems(filled);
  RebuildLayout();
}

void GearOfferRow::DeselectOthers(Ref<ShopSlot> slot) {
  for (const auto& other : slots) {
    // Availability is what a slot checks on a click, so the others stay visible but can no longer
    // be bought; the next Setup makes them available again.
    if (other != slot) other->SetAvailable(false);
  }
}

void GearOfferRow::RefreshPrices() {
  for (const auto& slot : slots) {
    if (!slot->gear) continue;
    // The price comes first, as the colour compares it with the run's coins.
    slot->RefreshPrice();
    slot->UpdatePriceColour();
  }
}

bool GearOfferRow::HandleInput(InputActionId id, Vec2, bool pressed, float) {
  if (!pressed) return false;
  switch (id) {
    case InputActionId::ViewLineup: return SteerFocus(selection, InputActionId::Up);
    case InputActionId::ViewBoard: return SteerFocus(selection, InputActionId::Down);
    case InputActionId::ScreenLeft: return SteerFocus(selection, InputActionId::Left);
    case InputActionId::ScreenRight: return SteerFocus(selection, InputActionId::Right);
    case InputActionId::Submit: return SteerFocus(selection, id);
    default: return false;
  }
}

void ConsumableOfferRow::Init() {
  selection = NewSelectionGroup({});
  for (const auto& slot : slots) slot->Init();
}

void ConsumableOfferRow::SetTooltipHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed) {
  for (const auto& slot : slots) slot->SetKeywordHandlers(tooltip, changed);
}

void ConsumableOfferRow::ShowDrawn(Ref<DieChoiceRequest> request) {
  const int price = DiceInventory::Instance()->AdjustOfferValue(request->stockColumns);
  Fill(ConsumableInventory::Instance()->DrawOffers(request->stockRows), price);
}

void ConsumableOfferRow::ShowGiven(Ref<DieChoiceRequest> request) {
  // Fill shows the slots it uses but hides none, so the cards of an earlier, longer list have to
  // go first.
  HideAll();
  Fill(Known(request->consumables), DiceInventory::Instance()->AdjustOfferValue(request->stockColumns));
}

void ConsumableOfferRow::Fill(const List<Ref<ConsumableDefinition>>& offers, int price) {
  DropFocus(selection);
  SelectionGroup::Items filled;
  for (int i = 0; i < std::min(offers.Count(), slots.Count()); ++i) {
    slots[i]->Setup(offers[i], price);
    slots[i]->onClicked = onSlotClicked;
    slots[i]->itemCategory = ShopItemCategory::Consumable;
    filled.Add(slots[i]);
  }
  selection->SetItems(filled);
  CommandQueue::ReportConsumablesOffered(offers);
}

void ConsumableOfferRow::HideAll() {
  for (const auto& slot : slots) slot->SetActiveIfChanged(false);
}

void ConsumableOfferRow::RefreshPriceColours() {
  for (const auto& slot : slots) {
    if (slot->row) slot->UpdatePriceColour();
  }
}

void ConsumableOfferRow::SetAllAvailable(bool available) {
  for (const auto& slot : slots) {
    if (slot->row) slot->SetAvailable(available);
  }
}

}  // namespace pebblor
