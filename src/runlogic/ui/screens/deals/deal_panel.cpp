/*
 * Lists a character's deals as rows and passes on the one that is chosen. The panel fills one row
 * per deal and gives the rows to a selection group; button input reaches them through that group
 * and the mouse through pointer events, and both end in the same choice, which an unavailable row
 * refuses. A chosen row tells the run manager first and then the panel, which puts itself away.
 * Init has to run before Show, as it creates the group and sets the handlers.
 */
#include "runlogic/ui/screens/deals/deal_panel.h"

#include "engine/core/coroutine.h"
#include "engine/core/math.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/data/texts/keyword_table.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/rules/dialogue_character.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"

namespace pebblor {
namespace {

/// The keyword that says what the mark of a deal's kind means; the kinds without a mark have none.
std::string_view KindKeyword(DealKind kind) {
  switch (kind) {
    case DealKind::Gift: return "DealGift";
    case DealKind::Trade: return "DealTrade";
    default: return {};
  }
}

}  // namespace

// Both icons are cleared first because rows are reused; a deal that is neither a trade nor a gift
// ends up with none.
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
  // The label replaces the tokens as it sets the words, and keeps the keywords that their icons bring.
  descriptionRules->SetText(GameUtils::ReplaceValueToken(text, deal->MaxEntryValue()));
  // Inserted once the text is set, and at position 0, so the kind is explained ahead of the
  // keywords from the text.
  if (const std::string_view key = KindKeyword(deal->kind); !key.empty())
    descriptionRules->InsertKeyword(KeywordTable::Get(key), 0);
  kindBadge->ShowKind(deal);
  SetUnavailable(!deal->IsConditionMet());
}

// The flag is what blocks a choice, while the colours only show it. Both states are written out so
// that a reused row loses its former look.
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

// Does not look at the flag, so a caller that must respect availability goes through Choose.
void DealEntryRow::ChooseUnchecked() {
  PlayVariedEffect(sounds::kChoose);
  RunManager::Instance()->RequestCharacterDialogueEnd(deal);
  handler(deal);
}

// Clears the stack even when about to show, since all rows share it and another row's keywords may
// still be up.
void DealEntryRow::ExplainKeywords(bool shown) {
  if (!tooltips) return;
  tooltips->HideAll();
  if (shown) tooltips->Explain(*descriptionRules->shownKeywords);
}

void DealEntryRow::SetSelected(bool selected) {
  marker->SetActive(selected);
  ExplainKeywords(selected);
}

// Choosing a deal hides the panel but leaves its selection enabled, so a second submit can still
// arrive here; the hidden row ignores it.
void DealEntryRow::Submit(bool) {
  if (GetGameObject()->ActiveInHierarchy()) Choose();
}

void DealEntryRow::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) Choose();
}

void DealEntryRow::OnPointerEnter(PointerEvent&) { ExplainKeywords(true); }

void DealEntryRow::OnPointerExit(PointerEvent&) { ExplainKeywords(false); }

void DealPanel::Init() {
  if (tooltips) tooltips->Init();
  for (Ref<DealEntryRow> row : rows) {
    row->SetHandler({this, &DealPanel::OnDealChosen});
    row->SetTooltipStack(tooltips);
  }
  selection = NewSelectionGroup({.horizontal = false});
}

Ref<SelectionGroup> DealPanel::Show(Ref<CharacterRequest> shown) {
  request = shown;
  SetActiveIfChanged(true);
  Hide();
  SelectionGroup::Items items;
  // An offer with more deals than rows shows the first ones.
  for (Ref<CharacterDeal> deal : request->offer->deals.Slice(0, rows.Count())) {
    // The count of items so far is also the next free row: with two deals and three rows, rows 0
    // and 1 are filled and row 2 stays hidden.
    const Ref<DealEntryRow> row = rows[items.Count()];
    row->Setup(deal);
    items.Add(row);
  }
  selection->SetItems(items);
  selection->SetEnabled(true);
  return selection;
}

// Empties the panel without switching its own object off, which lets Show call it just after
// activating the panel.
void DealPanel::Hide() {
  for (Ref<DealEntryRow> row : rows) row->SetActiveIfChanged(false);
  if (tooltips) tooltips->HideAll();
  DropFocus(selection);
  selection->SetEnabled(false);
}

void DealPanel::OnDealChosen(Ref<CharacterDeal> deal) {
  SetActiveIfChanged(false);
  if (tooltips) tooltips->HideAll();
  // A deal with a note does not report the closing here, although the panel is hidden either way.
  if (deal->note.empty()) onClosed();
}

void DealPanel::CompleteRequest() { request->onFinished(true); }

// Submit counts as handled even if the focused row is unavailable and refuses it; releases are
// left to others.
bool DealPanel::HandleInput(InputActionId id, Vec2, bool pressed, float) {
  if (!pressed) return false;
  if (id != InputActionId::Submit) return SteerFocus(selection, id);
  selection->Submit(true);
  return true;
}

}  // namespace pebblor
