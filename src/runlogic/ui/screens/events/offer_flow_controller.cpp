/*
 * Fills a fixed set of rows with the choices of a story and carries a pick from the row to the
 * owner's handler. A submitted row goes through Choose, which may queue a speech first, to
 * OnChoiceConfirmed, which reports the choice and calls the handler. Two marks guard this path:
 * introShown holds back submits until the text is typed, and closing ends picking once a choice
 * that cannot be repeated is confirmed. SetTooltipStack must run before a row loses its focus,
 * because the cards' stack is used there without a check.
 */
#include "runlogic/ui/screens/events/offer_flow_controller.h"

#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/actions/effect_code.h"
#include "runlogic/data/events/story_event_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/presentation/dialogue/speech_request.h"
#include "runlogic/run/text_cast.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/screens/rewards/item_detail_panels.h"

namespace pebblor {
namespace {

/// A choice with the first code draws anew the gear of the choices with the second.
constexpr EffectCode kRedrawCode = EffectCode::Reserved84;
constexpr EffectCode kRedrawnCode = EffectCode::BuyEventGear;

}  // namespace

void OfferFlowController::Init() {
  for (const Ref<ChoiceRow> row : rows) {
    row->SetHandlers({this, &OfferFlowController::OnRowSubmitted}, {this, &OfferFlowController::OnRowSelected});
  }
  gearCard->Init();
  relicCard->Init();
  selection = NewSelectionGroup({.horizontal = false, .secondFlag = false});
}

void OfferFlowController::ShowEvent(Ref<StoryEventPool> pool) {
  HideCards();
  currentPool = pool;
  // Rows past the number of choices are not filled again below, so all are cleared first.
  ResetRows();
  closing = false;
  DropFocus(selection);
  const auto shown = pool->events.Where(
      [](const Ref<StoryEvent>& choice) { return !choice->HasCondition() || choice->IsConditionMet(); });
  // A story with more choices than rows shows the first ones.
  SelectionGroup::Items items;
  // The count of this list is also the index of the next free row. With three rows and five
  // choices that pass, rows 0 to 2 are filled and the loop stops at a count of 3.
  List<Ref<StoryEvent>> offered;
  for (const Ref<StoryEvent>& choice : shown) {
    if (offered.Count() == rows.Count()) break;
    const Ref<ChoiceRow> row = rows[offered.Count()];
    // Prepared before the row shows it, so the row reads the choice in its prepared state.
    choice->Prepare();
    row->Show(choice);
    row->SetActiveIfChanged(true);
    items.Add(row);
    offered.Add(choice);
  }
  // Reports just the choices that got a row, not those cut off for lack of one.
  CommandQueue::ReportStoryEventChoices(pool, offered);
  selection->SetItems(items);
  // The pointer needs no mark until it moves, but by pad no choice would look focused and a press would take none:
  // the first choice takes the focus at once.
  if (InputManager::Instance()->GamepadMode()) selection->Focus();
  RebuildLayout();
}

void OfferFlowController::SetHandlers(ChoiceHandler choice, HubEntryHandler scrollTo) {
  onChoice = choice;
  for (const Ref<ChoiceRow> row : rows) row->SetScrollHandler(scrollTo);
}

void OfferFlowController::SetTooltipStack(Ref<KeywordTooltipStack> stack) {
  gearCard->tooltipStack = stack;
  relicCard->tooltipStack = stack;
  for (const Ref<ChoiceRow> row : rows) row->SetTooltipStack(stack);
}

void OfferFlowController::OnRowSubmitted(bool, Ref<ChoiceRow> row) {
  if (introShown == 0) return;
  // Remembered even when a speech comes first, since KeepChosenRow later needs to know which row
  // to leave standing.
  chosenRow = row;
  row->SetEnabled(false, false);
  Choose(row);
}

void OfferFlowController::Choose(Ref<ChoiceRow> row) {
  // The mark stays set until ShowEvent opens the next story.
  if (closing) return;
  const Ref<StoryEvent> choice = row->GetEvent();
  if (choice->choiceSpeech.empty() || GameManager::Instance()->dialoguesDisabled) {
    OnChoiceConfirmed(choice);
    return;
  }
  const auto speech = New<SpeechRequest>(TextCast::FillSpeakers(choice->choiceSpeech));
  // The choice is confirmed only when the speech completes, so its report and its effects wait for
  // that too.
  speech->completionCallback = {this, [this, choice] { OnChoiceConfirmed(choice); }};
  DialogueManager::Instance()->Enqueue(speech);
}

void OfferFlowController::OnChoiceConfirmed(Ref<StoryEvent> choice) {
  CommandQueue::ReportStoryEventChosen(choice);
  // Set before the handler runs, so a pick that arrives while the handler is at work is already
  // refused.
  if (!choice->repeatable) closing = true;
  // The gear is redrawn before the handler is told, so the redraw comes ahead of whatever the
  // handler does with the choice.
  if (choice->HasEntry(kRedrawCode)) RefreshMarked();
  onChoice(choice);
  // Comes after the handler, whose work may change what the player can still take. A choice that
  // cannot be repeated needs no refresh, as picking is over.
  if (choice->repeatable) RefreshAvailability();
}

void OfferFlowController::RefreshAvailability() {
  for (const Ref<ChoiceRow> row : rows) {
    if (row->GetEvent()) row->RefreshAvailability();
  }
  RebuildLayout();
}

void OfferFlowController::RefreshMarked() {
  for (const Ref<ChoiceRow> row : rows) {
    const Ref<StoryEvent> choice = row->GetEvent();
    // Rows without a choice are passed over, and so are choices that lack the second code, which
    // keep what they offered.
    if (!choice || !choice->HasEntry(kRedrawnCode)) continue;
    choice->Prepare();
    row->Show(choice);
  }
  RebuildLayout();
}

void OfferFlowController::ResetRows() {
  for (const Ref<ChoiceRow> row : rows) row->Clear();
  chosenRow = nullptr;
}

// With no row chosen, this clears all of them.
void OfferFlowController::KeepChosenRow() {
  for (const Ref<ChoiceRow> row : rows) {
    if (row == chosenRow) {
      row->SetEnabled(false, true);
    } else {
      row->Clear();
    }
  }
}

Ref<ChoiceRow> OfferFlowController::TakeChosenRow() {
  if (chosenRow) chosenRow->SetSubmitFlag(false);
  return chosenRow;
}

void OfferFlowController::OnRowSelected(bool selected, Ref<ChoiceRow> row) {
  if (!selected) {
    HideCards();
    gearCard->tooltipStack->Clear();
    gearCard->tooltipStack->Refresh();
    relicCard->tooltipStack->Clear();
    relicCard->tooltipStack->Refresh();
    return;
  }
  // A story with extraFlag set shows no cards, whatever its choices offer.
  if (!currentPool || currentPool->extraFlag) return HideCards();
  const Ref<StoryEvent> choice = row->GetEvent();
  if (choice->offeredGear) {
    gearCard->ShowDefinition(choice->offeredGear);
    gearCard->SetActiveIfChanged(true);
  }
  // Uses the same card as the offered gear above, so when a choice has both, the target gear is
  // the one that stays visible.
  if (choice->targetGear) {
    gearCard->ShowGear(choice->targetGear);
    gearCard->SetActiveIfChanged(true);
  }
  if (choice->offeredRelic) {
    relicCard->Show(choice->offeredRelic);
    relicCard->SetActiveIfChanged(true);
  }
}

void OfferFlowController::HideCards() {
  gearCard->SetActiveIfChanged(false);
  relicCard->SetActiveIfChanged(false);
}

}  // namespace pebblor
