/*
 * Offers modifiers, either one to accept or decline or several to choose from. ModifierOfferPanel
 * switches on one child and switches off the other, and passes the onDone of either on to its own.
 * Definitions become Modifier objects through ModifierFactory at the moment they are shown. The
 * outcome is not handed over with onDone: it stays in the single offer's fields or in the list's
 * selection, to be read from there.
 */
#include "runlogic/ui/screens/rewards/modifier_offer_panel.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/items/modifier_table.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/presentation/challenges/entry_event_view.h"
#include "runlogic/rules/modifier.h"
#include "runlogic/rules/modifier_factory.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/goals/goal_card.h"
#include "runlogic/ui/screens/hub/hub_page.h"
#include "runlogic/ui/screens/hub/relic_step_panel.h"

namespace pebblor {
namespace {

constexpr float kShrunkCardScale = 0.7f;

}  // namespace

void ModifierChoiceItem::Reset() {
  modifier = nullptr;
  goalCard->ApplyColours();
  SetSelected(false);
}

void ModifierChoiceItem::Show(Ref<Modifier> shown) {
  modifier = shown;
  goalCard->ShowModifier(modifier);
}

void ModifierChoiceItem::OnPointerClick(PointerEvent& event) {
  // On the items of a list this leads to ModifierChoiceList::Select; other mouse buttons do
  // nothing.
  if (event.IsLeft()) onClick(this);
}

void SingleModifierOffer::Init() {
  declineButton->AddClickHandler({this, &SingleModifierOffer::Decline});
  acceptButton->AddClickHandler({this, &SingleModifierOffer::Accept});
  item->Reset();
}

void SingleModifierOffer::Show(Ref<ModifierDefinition> offered) {
  definition = offered;
  modifier = ModifierFactory::Create(definition);
  item->Show(modifier);
  item->SetVeil(false);
  const bool hasExtraText = !definition->extraText.empty();
  extraTextObject->SetActive(hasExtraText);
  extraText->SetText(definition->extraText);
  // The scale is set in both cases, so a card shrunk to 0.7 for one offer returns to full size for
  // the next one without extra text.
  cardTransform->SetLocalScale(hasExtraText ? kOne * kShrunkCardScale : kOne);
}

// Show has already filled definition and modifier, and they stay filled. That is what tells an
// accepted offer from a declined one.
void SingleModifierOffer::Accept() {
  PlayEffect(sounds::kConfirm);
  onDone();
}

void SingleModifierOffer::Decline() {
  PlayEffect(sounds::kDecline);
  // Both are cleared before onDone, because the owner may read them within that call.
  definition = nullptr;
  modifier = nullptr;
  onDone();
}

void ModifierChoiceList::Init() {
  secondButton->AddClickHandler({this, &ModifierChoiceList::OnSecondButton});
  confirmButton->AddClickHandler({this, &ModifierChoiceList::OnConfirm});
  for (const Ref<ModifierChoiceItem> item : items) {
    item->Reset();
    item->onClick = {this, &ModifierChoiceList::Select};
  }
}

void ModifierChoiceList::ShowList(const List<Ref<ModifierDefinition>>& definitions) {
  for (int i = 0; i < items.Count(); ++i) {
    // With five items and three definitions, items 3 and 4 get no modifier and are hidden.
    // Definitions beyond the number of items get no card.
    const Ref<Modifier> offered = i < definitions.Count() ? ModifierFactory::Create(definitions[i]) : nullptr;
    items[i]->SetActiveIfChanged(static_cast<bool>(offered));
    if (offered) items[i]->Show(offered);
  }
  // A choice made in an earlier list must not carry over. This also brings back the hint and hides
  // the confirm button.
  ClearSelection();
}

void ModifierChoiceList::Select(Ref<ModifierChoiceItem> item) {
  SetChoice(item == selected ? nullptr : item);
  PlayEffect(sounds::kSelect);
}

// The one place that writes selected, so that highlights, veils, confirm button and hint cannot
// disagree with it. An item passed in must have been shown before, since the button's label reads
// the title through its modifier.
void ModifierChoiceList::SetChoice(Ref<ModifierChoiceItem> item) {
  selected = item;
  const bool any = static_cast<bool>(selected);
  for (const Ref<ModifierChoiceItem> each : items) {
    each->SetSelected(each == selected);
    // If item 1 of three is chosen, items 0 and 2 are veiled. Without a choice no item is.
    each->SetVeil(any && each != selected);
  }
  confirmButton->SetInteractable(any, true);
  if (any) {
    confirmButton->SetLabelKeyFormat(kConfirmKey, HighlightedName(selected->modifier->definition->title));
  } else {
    confirmButton->SetLabelText({});
  }
  confirmButton->SetShown(any);
  hint->SetActive(!any);
}

void ModifierChoiceList::OnConfirm() {
  if (!selected) return;
  onDone();
  PlayEffect(sounds::kConfirm);
}

void ModifierChoiceList::OnSecondButton() {
  PlayEffect(sounds::kDecline);
  onDone();
}

void ModifierOfferPanel::Init() {
  singleOffer->Init();
  choiceList->Init();
  // OnChildDone looks up the panel's own onDone only when it runs, so the owner may set that after
  // Init.
  singleOffer->onDone = choiceList->onDone = {this, &ModifierOfferPanel::OnChildDone};
  tooltips->Init();
  List<Ref<ModifierChoiceItem>> all = choiceList->items;
  // The single offer's card joins those of the list, so that all of them use the same tooltip
  // stack.
  all.Add(singleOffer->item);
  for (const auto item : all)
    item->goalCard->BindKeywordHandlers(tooltips->TooltipHandler(), tooltips->ChangedHandler());
}

void ModifierOfferPanel::ShowSingle(Ref<ModifierDefinition> definition) {
  singleOffer->SetActiveIfChanged(true);
  choiceList->SetActiveIfChanged(false);
  singleOffer->Show(definition);
}

void ModifierOfferPanel::ShowList(const List<Ref<ModifierDefinition>>& definitions) {
  singleOffer->SetActiveIfChanged(false);
  choiceList->SetActiveIfChanged(true);
  choiceList->ShowList(definitions);
}

}  // namespace pebblor
