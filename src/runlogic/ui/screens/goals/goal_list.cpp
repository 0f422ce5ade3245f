/*
 * Runs the goal cards of a list, the popup around that list, and a page where one modifier is
 * chosen. The popup's visibility and its `open` flag change together, and hiding it also hides the
 * list's items. On the page, a card's click passes through its `onClicked` to OnCardClicked, which
 * keeps at most one card picked and sets the dimming, the detail panels and the pay button to
 * match.
 */
#include "runlogic/ui/screens/goals/goal_list.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/encounters/goal_table.h"
#include "runlogic/data/items/modifier_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/rules/modifier.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/goals/goal_card.h"
#include "runlogic/ui/screens/goals/goal_condition_section.h"
#include "runlogic/ui/screens/goals/goal_sections.h"
#include "runlogic/ui/screens/shop/shop_slot.h"

namespace pebblor {

void GoalCardBase::HideSections() {
  patternSection->SetActiveIfChanged(false);
  counterSection->SetActiveIfChanged(false);
  progressSection->SetActiveIfChanged(false);
  conditionSection->SetActiveIfChanged(false);
}

void GoalCardBase::BindKeywordHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed) {
  description->SetHandlers(tooltip, changed);
}

void GoalCardBase::ShowDefinition(Ref<ModifierDefinition> definition) {
  HideSections();
  title->SetText(definition->title);
  description->SetText(definition->description);
  conditionSection->Clear();
  const Ref<GoalDefinition> goal = definition->goal;
  if (!goal) return;
  switch (goal->kind) {
    case GoalKind::Pattern:
      patternSection->SetActiveIfChanged(true);
      GoalTable::PrepareGoal(goal);
      patternSection->Setup(goal);
      break;
    case GoalKind::Counter: counterSection->SetActiveIfChanged(true); break;
    case GoalKind::Progress:
      progressSection->SetActiveIfChanged(true);
      progressSection->Setup(goal);
      break;
    case GoalKind::Condition: conditionSection->SetActiveIfChanged(true); break;
    default: break;
  }
  RebuildLayout(layoutRoot);
}

void ScaledGoalCard::FitWidth() {
  // One factor serves both axes, so the card keeps its proportions: a rectangle half as wide as
  // kReferenceWidth gives 0.5. The rectangle needs its final width before this runs.
  const float scale = GetRectTransform()->GetRect().width / kReferenceWidth;
  card->GetTransform()->SetLocalScale({scale, scale, 0});
}

void GoalListPanel::HideAll() {
  for (const auto& item : items) item->SetActiveIfChanged(false);
}

void GoalListPanel::Prepare() {
  HideAll();
  for (const auto& item : items) item->Card()->ApplyColours();
}

void GoalListPanel::FitAll() {
  for (const auto& item : items) item->FitWidth();
}

void GoalListPanel::HideExtras() {
  for (const auto& extra : extras) extra->SetActive(false);
}

void GoalListPopup::Init() {
  open = false;
  list->HideAll();
  SetActiveIfChanged(false);
  for (const auto& item : list->items) item->Card()->ApplyColours();
  closeButton->AddClickHandler({this, &GoalListPopup::Close});
}

// While the tutorial restricts input, the button works only when it is the tutorial's target.
// Toggle and Hide make no such check.
void GoalListPopup::Close() {
  const Ref<GameManager> game = GameManager::Instance();
  if (game->tutorialRestricted && !game->IsTutorialTargetObject(closeButton->GetGameObject())) return;
  Hide();
}

void GoalListPopup::Toggle() {
  if (open) return Hide();
  Open();
  PlayEffect(sounds::kPopup);
}

// Leaves the items alone. Init and Hide switch them off, so those to be seen must be activated
// separately.
void GoalListPopup::Open() {
  open = true;
  SetActiveIfChanged(true);
}

void GoalListPopup::Hide() {
  open = false;
  list->HideAll();
  SetActiveIfChanged(false);
}

// A null modifier hides the card and skips ShowModifier, which reads through it. The picked and
// dimmed looks are reset first, because the card may still carry them from its last modifier.
void ModifierChoiceCard::Setup(Ref<pebblor::Modifier> shown) {
  pickedObject->SetActive(false);
  detailPanel->SetActiveIfChanged(false);
  detailPanel->SetEnabled(true);
  dimOverlay->SetActive(false);
  modifier = shown;
  SetActiveIfChanged(static_cast<bool>(modifier));
  if (modifier) card->ShowModifier(modifier);
}

void ModifierChoiceCard::SetPicked(bool picked) {
  pickedObject->SetActive(picked);
  detailPanel->SetActiveIfChanged(picked);
  // While the card is picked, the panel is shown but disabled; unpicking or Setup enables it
  // again.
  detailPanel->SetEnabled(!picked);
}

void ModifierChoiceCard::SetDimmed(bool dimmed) { dimOverlay->SetActive(dimmed); }

void ModifierChoiceCard::ApplyColours() { card->ApplyColours(); }

void ModifierChoiceCard::Click() {
  const Ref<GameManager> game = GameManager::Instance();
  if (game->tutorialRestricted && !game->IsTutorialTarget(this)) return;
  PlaySound();
  onClicked(this);
}

void ModifierChoiceCard::PlaySound() { PlayEffect(sounds::kShopSlot); }

void ModifierChoiceCard::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) Click();
}

void ModifierChoicePage::Init() {
  paySlot->Init();
  // The slot gets a handler that does nothing, so a click on it has no effect on the page.
  paySlot->onClicked = Unowned([](Ref<ShopSlot>) {});
  paySlot->ShowPrice(kPrice);
  for (const auto& card : cards) {
    card->onClicked = {this, &ModifierChoicePage::OnCardClicked};
    card->ApplyColours();
  }
}

void ModifierChoicePage::OnCardClicked(Ref<ModifierChoiceCard> card) {
  if (done) return;
  PlayEffect(sounds::kPick);
  // Taken before `picked` changes: clicking card B while A is picked moves the pick to B, and
  // clicking B again leaves none.
  const bool again = picked == card;
  if (picked) picked->SetPicked(false);
  picked = again ? nullptr : card;
  if (picked) {
    // The detail panels go off first, since SetPicked then turns the picked card's own back on. In
    // the other order it would end up hidden.
    for (const auto& each : cards) each->detailPanel->SetActiveIfChanged(false);
    picked->SetPicked(true);
    for (const auto& each : cards) each->SetDimmed(each != picked);
    paySlot->RefreshButton(true);
  } else {
    for (const auto& each : cards) {
      each->SetDimmed(false);
      // With nothing picked, all cards show their detail panels, including the one that
      // SetPicked(false) has just hidden.
      each->detailPanel->SetActiveIfChanged(true);
    }
    paySlot->RefreshButton(false);
  }
}

void ModifierChoicePage::UpdatePriceColour() { paySlot->UpdatePriceColour(); }

void ModifierChoicePage::SetCallbacks(Callback<void()> first, Callback<void()> second) {
  firstCallback = first;
  secondCallback = second;
}

}  // namespace pebblor
