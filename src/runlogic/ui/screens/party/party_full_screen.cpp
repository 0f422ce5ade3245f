/*
 * Turns the answers given in PartyFullPanel into changes of the run. Setup keeps the request and
 * shows the panel, which answers through the callbacks set in Init. OnDieChosen and OnAddSlot then
 * update DiceInventory and finish with SettleAndReturn to the screen that the request names.
 */
#include "runlogic/ui/screens/party/party_full_screen.h"

#include "runlogic/actions/commands/command_outcome.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/board/die/die.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/screens/party/die_slot_panel.h"
#include "runlogic/ui/screens/party/party_full_panel.h"

namespace pebblor {

void PartyFullScreen::Init() {
  ChoiceScreen::Init();
  panel->Init();
  panel->SetCallbacks({this, &PartyFullScreen::OnHoverDie}, {this, &PartyFullScreen::OnDieChosen},
                      {this, &PartyFullScreen::OnAddSlot});
  Hide();
}

void PartyFullScreen::Setup(Ref<ScreenRequest> given) {
  // A request of another type is ignored, and the earlier `request` stays in place.
  if (!given.Is<PartyFullRequest>()) return;
  request = given.As<PartyFullRequest>();
  questionOpen = true;
  Resume();
  panel->Show(request->newDie);
}

void PartyFullScreen::Hide() { panel->SetActiveIfChanged(false); }

Ref<UiPanel> PartyFullScreen::InputPanel() const { return panel; }

void PartyFullScreen::Resume() { panel->SetActiveIfChanged(true); }

// Called for each click on a slot of the panel, not for a passing pointer. A dropped selection
// arrives as null and is passed on to PreviewDie as null.
void PartyFullScreen::OnHoverDie(Ref<DieSlotPanel> slot) { PreviewDie(slot ? slot->die : nullptr); }

void PartyFullScreen::OnDieChosen(Ref<Die> die) {
  if (die == request->newDie) {
    // Logged before the hub comes back, since that shows the report.
    CommandQueue::LogDieEvent(die->definition, OutcomeEventCode::Skipped);
    die->DestroyDie();
  } else {
    PlayEffect(sounds::kClick);
    const auto dice = DiceInventory::Instance();
    // The member goes first, so that the newcomer takes the place it frees.
    dice->RemoveDieByName(die->Name());
    dice->AddDie(request->newDie, {.force = true});
  }
  SettleAndReturn(request->returnScreen);
}

void PartyFullScreen::OnAddSlot() {
  // The panel only shows the slot's price; the slot is paid for here, and not added while the coins fall short.
  const auto run = RunManager::Instance();
  // Coins equal to the price are enough: 4 coins buy a place at 4. With 3 the method returns with
  // nothing changed and the panel still open, so the player can choose otherwise.
  if (run->coins < panel->SlotPrice()) return;
  run->SpendCoins(panel->SlotPrice());
  const auto dice = DiceInventory::Instance();
  // The capacity grows before the die is added, because this AddDie is not forced as the one in an
  // exchange is.
  dice->IncreaseCapacity();
  dice->AddDie(request->newDie);
  SettleAndReturn(request->returnScreen);
}

}  // namespace pebblor
