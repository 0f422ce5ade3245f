#include "runlogic/ui/screens/deals/deal_panel.h"

#include "engine/core/coroutine.h"
#include "engine/core/math.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/rules/dialogue_character.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/selection_group.h"

namespace pebblor {

void DealKindBadge::ShowKind(Ref<CharacterDeal> deal) {
  HideKinds();
  if (deal->kind == DealKind::Trade) firstKindIcon->GetGameObject()->SetActive(true);
  if (deal->kind == DealKind::Gift) secondKindIcon->GetGameObject()->SetActive(true);
}

void DealKindBadge::SetUnavailable(bool unavailable) {
  firstKindIcon->color = secondKindIcon->color = unavailable ? unavailableColor : normalColor;
  availability->SetEnabled(!unavailable);
}

void DealKindBadge::HideKinds() {
  firstKindIcon->GetGameObject()->SetActive(false);
  secondKindIcon->GetGameObject()->SetActive(false);
}

void DealEntryRow::Setup(Ref<CharacterDeal> shown) {
  deal = shown;
  SetActiveIfChanged(true);
  titleLabel->SetText(deal->title);
  deal->PreviewRewards();
  const std::string text = GameUtils::ResolveProgressPlaceholders(deal->text);
  descriptionLabel->SetText(GameUtils::ReplaceTextTokens(GameUtils::ReplaceValueToken(text, deal->MaxEntryValue())));
  kindBadge->ShowKind(deal);
  SetUnavailable(!deal->IsConditionMet());
}

void DealEntryRow::SetUnavailable(bool value) {
  unavailable = value;
  titleLabel->color = value ? unavailableTitleColor : titleColor;
  background->color = value ? unavailableBackgroundColor : backgroundColor;
  kindBadge->SetUnavailable(value);
}

void DealEntryRow::Choose() {
  if (unavailable) return;
  // The choice sounds as it is made and again once its deal is handled; each draws its own pitch, so the two are
  // heard as one fuller sound rather than one sound doubled.
  ChooseUnchecked();
  PlayVariedEffect(sounds::kChoose);
}

void DealEntryRow::ChooseUnchecked() {
  PlayVariedEffect(sounds::kChoose);
  RunManager::Instance()->RequestCharacterDialogueEnd(deal);
  handler(deal);
}

void DealEntryRow::SetSelected(bool selected) { marker->SetActive(selected); }

void DealEntryRow::Submit(bool) {
  if (GetGameObject()->ActiveInHierarchy()) Choose();
}

void DealEntryRow::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) Choose();
}

void DealPanel::Init() {
  for (Ref<DealEntryRow> row : rows) row->SetHandler({this, &DealPanel::OnDealChosen});
  selection = NewSelectionGroup({.horizontal = false});
}

Ref<SelectionGroup> DealPanel::Show(Ref<CharacterRequest> shown) {
  request = shown;
  SetActiveIfChanged(true);
  Hide();
  SelectionGroup::Items items;
  // An offer with more deals than rows shows the first ones.
  for (Ref<CharacterDeal> deal : request->offer->deals.Slice(0, rows.Count())) {
    const Ref<DealEntryRow> row = rows[items.Count()];
    row->Setup(deal);
    items.Add(row);
  }
  selection->SetItems(items);
  selection->SetEnabled(true);
  return selection;
}

void DealPanel::Hide() {
  for (Ref<DealEntryRow> row : rows) row->SetActiveIfChanged(false);
  DropFocus(selection);
  selection->SetEnabled(false);
}

void DealPanel::OnDealChosen(Ref<CharacterDeal> deal) {
  SetActiveIfChanged(false);
  if (deal->note.empty()) onClosed();
}

void DealPanel::CompleteRequest() { request->onFinished(true); }

bool DealPanel::HandleInput(InputActionId id, Vec2, bool pressed, float) {
  if (!pressed) return false;
  if (id != InputActionId::Submit) return SteerFocus(selection, id);
  selection->Submit(true);
  return true;
}

}  // namespace pebblor
