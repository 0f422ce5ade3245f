/*
 * Runs the choice a player faces when a new die meets a full party. Init wires the clicks and
 * builds two focus groups, and has to come before Show, which fills those groups from
 * DiceInventory and may put one more place on sale. From then on a click on a slot goes through
 * OnSlotClicked, which changes `selected` and lets ShowSelection and RefreshAction redraw from it.
 * The panel changes no inventory itself: it reports through the callbacks, and their owner acts.
 */
#include "runlogic/ui/screens/party/party_full_panel.h"

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/rules/gear.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/item_keys.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/shop/price_tag.h"

namespace pebblor {
namespace {

constexpr std::string_view kNameMarkup = "<color=#8A3B12>{0}</color>";

std::string MarkedUpName(Ref<Die> die) { return FormatText(kNameMarkup, die->definition->title); }

// A null die, as in an empty slot, may not leave, and neither may the companion. Otherwise only
// gear of the Bound category holds a die back; a die without gear may go.
bool MayLeave(Ref<Die> die) {
  if (!die || die->definition->name == die_names::kCompanion) return false;
  return !die->gear || die->gear->definition->category != GearCategory::Bound;
}

}  // namespace

void PartyFullPanel::Init() {
  newDieSlot->onClick = {this, &PartyFullPanel::OnSlotClicked};
  newDieSlot->alwaysPair2 = true;
  for (const auto& slot : partySlots) slot->onClick = {this, &PartyFullPanel::OnSlotClicked};
  confirmButton->SetClickHandler({this, &PartyFullPanel::Confirm});
  // The lambda reads `onAddSlot` at the moment of the click. PartyFullScreen calls Init before
  // SetCallbacks, so passing the field itself here would hand over a callback that is not set yet.
  addSlotButton->SetClickHandler({this, [this] { onAddSlot(); }});
  confirmPrompt->SetAction(InputActionId::Confirm);

  // The two groups lie side by side: a move Right out of the new die's group enters the party, and
  // a move Left out of the party's four columns comes back.
  newDieGroup = NewSelectionGroup({.secondFlag = false, .wrap = false});
  newDieGroup->SetHandlers(PassFocusOn(NavDirection::Right), nullptr);
  partyGroup = NewSelectionGroup({.secondFlag = false, .wrap = false, .columns = 4});
  partyGroup->SetHandlers(PassFocusOn(NavDirection::Left), nullptr);
}

// One handler serves both groups, since it focuses whichever of the two did not send the move.
// Moves out in another direction are ignored.
NavigateOutHandler PartyFullPanel::PassFocusOn(NavDirection direction) {
  return {this, [this, direction](Ref<SelectionGroup> group, NavDirection moved) {
            if (moved == direction) FocusGroup(group == partyGroup ? newDieGroup : partyGroup);
          }};
}

// The old group loses its selection first, so that two groups do not show one at once. Null leaves
// nothing focused, which HandleInput takes as the cue to start at the new die.
void PartyFullPanel::FocusGroup(Ref<SelectionGroup> group) {
  if (focusedGroup) focusedGroup->ClearSelection();
  focusedGroup = group;
  if (group) group->Focus();
}

void PartyFullPanel::SetCallbacks(DieSlotClickHandler select, Callback<void(Ref<Die>)> confirm,
                                  Callback<void()> addSlot) {
  onSelect = select;
  onConfirm = confirm;
  onAddSlot = addSlot;
}

void PartyFullPanel::ClearAll() {
  selected = nullptr;
  saleSlot = nullptr;
  slotPrice = 0;
  FocusGroup(nullptr);
  newDieSlot->Clear();
  for (const auto& slot : partySlots) slot->Clear();
}

void PartyFullPanel::Show(Ref<Die> newDie) {
  ClearAll();
  // Confirm disables the button, so each showing has to enable it again.
  confirmButton->SetEnabled(true);
  const auto& party = DiceInventory::Instance()->party;
  DropFocus(partyGroup);
  partyGroup->ClearItems();
  for (int i = 0; i < partySlots.Count(); ++i) {
    partySlots[i]->SetActiveIfChanged(i < std::max(party.Count(), DiceInventory::kRunCapacity));
    // Free places within the run's capacity stay visible but are not added to the group, so focus
    // does not land on them.
    if (i >= party.Count()) continue;
    partySlots[i]->SetDie(party[i], /*isMarked=*/false);
    partyGroup->Add(partySlots[i]);
  }
  // Has to follow the loop, which hides the slot that goes on sale. With exactly kRunCapacity
  // dice, the loop hides the slot at that index and this call shows it again with a price.
  OfferNextSlot(party.Count());

  newDieSlot->SetDie(newDie, /*isMarked=*/false);
  newDieGroup->SetItems({newDieSlot});
  newDieGroup->ClearSelection();
  ShowSelection();
  RefreshAction();
  showAnimator->SetBool(kShownParameter, true);
}

// Nothing is offered below kRunCapacity or once the party has reached the limit. With kRunCapacity
// dice and a `diceSlotCount` one higher, the next place costs 4; when it is filled, the party
// equals the limit and no further place is offered. `partySize` also serves as the index of the
// first slot after the last member, so `partySlots` must be longer than the party.
void PartyFullPanel::OfferNextSlot(int partySize) {
  const int limit = std::min(GameManager::Instance()->diceSlotCount, GameManager::kWideDiceSlotCount);
  if (partySize < DiceInventory::kRunCapacity || partySize >= limit) return;
  slotPrice = partySize == DiceInventory::kRunCapacity ? kSeventhSlotPrice : kEighthSlotPrice;
  saleSlot = partySlots[partySize];
  saleSlot->ShowPrice(slotPrice);
  saleSlot->SetActiveIfChanged(true);
  partyGroup->Add(saleSlot);
}

void PartyFullPanel::OnSlotClicked(Ref<DieSlotPanel> slot) {
  PlayEffect(sounds::kClick);
  // The first click on the place on sale puts the new die into it as a preview. The slot then
  // holds a die, so later clicks skip this branch, while `saleSlot` still tells RefreshAction that
  // it is a purchase.
  if (!slot->die && slot->IsForSale()) {
    slot->Clear();
    slot->SetDie(newDieSlot->die, /*isMarked=*/true);
    hintLabel->SetKeyFormat(kBuyKey, MarkedUpName(slot->die));
    addSlotPrice->ShowPrice(slotPrice);
    addSlotPrice->UpdateColour(/*unavailable=*/false);
  }
  // A second click on the same slot drops the selection, and `onSelect` then receives null.
  selected = slot == selected ? nullptr : slot;
  ShowSelection();
  onSelect(selected);
  RefreshAction();
}

// With a slot chosen, that slot gets the frame and the others, the new die's included, get the
// swap marker. With none chosen, frames and markers are off and the party slots show their hints.
void PartyFullPanel::ShowSelection() {
  const auto show = [this](Ref<DieSlotPanel> slot) {
    slot->SetSelectionFrameShown(slot == selected);
    slot->SetSwapMarkerShown(selected && slot != selected);
  };
  show(newDieSlot);
  for (const auto& slot : partySlots) {
    show(slot);
    slot->SetHintShown(!selected);
  }
}

void PartyFullPanel::RefreshAction() {
  // Confirming the place on sale would send away the very die that it is bought for.
  const bool buying = selected && selected == saleSlot;
  const bool leaving = selected && !buying && MayLeave(selected->die);
  addSlotButton->SetActiveIfChanged(buying);
  confirmButton->SetActiveIfChanged(leaving);
  if (leaving) {
    // Choosing the new die means letting it go, so the text speaks of a release; choosing a member
    // speaks of an exchange.
    actionLabel->SetKeyFormat(selected == newDieSlot ? kReleaseKey : kExchangeKey, MarkedUpName(selected->die));
  } else if (selected && !buying) {
    // Reached by an empty slot, the companion or a wearer of Bound gear. Both buttons are hidden
    // by now.
    selected->PlayDenyFeedback();
  }
}

void PartyFullPanel::Confirm() {
  if (!selected || !confirmButton->IsEnabled()) return;
  // Disabled before the callback runs, so that a second press during it stops at the check above.
  confirmButton->SetEnabled(false);
  onConfirm(selected->die);
}

bool PartyFullPanel::HandleInput(InputActionId id, Vec2, bool pressed, float) {
  if (!pressed) return false;
  if (id == InputActionId::Confirm) {
    // The pad has no other way to the button that adds a bought place.
    (addSlotButton->CanClick() ? addSlotButton : confirmButton)->Click();
    return true;
  }
  if (focusedGroup) return SteerFocus(focusedGroup, id);
  if (DirectionOf(id) == NavDirection::None && id != InputActionId::Submit) return false;
  // With nothing focused, the first direction or Submit press only brings the focus to the new
  // die; it neither moves on nor chooses.
  FocusGroup(newDieGroup);
  return true;
}

}  // namespace pebblor
