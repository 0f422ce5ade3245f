/*
 * Lets the player drop one party die for a new one, or decline the newcomer. Each slot flips its
 * own mark and reports it, while the panel keeps at most one slot as `chosen`. Confirm and Decline
 * both end in `onClosed`, which the owner of the panel supplies.
 */
#include "runlogic/ui/screens/party/party_swap_panel.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/actions/commands/command_outcome.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/ui/framework/pictures.h"

namespace pebblor {

// Needs a die, since its definition is read for the picture and the title.
void PartySwapSlot::Bind(Ref<Die> shown) {
  SetActiveIfChanged(true);
  die = shown;
  portrait->sprite = PictureOf(die->definition);
  nameText->SetText(die->definition->title);
}

void PartySwapSlot::Hide() {
  // Clears the mark too, so that it does not turn up on the next die bound to this slot.
  SetChosen(false);
  SetActiveIfChanged(false);
}

void PartySwapSlot::SetChosen(bool isChosen) {
  chosen = isChosen;
  marker->SetActive(chosen);
}

void PartySwapSlot::Toggle() {
  SetChosen(!chosen);
  PlayEffect(sounds::kCard);
  // Sent after the flip: the slot itself when it is now marked, null when the click took the mark
  // off.
  onToggled(chosen ? this : nullptr);
}

void PartySwapPanel::Awake() {
  confirmButton->onClick.Add({this, &PartySwapPanel::Confirm});
  declineButton->onClick.Add({this, &PartySwapPanel::Decline});
}

void PartySwapPanel::Show(Ref<Die> arriving) {
  chosen = nullptr;
  newDie = arriving;
  ShowNewDie(newDie);
  ClearSlots();
  const auto& party = DiceInventory::Instance()->party;
  // Slots past the end of the party stay hidden from ClearSlots: with 6 dice and 8 slots, 0 to 5
  // are bound and 6 and 7 stay out of sight.
  for (int i = 0; i < std::min(party.Count(), slots.Count()); ++i) {
    slots[i]->Bind(party[i]);
    slots[i]->onToggled = {this, &PartySwapPanel::OnSlotToggled};
  }
}

void PartySwapPanel::ShowNewDie(Ref<Die> die) {
  newPortrait->sprite = PictureOf(die->definition);
  newName->SetText(die->definition->title);
}

void PartySwapPanel::ClearSlots() {
  for (const auto& slot : slots) slot->Hide();
}

// With A chosen, a click on B sends B: A loses its mark and B is kept. Another click on B sends
// null, which leaves none chosen. SetChosen does not report back, so this cannot loop.
void PartySwapPanel::OnSlotToggled(Ref<PartySwapSlot> slot) {
  if (chosen) chosen->SetChosen(false);
  chosen = slot;
}

void PartySwapPanel::Confirm() {
  // Without a choice the panel stays open and nothing changes.
  if (!chosen) return;
  PlayEffect(sounds::kConfirm);
  const auto dice = DiceInventory::Instance();
  dice->RemoveDieByName(chosen->die->Name());
  dice->AddDie(newDie);
  onClosed();
}

void PartySwapPanel::Decline() {
  newDie->NotifyDeclined();
  CommandQueue::LogDieEvent(newDie->definition, OutcomeEventCode::Lost);
  onClosed();
}

}  // namespace pebblor
