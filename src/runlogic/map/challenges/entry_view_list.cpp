/*
 * Runs the row of challenge slots during an encounter, from dealing the cards to carrying out what
 * a completed one means. Slots report through the handlers set in Build: a shown card updates
 * focus, marks and groups, and a busy card blocks the game's input. A completed card goes through
 * its speech, then a coroutine that waits for the action queue, then ApplyOutcome, which moves
 * slots on. The list shares two flags with the GameManager: overlayBlocking while cards change and
 * outcomePending while outcomes are on their way. Build has to come first, since it makes the
 * focus group and connects the handlers.
 */
#include "runlogic/map/challenges/entry_view_list.h"

#include <cstdlib>

#include "engine/core/coroutine.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/presentation/challenges/entry_event_view.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/presentation/dialogue/speech_request.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/screens/goals/challenge_card.h"

namespace pebblor {
namespace {

/// Lets an automatic challenge be seen before it speaks.
constexpr float kAutomaticSpeechDelay = 0.1f;

Ref<EncounterController> Encounter() { return EncounterController::Instance(); }

// Takes the flag as a pointer to member, so one test serves for several flags. A slot without a
// challenge counts as not having it.
bool Shows(Ref<EntryEventView> slot, bool ChallengeDefinition::* flag) {
  return slot->Current() && (*slot->Current()).*flag;
}

}  // namespace

/// Holds the board from the start of a completed challenge's outcome until it is applied, and lets go however the
/// routine that carries it ends, cancelled too. Without it the board was free for the frame between the end of the
/// challenge's own work and the next card's coming in, and a click then was heard and the next one refused.
struct EntryViewList::OutcomeHold {
  // Counts instead of setting a plain flag, because outcomes can overlap. With two on their way
  // the count is 2; the first to end leaves 1 and the board stays held, and the second leaves 0
  // and frees it.
  explicit OutcomeHold(Ref<EntryViewList> list) : list(list) {
    ++list->outcomesOnTheirWay;
    GameManager::Instance()->outcomePending = true;
  }
  // A copy would count down a second time for a single count up.
  OutcomeHold(const OutcomeHold&) = delete;
  OutcomeHold& operator=(const OutcomeHold&) = delete;
  ~OutcomeHold() {
    --list->outcomesOnTheirWay;
    // The routine can be cancelled while the game is being torn down, so the manager may be gone
    // by now.
    if (GameManager::HasInstance()) GameManager::Instance()->outcomePending = list->outcomesOnTheirWay > 0;
  }

