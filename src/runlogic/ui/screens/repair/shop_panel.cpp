/*
 * Fills and sells the repair stop's four slots. Show sets up the offers it is given, hides the
 * slots of missing ones and hands all four to the focus group that Init made, so Init must run
 * first. A click reaches the slot's own handler, which tries to pay, records the purchase, calls
 * onPurchased so that the owner refreshes the prices, and sounds. The service differs: its handler
 * only checks that it could be bought, then has the owner open the removal page, where the payment
 * is made.
 */
#include "runlogic/ui/screens/repair/shop_panel.h"

#include <algorithm>

#include "engine/core/coroutine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/screens/repair/kit_overview_request.h"
#include "runlogic/ui/screens/repair/repair_slots.h"
#include "runlogic/ui/screens/shop/shop_slot.h"

namespace pebblor {

void DieIconRow::Show(const List<Ref<Die>>& dice) {
  HideAll();
  // Stops at the shorter of the two lists: six dice with four icons show the first four, and two
  // dice leave the other icons off.
  for (int i = 0; i < std::min(dice.Count(), icons.Count()); ++i) {
    icons[i]->sprite = PictureOf(dice[i]->definition);
    icons[i]->GetGameObject()->SetActive(true);
  }
  frame->SetActive(!dice.IsEmpty());
}

void DieIconRow::HideAll() {
  DisableIcons();
  frame->SetActive(false);
}

void DieIconRow::DisableIcons() {
  for (const auto& icon : icons) icon->GetGameObject()->SetActive(false);
}

void ShopPanel::Init() {
  dieRow->HideAll();
  // The handlers share one signature and get the plain slot, so they read the offered row from the
  // typed slot members instead.
  const auto bind = [this](Ref<ShopSlot> slot, void (ShopPanel::*onBought)(Ref<ShopSlot>)) {
    slot->Init();
    slot->onClicked = {this, onBought};
  };
  bind(gearSlot, &ShopPanel::OnGearBought);
  bind(relicSlot, &ShopPanel::OnRelicBought);
  bind(consumableSlot, &ShopPanel::OnConsumableBought);
  bind(serviceSlot, &ShopPanel::OnServiceBought);
  serviceSlot->ShowPrice(kServicePrice);
  selection = NewSelectionGroup({.secondFlag = false, .wrap = false, .columns = 2});
  if (!tooltips) return;
  tooltips->Init();
  for (const Ref<RepairSlot>& slot : List<Ref<RepairSlot>>{gearSlot, relicSlot, consumableSlot}) {
    slot->descriptionLabel->SetHandlers(tooltips->TooltipHandler(), tooltips->ChangedHandler());
  }
}

void ShopPanel::OnDisable() {
  if (tooltips) tooltips->HideAll();
}

void ShopPanel::Show(Ref<KitOverviewRequest> offer) {
  DropFocus(selection);
  // The offers' words, set below, collect their keywords afresh.
  if (tooltips) tooltips->Reset();
  // A missing gear skips Setup and hides the slot, which still holds the row and the sold-out
  // state of its last offer.
  if (offer->gear) gearSlot->Setup(offer->gear, offer->gear->GetPrice(), 0);
  gearSlot->SetActiveIfChanged(static_cast<bool>(offer->gear));

  if (offer->relic) relicSlot->Setup(offer->relic);
  relicSlot->SetActiveIfChanged(static_cast<bool>(offer->relic));
  // The guided run keeps its relic back; the sign says so, as "Sold" would tell of a purchase that never was.
  if (RunManager::Instance()->isTutorial) relicSlot->MarkNotForSale();

  if (offer->consumable) consumableSlot->Setup(offer->consumable, kConsumablePrice);
  consumableSlot->SetActiveIfChanged(static_cast<bool>(offer->consumable));

  serviceSlot->ResetState();
  // Counted anew on each Show: without attached gear the service has nothing to work on.
  serviceSlot->SetAvailable(GearInventory::Instance()->CountAttachedGear() > 0);

  selection->SetItems({gearSlot, relicSlot, consumableSlot, serviceSlot});
  UpdateConsumableAvailability();
}

void ShopPanel::UpdateConsumableAvailability() {
  consumableSlot->SetAvailable(!ConsumableInventory::Instance()->IsFull());
}

void ShopPanel::UpdatePriceColours() {
  gearSlot->UpdatePriceColour();
  consumableSlot->UpdatePriceColour();
  serviceSlot->UpdatePriceColour();
  relicSlot->UpdatePriceColour();
}

void ShopPanel::DisableService() {
  serviceSlot->SetSoldOut(true);
  serviceSlot->SetAvailable(false);
}

void ShopPanel::OnGearBought(Ref<ShopSlot> slot) {
  // TryBuy pays when it succeeds, so from here on the purchase has to be carried through.
  if (!slot->TryBuy()) return PlayEffect(sounds::kRefusal);
  slot->SetSoldOut(true);
  // The gear enters the inventory at once, and what AddGear returns also goes on the command
  // queue's list of offered gear.
  CommandQueue::offeredGear.Add(GearInventory::Instance()->AddGear(gearSlot->gear));
  // Has to follow SetSoldOut: the owner's refresh reads the gear slot's state to choose the help
  // line.
  onPurchased();
  PlayEffect(sounds::kClick);
}

void ShopPanel::OnRelicBought(Ref<ShopSlot> slot) {
  if (!slot->TryBuy()) return PlayEffect(sounds::kRefusal);
  slot->SetSoldOut(true);
  // The relic is only listed with the queue's relic offers; unlike the gear, it is not put into an
  // inventory by this handler.
  CommandQueue::relicOffers.relics.Add(relicSlot->relic);
  onPurchased();
  PlayEffect(sounds::kClick);
}

void ShopPanel::OnConsumableBought(Ref<ShopSlot> slot) {
  // Reaches the consumable slot's override, which turns down a full inventory before it pays, so a
  // lack of room and a failed payment both land here.
  if (!slot->TryBuy()) {
    onConsumableRefused();
    return PlayEffect(sounds::kRefusal);
  }
  ConsumableInventory::Instance()->AddById(consumableSlot->row->key);
  onPurchased();
  // This handler does not mark the slot sold out, so the same consumable can sell again; the check
  // closes the slot once the last free place is filled.
  UpdateConsumableAvailability();
  PlayEffect(sounds::kClick);
}

void ShopPanel::OnServiceBought(Ref<ShopSlot> slot) {
  if (!slot->CanBuy()) return PlayEffect(sounds::kRefusal);
  onService(ShopPage::Removal);
  PlayEffect(sounds::kClick);
}

bool ShopPanel::HandleInput(InputActionId id, Vec2, bool pressed, float) {
  return pressed && SteerFocus(selection, id);
}

}  // namespace pebblor
