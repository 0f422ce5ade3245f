/*
 * Lets the player choose, among the offered relic and the held ones, the one to go without, and
 * reports it to the owner on confirmation. `selected` is the choice and `activeGroup` the group
 * with the focus; the two are independent, so moving the focus doesn't change the choice.
 * `SetChoice` brings cards, button and prompt in line with the choice. `Init` and
 * `SetChosenHandler` must come before the first confirmation, and `Open` starts each question
 * afresh.
 */
#include "runlogic/ui/screens/relics/relic_swap_panel.h"

#include "engine/animation/animator.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/hub/hub_page.h"
#include "runlogic/ui/screens/hub/relic_step_panel.h"
#include "runlogic/ui/screens/relics/relic_card.h"

namespace pebblor {

void RelicSwapPanel::Init() {
  confirmButton->SetClickHandler({this, &RelicSwapPanel::Confirm});
  tooltipStack->Init();
  for (const Ref<RelicOfferCard> slot : AllSlots()) {
    slot->Reset();
    // The card calls this for a pointer click and for a submit alike.
    slot->onClick = {this, &RelicSwapPanel::OnSlotSelected};
  }
  BindTooltips();
  offeredGroup = NewSelectionGroup({.secondFlag = false, .wrap = false});
  offeredGroup->SetHandlers({this, &RelicSwapPanel::OnNewGroupOut}, nullptr);
  ownedGroup = NewSelectionGroup({.horizontal = false, .secondFlag = false, .wrap = false});
  ownedGroup->SetHandlers({this, &RelicSwapPanel::OnOwnedGroupOut}, nullptr);
  if (prompt) prompt->SetAction(InputActionId::Confirm);
}

List<Ref<RelicOfferCard>> RelicSwapPanel::AllSlots() const {
  List<Ref<RelicOfferCard>> slots{offeredSlot};
  slots.AddRange(ownedSlots);
  return slots;
}

void RelicSwapPanel::Open(Ref<RelicDefinition> offered) {
  // `Confirm` leaves the button disabled, so each new question has to enable it again.
  confirmButton->SetInteractable(true, true);
  // With no active group, the next direction or submit starts at the offered relic instead of
  // where the last question ended.
  activeGroup = nullptr;
  DropFocus(offeredGroup);
  DropFocus(ownedGroup);
  tooltipStack->Reset();
  ownedGroup->SetItems(ShowRelicsOn(ownedSlots, HeldRelicRows()));
  offeredGroup->SetItems(ShowRelicsOn({offeredSlot}, {offered}));
  // Clears the marks and veils of the last question and hides the confirm button until a card is
  // chosen.
  SetChoice(nullptr);
  animator->SetBool(kShownParameter, true);
  // By pad no relic would look focused until a move: the found one takes the focus, as a first move would give it.
  if (InputManager::Instance()->GamepadMode()) MoveFocusTo(offeredGroup);
}

void RelicSwapPanel::OnSlotSelected(Ref<RelicOfferCard> slot) {
  PlayEffect(sounds::kSelect);
  // Choosing A and then B moves the mark to B and veils A; choosing B again leaves no choice and
  // lifts the veils.
  SetChoice(slot == selected ? nullptr : slot);
  if (selected) PlayEffect(sounds::kPick);
}

void RelicSwapPanel::SetChoice(Ref<RelicOfferCard> slot) {
  selected = slot;
  for (const Ref<RelicOfferCard> each : AllSlots()) each->ShowChoice(selected);
  SetPrompt(selected ? selected->GetDefinition() : nullptr);
}

void RelicSwapPanel::SetPrompt(Ref<RelicDefinition> relic) {
  confirmButton->SetActiveIfChanged(static_cast<bool>(relic));
  // The wording depends on `selected`, which `SetChoice` must therefore set before it calls this.
  // With no relic the old text stays, but its button is hidden.
  if (relic)
    promptLabel->SetKeyFormat(selected == offeredSlot ? kDeclineKey : kReplaceKey, HighlightedName(relic->title));
}

void RelicSwapPanel::Confirm() {
  if (!selected) return;
  tooltipStack->Reset();
  // Disabled before the handler runs, so the button is already off while the owner acts on the
  // answer.
  confirmButton->SetInteractable(false);
  chosenHandler(selected->GetDefinition());
}

void RelicSwapPanel::SetOverlays(bool shown) {
  // With nothing chosen, `shown` veils every card, whereas `ShowChoice` would then veil none.
  for (const Ref<RelicOfferCard> slot : AllSlots()) slot->SetVeil(shown && slot != selected);
}

void RelicSwapPanel::BindTooltips() {
  for (const Ref<RelicOfferCard> slot : AllSlots()) ExplainKeywordsIn(tooltipStack, slot->description);
}

bool RelicSwapPanel::HandleInput(InputActionId id, Vec2, bool pressed, float) {
  if (!pressed) return false;
  if (id == InputActionId::Confirm) {
    // Goes through the button, whose handler is `Confirm`. The input counts as handled even when
    // no card is chosen.
    confirmButton->Click();
    return true;
  }
  if (activeGroup) return SteerFocus(activeGroup, id);
  // The first direction or submit only places the focus on the offered card; it chooses nothing.
  // Other inputs are left to the caller.
  if (DirectionOf(id) == NavDirection::None && id != InputActionId::Submit) return false;
  MoveFocusTo(offeredGroup);
  return true;
}

void RelicSwapPanel::MoveFocusTo(Ref<SelectionGroup> group) {
  // The old group loses its focus first, so that two groups never show one at once.
  if (activeGroup) activeGroup->ClearSelection();
  activeGroup = group;
  group->Focus();
}

void RelicSwapPanel::OnNewGroupOut(Ref<SelectionGroup>, NavDirection direction) {
  // The offered card lies to the left of the held ones: right leads out of its group and left
  // leads back. Other directions leave the focus where it is.
  if (direction == NavDirection::Right) MoveFocusTo(ownedGroup);
}

void RelicSwapPanel::OnOwnedGroupOut(Ref<SelectionGroup>, NavDirection direction) {
  if (direction == NavDirection::Left) MoveFocusTo(offeredGroup);
}

}  // namespace pebblor