  Ref<EntryViewList> list;
};

// The group is made before the handlers are connected, because OnChallengeShown passes the
// focusable slots to it. Init gives each slot its position in the row, which MoveSlotsOn and
// RebuildGroup later use to tell neighbours.
void EntryViewList::Build() {
  group = New<SelectionGroup>();
  group->Configure({.wrap = false});
  ResetViews();
  Subscribe();
  for (int i = 0; i < views.Count(); ++i) {
    views[i]->Init(i);
    views[i]->SetHandlers({this, &EntryViewList::OnChallengeShown}, {this, &EntryViewList::OnDieChosen},
                          {this, &EntryViewList::OnChallengeCompleted}, {this, &EntryViewList::OnBusyChanged});
  }
  Hide();
  BindTooltips();
  if (prompt) prompt->SetAction(InputActionId::FocusSection);
}

// A fight can end while a card is still changing; the block on the game's input that the change holds must not
// outlive the list, or the next scene would hear nothing from the pad.
void EntryViewList::OnDestroy() {
  Unsubscribe();
  if (!busyViews.IsEmpty() && GameManager::HasInstance()) ClearBusyViews();
}

// Each source is tested first, so the list also works in a scene that lacks one of them. Whatever
// is added here has to be removed in Unsubscribe with the same object and method.
void EntryViewList::Subscribe() {
  if (DiceInventory::HasInstance()) {
    const auto dice = DiceInventory::Instance();
    dice->showRequest.Add({this, &EntryViewList::OnDiePanelOpened});
    dice->closeRequest.Add({this, &EntryViewList::Show});
  }
  if (RunManager::HasInstance()) RunManager::Instance()->variableChanged.Add({this, &EntryViewList::OnVariableChanged});
  if (EncounterController::HasInstance()) {
    const auto encounter = EncounterController::Instance();
    encounter->encounterFinished.Add({this, &EntryViewList::OnEncounterFinished});
    encounter->rewardsPrepared.Add({this, &EntryViewList::ClearBusyViews});
    encounter->boardChanged.Add({this, &EntryViewList::OnBoardChanged});
    encounter->turnClosing.Add({this, &EntryViewList::OnTurnClosing});
  }
}

// Tests each source again, since any of them may have been destroyed before the list.
void EntryViewList::Unsubscribe() {
  if (DiceInventory::HasInstance()) {
    DiceInventory::Instance()->showRequest.Remove({this, &EntryViewList::OnDiePanelOpened});
    DiceInventory::Instance()->closeRequest.Remove({this, &EntryViewList::Show});
  }
  if (RunManager::HasInstance())
    RunManager::Instance()->variableChanged.Remove({this, &EntryViewList::OnVariableChanged});
  if (EncounterController::HasInstance()) {
    Encounter()->encounterFinished.Remove({this, &EntryViewList::OnEncounterFinished});
    Encounter()->rewardsPrepared.Remove({this, &EntryViewList::ClearBusyViews});
    Encounter()->boardChanged.Remove({this, &EntryViewList::OnBoardChanged});
    Encounter()->turnClosing.Remove({this, &EntryViewList::OnTurnClosing});
  }
}

// Belongs after Build, which makes the group. RefreshItems calls itemsChanged each time the
// focusable slots are worked out anew.
void EntryViewList::SetHandlers(NavigateOutHandler navigateOut, Callback<void()> onItemsChanged) {
  group->ReplaceHandlers(navigateOut, nullptr);
  itemsChanged = onItemsChanged;
}

void EntryViewList::SetPromptIconEnabled(bool enable) { prompt->SetIconEnabled(enable); }

// Takes at most as many sequences as there are slots, since each one is bound to the slot at its
// own index. Resetting, binding and announcing are separate passes because OnChallengeShown looks
// at the other slots too: by the last pass the whole row holds its new cards.
void EntryViewList::ShowEntries(const List<List<Challenge>>& sequences) {
  active = true;
  Show();
  ClearSlots();
  for (int i = 0; i < sequences.Count(); ++i) views[i]->ResetState();
  for (int i = 0; i < sequences.Count(); ++i) views[i]->Bind(sequences[i]);
  for (View slot : views) OnChallengeShown(slot, slot->Current());
}

// Locked slots are passed over here and become selectable by another way, such as SetLocked in
// OnDieChosen or MoveSlotsOn.
void EntryViewList::EnterSelectMode() {
  active = true;
  for (View slot : views) {
    if (slot->active && !slot->locked) {
      slot->PlaySelectableCue();
      slot->SetSelectable(true, true);
    }
    slot->ResetDismissCue();
  }
  ClearBusyViews();
}

// Clearing active also stops late outcomes: a CompletionRoutine that is still waiting reaches
// ApplyOutcome and finds nothing to do.
void EntryViewList::ExitSelectMode() {
  for (View slot : views) slot->Dismiss();
  ClearBusyViews();
  active = false;
}

void EntryViewList::RefreshAll() {
  for (View slot : views) slot->RefreshChoice();
}

void EntryViewList::ResetViews() {
  for (View slot : views) slot->ResetState();
}

void EntryViewList::BindTooltips() {
  for (View slot : views) slot->BindKeywordTooltips();
}

void EntryViewList::ClearSlots() {
  for (View slot : views) slot->SetEngaged(false);
  ClearBusyViews();
}

// Drops the block at once, without waiting for the cards to report that they are done.
void EntryViewList::ClearBusyViews() {
  busyViews.Clear();
  GameManager::Instance()->overlayBlocking = false;
}

void EntryViewList::ClearMarks() {
  for (View slot : views) slot->SetHighlighted(false);
  Encounter()->RaiseEncounterUpdated();
}

// The slots given back have a challenge, so callers may use Current without testing it for null.
List<Ref<EntryEventView>> EntryViewList::ActiveViews() const {
  return views.Where([](View slot) { return slot->active && slot->Current(); });
}

void EntryViewList::OnVariableChanged(const std::string& key, int value) {
  for (View slot : views) slot->SetCounterTarget(key, value);
}

void EntryViewList::OnBoardChanged() {
  for (View slot : views) slot->RefreshGoalDisplay();
}

void EntryViewList::OnTurnClosing(int) {
  bool endsNext = false;
  // The |= matters: unlike ||, it evaluates its right side each time, so every slot advances even
  // after one has answered true.
  for (View slot : views) endsNext |= slot->AdvanceProgress();
  Encounter()->SetMode(endsNext ? 1 : 0);
}

// Sets the same mode as OnTurnClosing, but asks the slots without advancing them.
void EntryViewList::UpdateMode() {
  Encounter()->SetMode(views.Any([](View slot) { return slot->IsOneStepFromGoal(); }) ? 1 : 0);
}

// Every slot that has a challenge left takes part in the focus. The slots have no counter label of their own, so
// there is none to set back to 1 here.
void EntryViewList::RefreshItems() {
  SelectionGroup::Items items;
  for (View slot : views) {
    if (slot->Current() && !slot->locked) items.Add(slot);
  }
  group->SetItems(items);
  itemsChanged();
}

// Finds the slots whose challenges complete together and tells each its place among them. A member
// is isolated when it is alone, or when there are two that don't touch: indices 0 and 2 differ by
// 2 and are isolated, 1 and 2 differ by 1 and are not. Three or more are not treated as isolated.
// The subtraction relies on the members being in row order.
void EntryViewList::RebuildGroup() {
  const List<View> members = ActiveViews().Where([](View slot) { return slot->Current()->completesTogether; });
  const bool isolated = members.Count() == 1 || (members.Count() == 2 && members[1]->index - members[0]->index > 1);
  for (int i = 0; i < members.Count(); ++i) members[i]->SetGroup(members, i, isolated);
}

// Also called with a null challenge, for a slot that has run out. Focus and the offered dice are
// then still brought up to date, but nothing is announced.
void EntryViewList::OnChallengeShown(View slot, Challenge challenge) {
  RefreshItems();
  if (challenge && challenge->closesOthers && !slot->locked) {
    for (View other : views) {
      if (other != slot) other->SetHighlighted(true);
    }
    PlayEffect(sounds::kAlert);
  }

  // Gathers the dice offered by the whole row, each die once even if several slots offer it.
  List<Ref<Die>> offers;
  for (View other : views) {
    for (Ref<Die> die : other->GetOfferedDice()) {
      if (!offers.Contains(die)) offers.Add(die);
    }
    // Stands after the dice are gathered, so this slot and inactive ones still add their offers,
    // but are not compared with the new card.
    if (other == slot || !other->active) continue;
    // The reverse of the marking above: here the newcomer is marked because a card already in the
    // row closes the others.
    if (Shows(other, &ChallengeDefinition::closesOthers) && !other->locked) slot->SetHighlighted(true);
    // The new card may have taken the place of a group member, so the remaining ones need their
    // positions set again.
    if (Shows(other, &ChallengeDefinition::completesTogether)) RebuildGroup();
  }
  Encounter()->RaiseSelectionListMade(offers);
  if (!challenge) return;

  if (challenge->completesTogether) RebuildGroup();
  Encounter()->RaiseEncounterUpdated();
  RefreshAll();
  // Locked slots stay on show but are left out of the challenges that the encounter is told of.
  const List<View> open = ActiveViews().Where([](View each) { return !each->locked; });
  Encounter()->SetChallenges(open.Map([](View each) { return each->Current(); }));
  if (!challenge->outsideChoice) Encounter()->NotifySelectionMade(challenge);
}

// Keeps the input blocked until the last busy card is done. If slots 0 and 1 are changing, the
// report from 0 leaves 1 in the list and returns early; the report from 1 empties it and releases
// the row. A slot that reports busy twice is listed once, so a single report of being done is
// enough.
void EntryViewList::OnBusyChanged(View slot, bool busy) {
  if (!busy) {
    busyViews.Remove(slot);
  } else if (!busyViews.Contains(slot)) {
    busyViews.Add(slot);
    GameManager::Instance()->overlayBlocking = true;
    for (View each : views) each->SetHold(true);
  }
  if (!busyViews.IsEmpty()) return;
  GameManager::Instance()->overlayBlocking = false;
  for (View each : views) each->SetHold(false);
  UpdateMode();
}

// The choice opens the locked slots that stand outside it before the encounter hears of the
// challenge.
void EntryViewList::OnDieChosen(View, Challenge challenge) {
  for (View slot : ActiveViews()) {
    if (slot->Current()->outsideChoice && slot->locked) slot->SetLocked(false);
  }
  Encounter()->ChooseDie(challenge);
}

// The inventories and the die panel hear of the completion at once, while the outcome waits for
// the speech. With no text to speak, or with dialogues disabled, OnSpeechDone is called directly,
// so both ways lead to the same routine.
void EntryViewList::OnChallengeCompleted(View slot, Challenge challenge, bool automatic, Ref<Object> context) {
  const std::string text = slot->GetGroupText();
  Encounter()->RaiseDiePanelRequest(challenge, automatic);
  DiceInventory::Instance()->NotifyMapEvent(challenge);
  RelicInventory::Instance()->NotifyMapEvent(challenge, automatic);
  if (text.empty() || GameManager::Instance()->dialoguesDisabled) {
    OnSpeechDone(slot, challenge, automatic, context);
    return;
  }
  const auto speech = New<SpeechRequest>(text);
  speech->SetEntryCallback({this, &EntryViewList::OnSpeechDone}, slot, challenge, automatic, context);
  if (automatic) speech->startDelay = kAutomaticSpeechDelay;
  DialogueManager::Instance()->Enqueue(speech);
}

// The slot and challenge come as plain objects to fit the speech's callback and are cast back
// here. Tying the routine to the game object ends it when the list is destroyed, and the hold
// inside it is then released.
void EntryViewList::OnSpeechDone(Ref<Object> slot, Ref<Object> challenge, bool automatic, Ref<Object> context) {
  CoroutineScheduler::RunCoroutine(CoroutineScheduler::CancelWith(
      CompletionRoutine(slot.As<EntryEventView>(), challenge.As<ChallengeDefinition>(), automatic, context),
      GetGameObject()));
}

FloatCoroutine EntryViewList::CompletionRoutine(View slot, Challenge challenge, bool automatic, Ref<Object> context) {
  // Lives in the coroutine's frame, so the board stays held across both waits and through
  // ApplyOutcome.
  const OutcomeHold hold(this);
  while (ActionQueue::Instance()->IsBusy()) co_yield CoroutineScheduler::kWaitForOneFrame;
  // A group is completed as one: the current challenges of all its members go to the encounter in
  // a single call.
  if (challenge->completesTogether) {
    Encounter()->CompleteChallenges(slot->Members().Map([](View member) { return member->Current(); }), context);
  } else {
    Encounter()->CompleteChallenge(challenge, context);
  }
  while (ActionQueue::Instance()->IsBusy()) co_yield CoroutineScheduler::kWaitForOneFrame;
  // Comes after the second wait, because completing the challenge can queue further actions and
  // the cards should move on only when those are finished.
  ApplyOutcome(slot, challenge, automatic);
}

void EntryViewList::ApplyOutcome(View slot, Challenge challenge, bool automatic) {
  if (!active) return;
  // Such a challenge is claimed by its own slot and moves no other slot on.
  if (challenge->givesUpgradePoint) {
    slot->ClaimIfReady(automatic);
  } else {
    MoveSlotsOn(slot, challenge);
  }
  // Asked after the slots have moved, so an ending is resolved with the row in its final state.
  if (Encounter()->isEnding) {
    Encounter()->ResolveEnding();
  } else {
    Encounter()->RaiseEncounterUpdated();
    RefreshAll();
  }
}

// Works in a fixed order: the completed slot itself, then the slots its flags name, then a pass
// over what is showing now. The moved list lets a slot be consumed once at most. If slot 2
// completes with showsPanelA, slots 1 and 3 are consumed; should slot 3 then show a card with
// keepsPanels, the last pass leaves it alone.
void EntryViewList::MoveSlotsOn(View slot, Challenge challenge) {
  List<View> moved;
  const auto moveOn = [&](View other, bool withEffects) {
    if (moved.Contains(other)) return;
    other->Consume(withEffects);
    moved.Add(other);
  };
  const auto moveOthersOn = [&](const List<View>& others) {
    if (!challenge->altLayout) slot->PlayCompletionEffects();
    for (View other : others) moveOn(other, !challenge->altLayout);
  };

  if (!challenge->extraFlag) slot->Advance(false);
  if (challenge->closesOthers) ClearMarks();
  // Picks the direct neighbours: for slot 2 these are 1 and 3, for slot 0 it is slot 1 alone.
  if (challenge->showsPanelA) moveOthersOn(views.Where([&](View v) { return std::abs(v->index - slot->index) == 1; }));
  if (challenge->showsPanelB) moveOthersOn(ActiveViews().Where([&](View other) { return other != slot; }));

  // ActiveViews is asked again here, so slots emptied by the steps above drop out.
  for (View other : ActiveViews()) {
    // Held in a local because moveOn may change the slot's current card; the test for
    // outsideChoice below is about the card seen before that.
    const Challenge shown = other->Current();
    if (shown->keepsPanels) moveOn(other, false);
    if (shown->outsideChoice && !other->goalMet) {
      other->SetLocked(false);
      ClearMarks();
    }
  }
}

}  // namespace pebblor
