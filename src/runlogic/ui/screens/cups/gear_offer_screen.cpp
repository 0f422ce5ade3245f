/*
 * Runs a round of the cup game: one prize is drawn and hidden under one of three cups, and the
 * panel hands back the entry of the cup that was picked. A win goes to the command queue, and the
 * host learns whether there was one. Init must run before Setup, since it connects the pick
 * handler.
 */
#include "runlogic/ui/screens/cups/gear_offer_screen.h"

#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/encounter/dealers/dealer_kinds.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_phase.h"
#include "runlogic/run/run_random.h"
#include "runlogic/ui/screens/cups/cup_offer_panel.h"

namespace pebblor {

void GearOfferScreen::Init() {
  panel->Init();
  panel->SetPickHandler({this, &GearOfferScreen::OnCupPicked});
  panel->SetActiveIfChanged(false);
}

void GearOfferScreen::Setup(Ref<ScreenRequest> newRequest) {
  // A request of another type leaves the earlier one in place, so its tier still applies.
  if (const auto offer = newRequest.As<GearOfferRequest>()) request = offer;
  const Ref<RunManager> run = RunManager::Instance();
  run->RaiseRunPhaseChanged(RunPhase::CupGame);
  // The cup is drawn before the prize and from the same stream, so the order of the two draws
  // decides what a seed gives.
  const int prizeCup = run->random->Range(RunStream::Choices, kCups);
  List<Ref<GearOfferEntry>> entries;
  for (int i = 0; i < kCups; ++i) entries.Add(i == prizeCup ? DrawPrize() : New<GearOfferEntry>());
  panel->SetActiveIfChanged(true);
  panel->SetEntries(entries);
  panel->Open();
}

Ref<GearOfferEntry> GearOfferScreen::DrawPrize() const {
  const bool upper = request && request->upperTier;
  const auto entry = New<GearOfferEntry>();
  const int roll = RunManager::Instance()->random->Range(RunStream::Choices, 100);
  if (roll < kRelicRoll) {
    const Ref<GearInventory> gear = GearInventory::Instance();
    entry->gear = upper ? gear->PickRowTierAbove(kUpperGearTierFloor) : gear->PickRowTierAtMost(kLowerGearTierLimit);
  }
  // Reached by a roll of 50 or more, but also when a lower roll, say 20, finds no gear to give.
  if (!entry->gear) {
    const Ref<RelicInventory> relics = RelicInventory::Instance();
    entry->relic = upper ? relics->PickRowFromTier(kMiddleRelicTier) : relics->PickRowUpToTier(kMiddleRelicTier);
  }
  return entry;
}

void GearOfferScreen::OnCupPicked(Ref<GearOfferEntry> entry) {
  bool won = false;
  if (entry && entry->gear) {
    CommandQueue::offeredGear.Add(GearInventory::Instance()->AddGear(entry->gear));
    won = true;
  }
  if (entry && entry->relic) {
    CommandQueue::relicOffers.relics.Add(entry->relic);
    won = true;
  }
  // Written on a loss too, which clears the flag left by an earlier win.
  if (const auto host = FindObjectOfType<DealerKind3>()) host->useSecondLines = won;
}

void GearOfferScreen::Hide() {
  panel->SetActiveIfChanged(false);
  panel->Close();
  if (RunManager::HasInstance()) RunManager::Instance()->RaiseRunPhaseChanged(RunPhase::Travel);
}

bool GearOfferScreen::OnInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  return panel->HandleInput(id, value, pressed, amount);
}

}  // namespace pebblor
