/*
 * Takes one challenge slot through its queue and keeps its card, panels, highlight and animators
 * in step with it. Bind looks for a challenge whose condition holds, SetChallenge puts it on the
 * card, and the handlers report changes to the owner. A change of card runs in two halves:
 * SetSelectable marks the slot busy and stores Proceed as the pending step, RunPendingStep carries
 * it out, and EndBusy closes the change. Init and SetHandlers have to come before Bind, which
 * relies on the index and the handlers.
 */
#include "runlogic/presentation/challenges/entry_event_view.h"

#include <iterator>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/feedback_player.h"
#include "engine/core/color.h"
#include "engine/core/coroutine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/actions/effect_code.h"
#include "runlogic/actions/effect_param.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/encounters/effect_entry_table.h"
#include "runlogic/data/encounters/goal_table.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/item_records.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/screens/goals/challenge_card.h"

namespace pebblor {

void EntryEventView::Init(int slotIndex) {
  HideOptionalPanels();
  // Until it is dealt a challenge the card shows no goal: all of its goal's sections at once would hang below the
  // card, which waits above the screen, and show there as a column of empty cells.
  card->ShowGoal(nullptr, false);
  Subscribe();
  index = slotIndex;
  card->SetCounterValue(index);
  card->SetGoalStateHandler({this, &EntryEventView::OnChoiceChanged});
  prompt->SetAction(InputActionId::Submit);
  highlightObject->SetActive(false);
}

void EntryEventView::SetHandlers(ChallengeChangedHandler changed, ChallengeEvaluatedHandler evaluated,
                                 ChallengeResultHandler result, EntryStateHandler state) {
  changedHandler = changed;
  evaluatedHandler = evaluated;
  resultHandler = result;
  stateHandler = state;
}

void EntryEventView::BindKeywordTooltips() { card->descriptionLabel->SetHandlers(showTooltips, keywordsChanged); }

void EntryEventView::ResetState() {
  // The flags are cleared before RefreshHighlight, so that it paints the slot white. The current
  // challenge, the queue and the locked, busy and hold flags are left as they are.
  choiceWasMet = goalMet = forced = completed = marked = claimKept = false;
  goal = nullptr;
  RefreshHighlight();
  pendingStep = nullptr;
  group.Clear();
  card->Clear();
  feedback->Reset();
}

void EntryEventView::Bind(const List<Ref<ChallengeDefinition>>& challenges) {
  ResetState();
  // A slot that this encounter leaves empty must not report the last one's challenge.
  current = nullptr;
  queue = challenges;
  if (queue.IsEmpty()) return;

  if (queue.First()->repeats) {
    // A repeating challenge is taken without a test of its condition. Clearing the queue leaves
    // nothing to follow it, and nothing for GetOfferedDice to find.
    current = ChallengeDefinition::Instantiate(queue.First());
    queue.Clear();
    SetChallenge(current);
    return;
  }
  SeekChallenge(0);
  if (current) SetChallenge(current);
  changedHandler(this, current);
}

void EntryEventView::SeekChallenge(int from) {
  // Leaves queueIndex on the match: if the first of three fails its condition and the second
  // holds, it ends at 1. If none holds it ends at the count, and the slot is disengaged and
  // emptied.
  for (queueIndex = from; queueIndex < queue.Count(); ++queueIndex) {
    current = queue[queueIndex];
    if (current->IsConditionMet()) return;
  }
  SetEngaged(false);
  ResetState();
  current = nullptr;
}

void EntryEventView::SetEngaged(bool engaged) {
  active = engaged;
  // Only disengaging is reported, as a slot without a challenge cannot be busy. Engaging sets the
  // flag silently.
  if (!engaged) stateHandler(this, false);
}

void EntryEventView::SetChallenge(Ref<ChallengeDefinition> challenge) {
  // Has to be read before ResetState, which clears completed.
  if (!completed) ShowClaimable(false);
  ResetState();
  active = true;
  card->Show(challenge);
  locked = challenge->outsideChoice;
  goal = GoalTable::goals.Find(challenge->goalId);
  // Reads current and not the parameter, so callers must have made this challenge the current one
  // beforehand.
  ShowPanelsForChallenge();
  card->ShowGoal(goal, false);

  if (const Ref<EffectEntry> entry = challenge->GetEntryByCode(EffectCode::AddGear)) {
    const auto name = GameUtils::GetTaggedValue<std::string>(entry->parameterText, EffectParam::kGearId);
    // The gear counts as seen as soon as a card offers it, whether or not the challenge is ever
    // completed.
    GameManager::Instance()->currentSave->itemRecords->MarkGearSeen(GearTable::Get(name));
  }
}

void EntryEventView::HideOptionalPanels() {
  for (Ref<GameObject> panel : {groupMarkerPanel, groupFramePanel, autoCompletePanel, choicePanel, connectorBadge}) {
    panel->SetActive(false);
  }
  for (Ref<GameObject> badge : indexBadges) badge->SetActive(false);
  // Brings back what a grouped challenge has hidden, so that no card inherits the panels of the
  // one before. The connector badge is hidden above as well, so SetGroupBadge has to come after
  // this.
  for (Ref<GameObject> panel : defaultPanels) panel->SetActive(true);
}

void EntryEventView::ShowPanelsForChallenge() {
  HideOptionalPanels();
  // The first branch that fits decides. A challenge that both gives an upgrade point and completes
  // together gets the frame without the marker, and one with altLayout and keepsPanels falls
  // through to the panel A and B tests.
  if (current->givesUpgradePoint || current->completesTogether) {
    for (Ref<GameObject> panel : defaultPanels) panel->SetActive(false);
    groupFramePanel->SetActive(true);
    groupMarkerPanel->SetActive(!current->completesTogether);
  } else if (current->closesOthers) {
    return;
  } else if (current->altLayout && !current->keepsPanels) {
    autoCompletePanel->SetActive(true);
  } else if (current->showsPanelA) {
    indexBadges[index]->SetActive(true);
  } else if (current->showsPanelB) {
    choicePanel->SetActive(true);
  }
}

void EntryEventView::RefreshHighlight() {
  const Ref<ColorPalette> palette = GameUtils::GetColorPalette();
  // A mark outranks completion, so a slot that is both takes the mark's colour.
  const bool done = !marked && completed && current && current->altLayout;
  const Color color = marked ? palette->challengeMarkColor : done ? palette->challengeCompletedColor : Color::kWhite;
  for (Ref<Graphic> graphic : renderers) graphic->color = color;
  card->SetHighlight(marked, done);
}

void EntryEventView::ShowClaimable(bool claimable) {
  relay->animator->SetBool(kHighlightParameter, claimable);
  // A goal met while the card still says that it is not, as a die lands during that answer, cuts the answer short:
  // its words stand where the Claim badge comes.
  if (claimable && animator->IsInState(kCueTriggers[std::size(kCueTriggers) - 1])) animator->Play(kShownState);
  prompt->SetIconEnabled(claimable);
}

List<Ref<Die>> EntryEventView::GetOfferedDice() const {
  List<Ref<Die>> dice;
  // Starts at the current challenge, so those already passed no longer offer anything, and an
  // inactive slot yields an empty list. The place of the id picks the die: "offer-2" stands for
  // GetOffer(1).
  for (int i = queueIndex; active && i < queue.Count(); ++i) {
    for (int offer = 0; offer < std::ssize(kOfferIds); ++offer) {
      if (queue[i]->id == kOfferIds[offer]) dice.Add(EncounterController::Instance()->GetOffer(offer));
    }
  }
  return dice;
}

std::string EntryEventView::GetGroupText() const {
  if (group.IsEmpty()) return current ? current->extraText : "";
  // The first member with a text speaks for the whole group. Members whose slot is empty are
  // passed over.
  for (Ref<EntryEventView> member : Members()) {
    if (member->current && !member->current->extraText.empty()) return member->current->extraText;
  }
  return {};
}

void EntryEventView::SetSelectable(bool value, bool instant, bool keep) {
  selectable = value;
  if (value && !instant && !keep) {
    // The selectable parameter waits for the settle state here, while the other branch sets it at
    // once.
    relay->SetCallback({this, &EntryEventView::OnSelectableSettled}, true, kSettleState);
    ShowClaimable(false);
  } else {
    animator->SetBool(kSelectableParameter, value);
    if (!value) relay->animator->SetBool(kHighlightParameter, false);
  }
  // An instant change plays no exit that could run a pending step, so it drops the step and does
  // not report the slot as busy.
  if (instant) {
    pendingStep = nullptr;
    ShowClaimable(false);
    return;
  }
  BeginBusy();
  stateHandler(this, true);
  pendingStep = {this, &EntryEventView::Proceed};
}

void EntryEventView::OnSelectableSettled() {
  // Uses the value at the time of settling, so a change made while waiting wins over the one that
  // set the callback.
  animator->SetBool(kSelectableParameter, selectable);
  if (!selectable) ShowClaimable(false);
}

// The member is emptied before the call, so a step may store a new one without losing it.
void EntryEventView::RunPendingStep() { std::exchange(pendingStep, nullptr)(); }

void EntryEventView::Proceed() {
  busy = false;
  stateHandler(this, false);
  const Ref<EncounterController> encounter = EncounterController::Instance();
  // While the encounter ends or restarts the card is not brought back.
  if (!current || encounter->isEnding || encounter->isRestarting) return;
  // This order matters. SetSelectable stores Proceed again, and the ResetState inside SetChallenge
  // drops it, so the arriving card does not set off another round. The slot stays busy until
  // EndBusy.
  SetSelectable(true, false);
  SetChallenge(current);
}

void EntryEventView::EndBusy() {
  busy = false;
  stateHandler(this, false);
  changedHandler(this, current);
}

void EntryEventView::SetLocked(bool value) {
  // Setting the same value again must not start another change of card.
  if (locked == value) return;
  SetSelectable(!value, false);
  // Set before the controller is notified, so that whoever reacts to the update already finds the
  // slot unlocked.
  locked = value;
  if (locked) return;
  EncounterController::Instance()->NotifySelectionMade(current);
  EncounterController::Instance()->RaiseEncounterUpdated();
}

void EntryEventView::SetHold(bool value) {
  hold = value;
  // Runs on every call with false, even if the slot was not on hold.
  if (!hold) TryAutoComplete();
}

void EntryEventView::SetHighlighted(bool value) {
  marked = value;
  RefreshHighlight();
}

void EntryEventView::Dismiss() {
  completed = true;
  ResetState();
  animator->SetTrigger(kDismissTrigger);
  SetSelectable(false, true);
}

void EntryEventView::PlaySelectableCue() { animator->SetTrigger(kSelectableTrigger); }

void EntryEventView::ResetDismissCue() { animator->ResetTrigger(kDismissTrigger); }

void EntryEventView::PlayAttentionCue() { animator->SetTrigger(kAttentionTrigger); }

void EntryEventView::PlayState(std::string_view state) { animator->Play(state, 0); }

void EntryEventView::SetGroup(const List<Ref<EntryEventView>>& members, int position, bool alone) {
  group.Clear();
  // Kept as weak references, since slots that list one another, and themselves, would otherwise
  // keep each other alive. ResetState clears the group, so it has to be set again after a new
  // challenge.
  for (Ref<EntryEventView> member : alone ? List<Ref<EntryEventView>>{this} : members) group.Add(member);
  SetGroupBadge(members.Count(), position, alone);
}

void EntryEventView::SetGroupBadge(int count, int position, bool alone) {
  // With three members, positions 1 and 2 link to the left; with two, only position 1 does. A
  // single member passes this test too, which is why the next line also asks for a count above 1.
  const bool linksLeft = count == 3 ? position > 0 : position == count - 1;
  connectorBadge->SetActive(!alone && count > 1 && linksLeft);
}

List<Ref<EntryEventView>> EntryEventView::Members() const {
  return group.Map([](const WeakRef<EntryEventView>& member) { return member.Lock(); });
}

void EntryEventView::SetVisible(bool value) {
  highlightObject->SetActive(value);
  card->NotifyShown(value);
}

void EntryEventView::Submit(bool pressed) {
  // The release is ignored, so one press submits once.
  if (pressed) TrySubmit();
}

void EntryEventView::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) TrySubmit();
}

}  // namespace pebblor
