/*
 * Offers relics for the hub, either one alone or several of which one may be taken.
 * `RelicStepPanel` keeps one of its two offers active and passes input to it. When an offer ends,
 * its `onDone` runs `OnChildDone`, which tidies up and calls the step's own `onDone`, so the hub
 * can show the next relic in the same panels. A relic that finds no room does not end the offer
 * that way: another screen opens, and the hub goes on when that one returns.
 */
#include "runlogic/ui/screens/hub/relic_step_panel.h"

#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"
#include "runlogic/actions/commands/command_outcome.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/rules/relic.h"
#include "runlogic/run/current_save.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/item_records.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/relics/relic_card.h"

namespace pebblor {

void RelicOfferPanel::Init() {
  skipButton->AddClickHandler({this, &RelicOfferPanel::Skip});
  takeButton->AddClickHandler({this, &RelicOfferPanel::Take});
  if (takePrompt) takePrompt->SetAction(InputActionId::Confirm);
  if (skipPrompt) skipPrompt->SetAction(InputActionId::Alternate);
}

bool RelicOfferPanel::Confirm() {
  TryClick(takeButton);
  // The press is never reported as used up, even when the button was clicked.
  return false;
}

void RelicOfferPanel::Gain(Ref<RelicDefinition> taken) {
  PlayEffect(sounds::kCollect);
  // An empty result means that the relic was not added. `onDone` is then left uncalled, because
  // the visit goes on through the hub's `Resume` after the requested screen. The relic counts as
  // seen in both cases.
  const Ref<Relic> added = RelicInventory::Instance()->Add(taken->key);
  CurrentSave()->itemRecords->MarkRelicSeen(taken);
  if (added) {
    onDone();
  } else {
    RunManager::Instance()->RequestRelicReward(taken);
  }
}

void SingleRelicOffer::Init() {
  RelicOfferPanel::Init();
  card->Reset();
}

void SingleRelicOffer::Show(Ref<RelicDefinition> offered) {
  relic = offered;
  card->Show(relic);
  card->ShowChoice(nullptr);
  animator->SetBool(kShownParameter, true);
}

void SingleRelicOffer::Skip() {
  PlayEffect(sounds::kSkip);
  CommandQueue::LogRelicEvent(relic->id, OutcomeEventCode::Skipped);
  // Cleared before `onDone`, which may offer the next relic through this same object. Clearing it
  // afterwards would wipe out the new one.
  relic = nullptr;
  onDone();
}

bool SingleRelicOffer::HandleInput(InputActionId id, Vec2, bool pressed, float) {
  if (pressed && id == InputActionId::Alternate) skipButton->Click();
  return false;
}

void RelicChoicePanel::Init() {
  RelicOfferPanel::Init();
  for (const Ref<RelicOfferCard> card : cards) {
    card->Reset();
    card->onClick = {this, &RelicChoicePanel::Select};
  }
  selection = NewSelectionGroup({});
}

void RelicChoicePanel::Show(const List<Ref<RelicDefinition>>& group) {
  // The old focus is dropped before the cards change, and the choice is cleared so that none
  // carries over from an earlier group. The selection then receives just the items that
  // `ShowRelicsOn` returned.
  DropFocus(selection);
  const SelectionGroup::Items shown = ShowRelicsOn(cards, group);
  SetChoice(nullptr);
  animator->SetTrigger(kShownParameter);
  selection->SetItems(shown);
  // By pad no relic would look focused until a move, and a press would choose none: the first one takes the focus,
  // which marks it without choosing it.
  if (InputManager::Instance()->GamepadMode()) selection->Focus();
}

void RelicChoicePanel::Select(Ref<RelicOfferCard> card) {
  // Choosing the same card twice takes the choice back: a click on A selects A, and another click
  // on A leaves nothing chosen.
  SetChoice(card == selected ? nullptr : card);
  PlayEffect(sounds::kSelect);
}

// All changes of choice pass through here, which keeps the cards, button, caption, prompt and hint
// in step. The hint is visible exactly when the take button is not.
void RelicChoicePanel::SetChoice(Ref<RelicOfferCard> card) {
  selected = card;
  const bool any = static_cast<bool>(selected);
  for (const Ref<RelicOfferCard> each : cards) each->ShowChoice(selected);
  takeButton->SetInteractable(any, true);
  if (any) {
    takeButton->SetLabelKeyFormat(kTakeKey, HighlightedName(selected->GetDefinition()->title));
  } else {
    takeButton->SetLabelText({});
  }
  takeButton->SetShown(any);
  hint->SetActive(!any);
  if (takePrompt) takePrompt->SetIconEnabled(any);
}

void RelicChoicePanel::Take() {
  // There may be no choice yet, and the definition below is read from the chosen card.
  if (!selected) return;
  selected->SetSelected(false);
  Gain(selected->GetDefinition());
}

void RelicChoicePanel::Skip() {
  PlayEffect(sounds::kSkip);
  onDone();
}

bool RelicChoicePanel::HandleInput(InputActionId id, Vec2, bool pressed, float) {
  // Releases are ignored, so one press skips or moves once. Inputs other than Alternate steer the
  // focus along the row.
  if (!pressed) return false;
  if (id != InputActionId::Alternate) return SteerAlongRow(selection, id);
  skipButton->Click();
  return true;
}

void RelicStepPanel::Init() {
  singleOffer->Init();
  relicChoice->Init();
  singleOffer->onDone = relicChoice->onDone = {this, &RelicStepPanel::OnChildDone};
  tooltips->Init();
  ExplainKeywordsIn(tooltips, singleOffer->card->description);
  for (const Ref<RelicOfferCard> card : relicChoice->cards) ExplainKeywordsIn(tooltips, card->description);
}

void RelicStepPanel::ShowRelic(Ref<RelicDefinition> relic) {
  SwitchTo(singleOffer);
  singleOffer->Show(relic);
  // Comes after `SwitchTo`, which resets the stack. In gamepad mode the explanations are pinned,
  // as there may be no pointer to bring them up.
  tooltips->SetPinned(InputManager::Instance()->GamepadMode());
  CurrentSave()->itemRecords->MarkRelicSeen(relic);
}

void RelicStepPanel::ShowGroup(const List<Ref<RelicDefinition>>& group) {
  SwitchTo(relicChoice);
  relicChoice->Show(group);
  for (const Ref<RelicDefinition> relic : group) {
    // The relics count as seen when they are offered, whether or not one is taken. Empty entries
    // in the group are passed over.
    if (relic) CurrentSave()->itemRecords->MarkRelicSeen(relic);
  }
}

void RelicStepPanel::SwitchTo(Ref<RelicOfferPanel> offer) {
  tooltips->Reset();
  singleOffer->SetActiveIfChanged(offer == singleOffer);
  relicChoice->SetActiveIfChanged(offer == relicChoice);
  current = offer;
}

void RelicStepPanel::OnChildDone() {
  tooltips->Reset();
  // Cleared before `onDone`, since the hub may show the next offer within that call and so set
  // `current` anew.
  current = nullptr;
  onDone();
}

bool RelicStepPanel::HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  return current && current->HandleInput(id, value, pressed, amount);
}

}  // namespace pebblor
