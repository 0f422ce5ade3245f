/*
 * Runs the draft from blank cards to a decision. ShowGiven or ShowDraft stores the request, Draw
 * makes the candidates and deals them, and the cards report clicks to OnCardPicked. The request's
 * `pick` flag splits the two uses: a pick draws at once and Confirm takes the selected die, while
 * a preview starts its fight with the dice drawn. Those dice stay in `offeredDice` after the
 * preview, so that a later pick can destroy the ones nobody won.
 */
#include "runlogic/ui/screens/draft/die_draft_panel.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/ui/text_label.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/config/ui_configs.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_random.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/draft/die_card.h"
#include "runlogic/ui/screens/draft/die_choice_request.h"
#include "runlogic/ui/screens/shop/price_tag.h"

namespace pebblor {
namespace {

// A single candidate stands on the middle of the first three cards, between two blanks; the row has more cards than
// that, and the others stay away so that the candidate is seen in the middle.
constexpr int kMiddleCard = 1;
constexpr int kSingleLayoutCards = 3;

void PlayClick() { PlayEffect(sounds::kClick); }

void LayBlank(Ref<DieCard> card) {
  card->SetActiveIfChanged(true);
  card->SetBlank(true);
}

}  // namespace

void DieDraftPanel::Init(Callback<void(Ref<Die>)> pickHandler, Callback<void()> unpickHandler) {
  // The group is made anew each time, so handlers set on an earlier one are lost and must be set
  // again after Init.
  selection = NewSelectionGroup({.wrap = false});
  onPick = pickHandler;
  onUnpick = unpickHandler;
  Clear();

  drawButton->SetClickHandler({this, &DieDraftPanel::Draw});
  drawButton->AddClickHandler(&PlayClick);
  for (const auto& card : cards) {
    card->ResetPrompt();
    if (!GameManager::Instance()->features.draftButtonUnlocked) continue;
    card->Init();
    card->onButton = {this, &DieDraftPanel::OnCardMarked};
    // The badge that marks the chosen card serves as the focus frame while a card is blank.
    card->onFocusBlank = [](Ref<DieCard> blank, Ref<Die>, bool focused) { blank->SetBadgeVisible(focused); };
  }
  confirmButton->SetClickHandler({this, &DieDraftPanel::Confirm});
  confirmButton->AddClickHandler(&PlayClick);

  tooltips->Init();
  BindKeywordLists();
  drawPrompt->SetAction(InputActionId::Confirm);
  confirmPrompt->SetAction(InputActionId::Confirm);
}

void DieDraftPanel::BindKeywordLists() {
  for (const auto& card : cards) card->SetKeywordHandlers(tooltips->TooltipHandler(), tooltips->ChangedHandler());
}

void DieDraftPanel::SetRequest(Ref<DieChoiceRequest> shown) {
  request = shown;
  tooltips->Refresh();
  confirmButton->SetLabelKey(request->pick ? kWaitingKey : kPreviewKey);
  // A pick starts with a dead button until a card is selected; a preview needs no selection.
  confirmButton->SetInteractable(!request->pick);
  confirmPrompt->SetIconEnabled(!request->pick);
  SetExtraMarks(request->pick);
}

void DieDraftPanel::PrepareClass() {
  draftClass = DieClass::None;
  costText->SetEnabled(false);
  if (!GameManager::Instance()->features.draftButtonUnlocked) return;
  const auto place = RunManager::Instance()->CurrentPlace();
  // Falls back to Flint when there is no place or the place links to no class. While the feature
  // is locked the class stays None, for which SetClass hides the button.
  draftClass = place && place->linkClass != DieClass::None ? place->linkClass : DieClass::Flint;
}

void DieDraftPanel::ShowGiven(Ref<DieChoiceRequest> shown) {
  DropFocus(selection);
  PrepareClass();
  SetRequest(shown);
  // The cards turn one by one, and must not show the last draft's dice meanwhile.
  for (const auto& card : cards) {
    card->Clear();
    card->SetBlank(true);
  }
  Draw();
  // Clear took the die from each card above, so a die here means that Draw dealt one, and the
  // focus can go there.
  for (const auto& card : cards) {
    if (card->die) selection->Add(card);
  }
}

void DieDraftPanel::ShowDraft(Ref<DieChoiceRequest> shown) {
  PrepareClass();
  drawButton->SetActiveIfChanged(!shown->pick);
  SetRequest(shown);

  SelectionGroup::Items selectable;
  for (int i = 0; i < cards.Count(); ++i) {
    cards[i]->Clear();
    // A single candidate lays three cards; otherwise DrawCount decides, and cards beyond it stay
    // cleared.
    if (i >= (request->single ? kSingleLayoutCards : DrawCount())) continue;
    LayBlank(cards[i]);
    // Has to follow LayBlank, which may show the button that a class of None hides again.
    cards[i]->SetClass(request->single ? DieClass::None : draftClass);
    if (!request->single) selectable.Add(cards[i]);
  }
  classAnimator->SetBool(kShownParameter, true);

  request->pick ? Draw() : confirmButton->SetActiveIfChanged(false);
  selection->SetItems(selectable);
}

// An encounter's amount wins over the request's count: an amount of 4 with a count of 3 lays four
// cards. The request must be set first.
int DieDraftPanel::DrawCount() const { return request->encounter ? request->encounter->amount : request->count; }

void DieDraftPanel::Draw() {
  // The coins are tested first, so that marks that cost too much can still be taken back.
  const auto run = RunManager::Instance();
  if (MarkCost() > 0) {
    if (run->coins < MarkCost()) return;
    run->SpendCoins(MarkCost());
  }
  // Turning a card to its front does not hide the class button, so it goes here.
  for (const auto& card : cards) card->SetButtonShown(false);
  SetPickHints(false);

  const List<Ref<Die>> candidates = MakeCandidates();
  // A pick must leave the preview's list as it is, because TakeSelected still goes through it.
  if (!request->pick) offeredDice = candidates;
  // A blank card gives up its focus frame only while it is still blank.
  selection->DeselectAll();
  Deal(candidates);
  if (InputManager::Instance()->GamepadMode()) selection->Focus();

  CommandQueue::ReportDiceOffered(candidates);
  DiceInventory::Instance()->RememberOffer(candidates);
  drawButton->SetActiveIfChanged(false);
  confirmButton->SetActiveIfChanged(true);
}

// Given dice are used as they are, given definitions become new dice, and only without either is
// anything drawn. Just the drawn dice are taken out of the draw pool.
List<Ref<Die>> DieDraftPanel::MakeCandidates() {
  if (!request->dice.IsEmpty()) return request->dice;
  if (request->definitions.IsEmpty()) return DrawFresh(DrawCount());
  return request->definitions.Map([](Ref<DieDefinition> row) { return DiceInventory::Instance()->CreateDie(row); });
}

// Draws one die per card, in card order, so that Deal can match them by index. With a count of 3
// and only the second card marked, `mixed` gets two definitions and `ofClass` one; the cards then
// take mixed, class, mixed.
List<Ref<Die>> DieDraftPanel::DrawFresh(int count) {
  const auto inventory = DiceInventory::Instance();
  const int level = RunManager::Instance()->level;
  const int marked = markedCards.Count();
  List<Ref<DieDefinition>> mixed;
  if (count > marked) mixed = inventory->DrawOfferDefinitions(count - marked, level);
  auto ofClass = inventory->DrawDefinitionsOfClass(marked, draftClass, level, mixed, /*refill=*/true);

  List<Ref<Die>> drawn;
  for (int i = 0; i < std::min(count, cards.Count()); ++i) {
    // A reference, so that the removal below uses up the list itself; with a copy, cards sharing a
    // source would repeat its first definition.
    auto& source = markedCards.Contains(cards[i]) ? ofClass : mixed;
    // A source that has run dry gives no die, so the result can be shorter than `count`.
    if (source.IsEmpty()) continue;
    drawn.Add(inventory->CreateDie(source.First()));
    source.RemoveAt(0);
  }
  inventory->RemoveFromDrawPool(drawn);
  return drawn;
}

void DieDraftPanel::Deal(const List<Ref<Die>>& candidates) {
  const float stagger = GameUtils::GetUiTweenConfig()->cardStagger;
  for (int i = 0; i < cards.Count(); ++i) {
    // For a single candidate the middle card gets index 0. The others get the candidate count,
    // which fails the test below and so means no die.
    const int index = request->single ? (i == kMiddleCard ? 0 : candidates.Count()) : i;
    if (index < candidates.Count()) {
      // The delay grows with the candidate's index: the first card turns at once, the third after
      // two staggers.
      DealTo(cards[i], candidates[index], static_cast<float>(index) * stagger);
      continue;
    }
    cards[i]->Clear();
    if (request->single && i < kSingleLayoutCards) {
      LayBlank(cards[i]);
      // LayBlank may have shown the class button again, and the draw is already over.
      cards[i]->SetButtonShown(false);
    } else {
      selection->GetItems().Remove(cards[i]);
    }
  }
}

void DieDraftPanel::DealTo(Ref<DieCard> card, Ref<Die> die, float delay) {
  card->SetActiveIfChanged(true);
  // Binding comes before the flip, whose halfway step reads the die.
  card->Bind(die, {this, &DieDraftPanel::OnCardPicked});
  card->PlayFlipIn(delay);
}

void DieDraftPanel::OnCardMarked(Ref<DieCard> card) {
  if (!card) return;
  // Remove succeeds only for a card that was marked, so a second press takes the mark back.
  const bool marked = !markedCards.Remove(card);
  if (marked) markedCards.Add(card);
  card->SetHighlighted(marked);
  costText->SetEnabled(MarkCost() > 0);
  costText->SetText(MarkCost() > 0 ? FormatText(PriceTag::kPriceFormat, MarkCost()) : "");
}

void DieDraftPanel::OnCardPicked(Ref<DieCard> card, Ref<Die> die, bool wasChosen) {
  if (wasChosen) Deselect();
  // Stands between the two calls because SetChosen sets the hint too. On a pick, every hint lights
  // and Select then puts out the chosen card's. On a second click, Deselect lights the released
  // card's hint and this puts it out.
  SetPickHints(!wasChosen);
  if (!wasChosen) Select(card, die);
  RefreshPickButton();
}

void DieDraftPanel::Select(Ref<DieCard> card, Ref<Die> die) {
  // The old card is let go without `onUnpick`, as `onPick` follows at once with the new die.
  if (selectedCard) selectedCard->SetChosen(false);
  selectedCard = card;
  card->SetChosen(true);
  onPick(die);
}

void DieDraftPanel::SelectAndStart(Ref<DieCard> card, Ref<Die> die, bool start) {
  // With `start` set, no card is selected: the die only tells whether one was chosen, and the
  // encounter comes from the request or, without one, from the level's tier.
  if (!start) return Select(card, die);
  EncounterController::Instance()->startedWithChosenDie = static_cast<bool>(die);
  const auto run = RunManager::Instance();
  request ? run->StartEncounterAt(request->text, request->source) : run->StartEncounterAtLevelTier();
}

void DieDraftPanel::Deselect() {
  // Calling this with nothing selected is harmless: `onUnpick` runs only when a pick is really
  // dropped.
  if (selectedCard) {
    onUnpick();
    selectedCard->SetChosen(false);
    selectedCard = nullptr;
  }
  RefreshPickButton();
}

void DieDraftPanel::RefreshPickButton() {
  // A preview keeps its button as SetRequest left it, whatever is selected.
  if (!request || !request->pick) return;
  const bool hasPick = static_cast<bool>(selectedCard);
  confirmButton->SetInteractable(hasPick);
  // The prompt goes out with the button on every way back to waiting, so that it never offers a press that does
  // nothing.
  confirmPrompt->SetIconEnabled(hasPick);
  SetExtraMarks(!hasPick);
  if (hasPick) {
    // The definition's name is the key of its assets; its title is what a player calls it.
    confirmButton->SetLabelKeyFormat(kTakeKey, selectedCard->die->definition->title);
  } else {
    confirmButton->SetLabelKey(kWaitingKey);
  }
}

// Forgets the pick without calling `onUnpick`. The highlights of marked cards are not reset here
// but by DieCard::Clear, when the next request is shown.
void DieDraftPanel::Clear() {
  selectedCard = nullptr;
  markedCards.Clear();
  costText->SetText({});
  for (const auto& card : cards) card->SetChosen(false);
}

void DieDraftPanel::Confirm() {
  if (!MayPress(confirmButton)) return;
  request->pick ? TakeSelected() : StartPreviewedFight();
}

void DieDraftPanel::TakeSelected() {
  if (!selectedCard) return;
  const Ref<Die> chosen = selectedCard->die;
  CommandQueue::offeredDie = chosen;
  // One of the last preview's dice has usually been won since.
  for (const auto& die : offeredDice) {
    if (die && die != chosen && !DiceInventory::Instance()->roster.Contains(die)) die->DestroyDie();
  }
  CommandQueue::Advance();
}

void DieDraftPanel::StartPreviewedFight() {
  const auto run = RunManager::Instance();
  // Shuffles the stored list in place before it is handed over; the tutorial keeps the order in
  // which the dice were dealt.
  if (!run->isTutorial) GameUtils::Shuffle(offeredDice, run->random->Next(RunStream::Dice));
  const auto encounter = EncounterController::Instance();
  encounter->SetOffers(offeredDice);
  encounter->StartDefinition(request->encounter, /*withTurnLimit=*/!request->single);
}

void DieDraftPanel::SetPickHints(bool shown) {
  for (const auto& card : cards) card->SetPickHintToggled(shown);
}

void DieDraftPanel::SetExtraMarks(bool shown) {
  for (const auto& card : cards) card->SetExtraShown(shown);
}

bool DieDraftPanel::HandleInput(InputActionId id, Vec2, bool pressed, float) {
  if (!pressed) return false;
  // One input serves both steps of a preview: it draws while the confirm button cannot be clicked,
  // and confirms once it can.
  if (id == InputActionId::Confirm) (confirmButton->CanClick() ? confirmButton : drawButton)->Click();
  // Up is always reported as unhandled and never moves the focus here.
  return id != InputActionId::Up && SteerFocus(selection, id);
}

}  // namespace pebblor
