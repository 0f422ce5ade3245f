/*
 * Keeps the books of the player's dice through a turn and an encounter, and moves the bodies
 * beside the board to match. Handlers hooked up in `Init` drive it: dice that join or go change
 * the lists, and the start of an encounter or a turn lays the bodies out again. `allDice` gives
 * the slot order, `readyDice` holds what can still be thrown and `usedDice` what was, and the
 * sizes of those two help decide which throw is the first or the last. A change to who is free has
 * to end in `Rebuild`, or the gamepad goes on selecting from an outdated list.
 */
#include "runlogic/encounter/dice_lineup.h"

#include "engine/animation/tweens.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/items/status_effect_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/rules/statuses/status_keys.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_status_list.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"

namespace pebblor {
namespace {

// The null check comes first because `Rebuild` maps party dice to their bodies, and a die may have
// none.
bool IsFree(Ref<DieActor> actor) { return actor && !actor->stateFlags.IsHidden() && !actor->cell; }

// Closes the body alone; taking it out of `readyDice` is left to the caller. `ExhaustReady` does
// that with one clear after its loop, so the list does not change while it is walked.
void CloseForTheTurn(Ref<DieActor> actor) {
  actor->stateFlags.inHand = false;
  actor->stateFlags.SetCanRollThisTurn(false);
}

}  // namespace

void DiceLineup::Init() {
  // The board pointer controller and the die placement screen both set the lineup up; once is enough, since a second
  // subscription would have every turn and throw handled twice.
  if (selection) return;
  // Managers that do not exist at this point are passed over, and `selection`, set next, keeps a
  // later call from trying them again.
  Subscribe();
  selection = New<SelectionGroup>();
  selection->Configure({.horizontal = true, .wrap = true, .columns = 0, .snapToShortLine = true});
  if (prompt) prompt->SetAction(InputActionId::FocusLineup);
}

void DiceLineup::Subscribe() {
  if (EncounterController::HasInstance()) {
    const auto encounter = EncounterController::Instance();
    encounter->encounterStarted.Add({this, &DiceLineup::OnEncounterStarted});
    encounter->turnEnding.Add({this, &DiceLineup::OnTurnEnding});
    encounter->turnStarted.Add({this, &DiceLineup::OnTurnStarted});
    encounter->turnClosing.Add({this, &DiceLineup::OnTurnClosing});
    encounter->encounterFinished.Add({this, &DiceLineup::OnEncounterFinished});
  }
  if (DiceInventory::HasInstance()) {
    DiceInventory::Instance()->dieAdded.Add({this, &DiceLineup::AddDie});
    DiceInventory::Instance()->dieRemoved.Add({this, &DiceLineup::OnDieRemoved});
  }
  if (RunManager::HasInstance()) {
    RunManager::Instance()->runLost.Add({this, &DiceLineup::OnRunEnded});
    RunManager::Instance()->runWon.Add({this, &DiceLineup::OnRunEnded});
  }
  if (ActionQueue::HasInstance()) ActionQueue::Instance()->SubscribeIdle({this, &DiceLineup::OnQueueIdle});
}

// Mirrors `Subscribe`: a handler is removed by the same object and method it was added with, so a
// subscription added there needs its counterpart here. The instance checks are repeated because a
// manager may be gone before the lineup is.
void DiceLineup::Unsubscribe() {
  if (EncounterController::HasInstance()) {
    const auto encounter = EncounterController::Instance();
    encounter->encounterStarted.Remove({this, &DiceLineup::OnEncounterStarted});
    encounter->turnEnding.Remove({this, &DiceLineup::OnTurnEnding});
    encounter->turnStarted.Remove({this, &DiceLineup::OnTurnStarted});
    encounter->turnClosing.Remove({this, &DiceLineup::OnTurnClosing});
    encounter->encounterFinished.Remove({this, &DiceLineup::OnEncounterFinished});
  }
  if (DiceInventory::HasInstance()) {
    DiceInventory::Instance()->dieAdded.Remove({this, &DiceLineup::AddDie});
    DiceInventory::Instance()->dieRemoved.Remove({this, &DiceLineup::OnDieRemoved});
  }
  if (RunManager::HasInstance()) {
    RunManager::Instance()->runLost.Remove({this, &DiceLineup::OnRunEnded});
    RunManager::Instance()->runWon.Remove({this, &DiceLineup::OnRunEnded});
  }
  if (ActionQueue::HasInstance()) ActionQueue::Instance()->UnsubscribeIdle({this, &DiceLineup::OnQueueIdle});
}

void DiceLineup::SetHandlers(DieHandler onHeld, DieHandler onHovered, NavigateOutHandler onNavigateOut,
                             SelectionChangedHandler onSelectionChanged) {
  heldChanged = onHeld;
  hoverChanged = onHovered;
  // `selection` is created in `Init`, so that has to run before this.
  selection->SetHandlers(onNavigateOut, onSelectionChanged);
}

void DiceLineup::SetPromptIconEnabled(bool enabled) {
  if (prompt) prompt->SetIconEnabled(enabled);
}

void DiceLineup::AddDie(Ref<Die> die) {
  const Ref<DieActor> actor = die->SpawnActor();
  Adopt(actor);
  actor->Setup();
  actor->GetTransform()->SetParent(diceParent, false);
  // The count is read before the body joins `allDice`, which makes it the index of the next slot:
  // with three bodies listed, the new one gets `slotTransforms[3]`.
  PlaceInSlot(actor, allDice.Count());
  // Face numbers start at 1 and indices at 0, so a body that shows face 4 gives index 3.
  die->currentFaceIndex = actor->ShowRandomFace() - 1;
  die->SetLineup(this, board);

  readyDice.Add(actor);
  ActionQueue::Instance()->RegisterReactor(actor);
  allDice.Add(actor);
  joinedDice.Add(actor);
  RefreshDieStates();
  Rebuild();
}

void DiceLineup::Adopt(Ref<DieActor> actor) {
  actor->lineup = this;
  actor->SetLineupCallbacks({this, &DiceLineup::OnActorHeld}, {this, &DiceLineup::OnActorHovered});
}

void DiceLineup::OnDieRemoved(Ref<Die> die) {
  if (const Ref<DieActor> actor = die->actor) {
    // The lists and the action queue let go of the body before it is destroyed, so that neither
    // goes on working with it.
    ForgetBody(actor);
    ActionQueue::Instance()->UnregisterReactor(actor);
    actor->Destroy();
  }
  // A die that leaves the party leaves the run, so its object and gear go with its body: nothing holds on to it.
  die->DestroyDie();
  // During a turn this changes only the books: the bodies stay where they are and head for their
  // new slots when they next return.
  AssignOwnedSlots();
  if (die->IsActiveKind() && !turnActive) {
    Relayout(false, true);
    RefreshDieStates();
  }
}

// Unlike `OnDieRemoved`, this neither destroys the body nor unregisters it from the action queue.
void DiceLineup::ReleaseBody(Ref<DieActor> actor) {
  ForgetBody(actor);
  AssignOwnedSlots();
  if (turnActive) return;
  Relayout(false, true);
  RefreshDieStates();
}

void DiceLineup::ForgetBody(Ref<DieActor> actor) {
  allDice.Remove(actor);
  joinedDice.Remove(actor);
  readyDice.Remove(actor);
  usedDice.Remove(actor);
}

void DiceLineup::RemoveDie(Ref<Die> die) {
  const Ref<DieActor> actor = die->actor;
  usedDice.Remove(actor);
  readyDice.Remove(actor);
  allDice.Remove(actor);
  actor->SetPosition(dismissAnchor->Position(), false);
  actor->SetRotation(dismissAnchor->Rotation(), false);
  // Out of `allDice`, the body would miss the resets and the turn calls. This reference keeps it
  // within reach of `AllAndDismissed` and lets `Rebuild` offer it for selection, so it is set
  // before the rebuild below.
  dismissedActor = actor;
  actor->stateFlags.SetInLineup(false);
  Rebuild();
}

void DiceLineup::Clear() {
  // The layout and the restoring of faces both walk `allDice`, so they come before it is emptied.
  Relayout(true, false);
  RestoreChangedFaces(false);
  allDice.Clear();
  usedDice.Clear();
  readyDice.Clear();
  Rebuild();
}

void DiceLineup::MarkRolled(Ref<DieActor> actor) {
  MarkUsed(actor);
  allDice.AddUnique(actor);
  joinedDice.AddUnique(actor);
  actor->stateFlags.inHand = false;
  Rebuild();
}

void DiceLineup::MarkUsed(Ref<DieActor> actor) {
  // One throw can come through here twice, from `BookThrow` and again from `RollDie`. Adding
  // uniquely keeps `usedDice` at one entry per body, which the first-roll tests count on.
  usedDice.AddUnique(actor);
  readyDice.Remove(actor);
}

void DiceLineup::ExhaustReady() {
  // With the flag down, a die still on its way back arrives without becoming throwable, since the
  // coroutine `ReturnToLineup` reads the flag on arrival.
  turnActive = false;
  for (Ref<DieActor> actor : readyDice) {
    usedDice.Add(actor);
    CloseForTheTurn(actor);
  }
  readyDice.Clear();
  Rebuild();
}

// The body is not added to `usedDice`, so it does not count as a throw. It does count towards the
// last roll: with two dice ready and one exhausted here, throwing the other empties `readyDice`.
void DiceLineup::ExhaustDie(Ref<DieActor> actor) {
  readyDice.Remove(actor);
  CloseForTheTurn(actor);
  RefreshDieStates();
}

void DiceLineup::AddToReady(Ref<DieActor> actor) { readyDice.AddUnique(actor); }

void DiceLineup::AdvanceRound() {
  ++round;
  // Cleared here so that one request moves the round on by one, however often the queue falls idle
  // afterwards.
  roundAdvancePending = false;
  EncounterController::Instance()->SetRound(round);
}

// Throws read the flag, while the row is its entry in the run's status list. The two are set and
// cleared together, so code that spends the flag should go through `RemoveFirstRollStatus`.
void DiceLineup::AddFirstRollStatus() {
  firstRollStatus = true;
  RunStatusList::Instance()->AddFromRow(StatusEffectTable::Get(StatusKey::kLineupFirstFlag));
}

void DiceLineup::AddLastRollStatus() {
  lastRollStatus = true;
  RunStatusList::Instance()->AddFromRow(StatusEffectTable::Get(StatusKey::kLineupSecondFlag));
}

void DiceLineup::RemoveFirstRollStatus() {
  firstRollStatus = false;
  RunStatusList::Instance()->RemoveById(StatusKey::kLineupFirstFlag);
}

void DiceLineup::RemoveLastRollStatus() {
  lastRollStatus = false;
  RunStatusList::Instance()->RemoveById(StatusKey::kLineupSecondFlag);
}

void DiceLineup::RemoveStatuses() {
  RemoveFirstRollStatus();
  RemoveLastRollStatus();
}

void DiceLineup::PlaceInSlot(Ref<DieActor> actor, int index) {
  // A jostle or nudge that began on the board may still be playing; left alone, it would carry the body back to its
  // old cell while the books count it in the lineup.
  Tweens::Kill(actor->CachedTransform());
  // `payload` is the slot the body belongs to: `HomeOf` sends it back there, and `FirstReadyDie`
  // and `LastReadyDie` compare bodies by it.
  actor->payload = slotTransforms[index];
  actor->SetPosition(actor->payload->Position(), false);
  actor->GetTransform()->SetLocalRotation(kIdentity);
}

// The first pass places bodies or books them as used, the second fills the ready list. Take three
// visible bodies, the second holding on to its cell, with `checkDie` set and `force` not: the
// first and third go to slots 0 and 2 and become ready, while the second stays on the board as
// used and slot 1 remains empty.
void DiceLineup::Relayout(bool checkDie, bool force) {
  usedDice.Clear();
  rollCounts.Clear();
  for (int i = 0; i < allDice.Count(); ++i) {
    const Ref<DieActor> actor = allDice[i];
    const bool returns = !checkDie || actor->die->LeavesCellOnReturn();
    if (force || returns) {
      PlaceInSlot(actor, i);
      actor->OnRollAnimationEndedWith(actor->die->GetFaceNumberToUse());
    } else {
      usedDice.AddUnique(actor);
    }
  }

  readyDice.Clear();
  for (Ref<DieActor> actor : allDice) {
    const bool eligible = !actor->stateFlags.IsHidden() && actor->die->LeavesCellOnReturn();
    // Without `force`, a hidden body may have been put into its slot above, but it does not become
    // ready.
    if (!force && !eligible) continue;
    readyDice.Add(actor);
    actor->ReturnToLineup(checkDie, force || !checkDie);
  }
  Rebuild();
}

void DiceLineup::ResetLists() {
  // Sends the bodies home while `allDice` still lists them; after the clearing, those outside the
  // party are no longer reached through it.
  Relayout(true, false);
  allDice.Clear();
  usedDice.Clear();
  readyDice.Clear();
  AddPartyBodies();
}

void DiceLineup::AddPartyBodies() {
  for (const Ref<Die>& die : DiceInventory::Instance()->party) {
    if (!die->actor) continue;
    allDice.AddUnique(die->actor);
    readyDice.AddUnique(die->actor);
    joinedDice.AddUnique(die->actor);
  }
  Rebuild();
}

void DiceLineup::Rebuild() {
  selectableDice = DiceInventory::Instance()->party.Map([](Ref<Die> die) { return die->actor; }).Where(IsFree);
  List<Ref<ISelectableItem>> items;
  items.AddRange(selectableDice);
  // The dismissed body is offered last and stays out of `selectableDice`, which is drawn from the
  // party.
  if (IsFree(dismissedActor)) items.Add(dismissedActor);
  selection->SetItems(items);
}

void DiceLineup::AssignOwnedSlots() {
  int next = 0;
  for (Ref<DieActor> actor : allDice) {
    // `next` moves on for owned dice alone, so other bodies use up no number and keep the payload
    // they had.
    if (DiceInventory::Instance()->OwnsDefinition(actor->die->definition)) actor->payload = slotTransforms[next++];
  }
}

void DiceLineup::RefreshDieStates() {
  if (!EncounterController::Instance()->isActive) return;
  for (Ref<DieActor> actor : readyDice) actor->SetAnimatorFlag(actor->die->IsReadyPose());
}

void DiceLineup::ClearAnimatorFlags() {
  for (Ref<DieActor> actor : allDice) actor->SetAnimatorFlag(false);
}

List<Ref<DieActor>> DiceLineup::AllAndDismissed() const {
  List<Ref<DieActor>> actors = allDice;
  if (dismissedActor) actors.Add(dismissedActor);
  return actors;
}

// The start of a turn passes false, so a wholly replaced set of faces outlasts it; the start and
// the end of an encounter pass true.
void DiceLineup::RestoreChangedFaces(bool all) {
  for (Ref<DieActor> actor : AllAndDismissed()) {
    if (actor->die->faceReplaced || (all && actor->die->facesReplaced)) actor->die->RestoreBaseFaces();
  }
}

// Lowers the body without calling `heldChanged`. `OnActorHeld` relies on this to put down the
// previous die before it reports the new one.
void DiceLineup::ReleaseHeld() {
  if (!heldActor) return;
  heldActor->SetLifted(false);
  heldActor = nullptr;
}

void DiceLineup::ResetAll() {
  for (Ref<DieActor> actor : AllAndDismissed()) actor->ResetStateFlags();
}

void DiceLineup::PrepareAllForTurn() {
  for (Ref<DieActor> actor : AllAndDismissed()) actor->OnTurnStarted();
}

void DiceLineup::StopThrowPresenters() {
  for (Ref<DieActor> actor : AllAndDismissed()) actor->StopThrowPresenter();
}

void DiceLineup::NotifyLineupReset() {
  for (Ref<DieActor> actor : AllAndDismissed()) actor->die->ClearFaceOverrides();
}

void DiceLineup::NotifyTurnStart() {
  for (Ref<DieActor> actor : AllAndDismissed()) actor->die->OnTurnStarted();
}

Ref<DieActor> DiceLineup::FirstReadyDie() const {
  Ref<DieActor> first;
  int lowest = slotTransforms.Count();
  // `readyDice` is not kept in slot order, as a returning die is added at its end, so the slots
  // are compared: ready bodies in slots 2, 0 and 4 give slot 0 here and slot 4 in `LastReadyDie`.
  // With nothing ready, both return none.
  for (Ref<DieActor> actor : readyDice) {
    const int index = SlotIndexOf(actor->payload);
    if (index < 0 || index > lowest) continue;
    lowest = index;
    first = actor;
  }
  return first;
}

Ref<DieActor> DiceLineup::LastReadyDie() const {
  Ref<DieActor> last;
  int highest = -1;
  for (Ref<DieActor> actor : readyDice) {
    const int index = SlotIndexOf(actor->payload);
    // Starting from -1, this one test also drops a body without a slot, whose index is -1.
    if (index <= highest) continue;
    highest = index;
    last = actor;
  }
  return last;
}

// `rollCounts` has one entry per body however often it rolled: with five party dice, of which one
// rolled twice and another once, three are left.
int DiceLineup::CountUnrolledDice() const { return DiceInventory::Instance()->party.Count() - rollCounts.Count(); }

void DiceLineup::OnActorHeld(Ref<DieActor> actor, Ref<Die> die, bool held) {
  if (held) ReleaseHeld();
  heldActor = held ? actor : nullptr;
  heldChanged(held ? die : nullptr, actor);
}

void DiceLineup::OnActorHovered(Ref<DieActor> actor, Ref<Die>, bool hovered) {
  hoverChanged(hovered ? actor->die : nullptr, actor);
}

void DiceLineup::OnEncounterStarted(Ref<EncounterRecord>) {
  // Forced, unlike the layout at the start of a turn, so dice that hold on to their cells come
  // back too.
  Relayout(true, true);
  RestoreChangedFaces(true);
  NotifyLineupReset();
  round = 1;
  rollGroupsQueued = 0;
  turnActive = true;
  RemoveStatuses();
  forceFirstRoll = false;
  EncounterController::Instance()->SetRound(round);
}

void DiceLineup::OnTurnEnding(int) {
  for (Ref<DieActor> actor : allDice) actor->OnTurnEnding();
}

// The two roll statuses are not cleared here, so one that was not spent carries over into this
// turn, while `forceFirstRoll` ends.
void DiceLineup::OnTurnStarted(int) {
  ReleaseHeld();
  turnActive = true;
  rollsThisTurn = 0;
  PrepareAllForTurn();
  Relayout(true, false);
  RestoreChangedFaces(false);
  NotifyTurnStart();
  forceFirstRoll = false;
  round = 1;
  EncounterController::Instance()->SetRound(round);
}

void DiceLineup::OnTurnClosing(int) {
  for (Ref<DieActor> actor : allDice) actor->OnTurnClosing();
}

void DiceLineup::OnEncounterFinished(Ref<ChallengeDefinition>) {
  turnActive = false;
  RestoreChangedFaces(true);
  NotifyLineupReset();
  StopThrowPresenters();
  ResetAll();
  RemoveStatuses();
}

void DiceLineup::OnRunEnded() {
  round = 1;
  rollGroupsQueued = 0;
  rollsThisTurn = 0;
  RemoveStatuses();
  forceFirstRoll = false;
  turnActive = false;
  // Only the books of the turn are emptied; `allDice` keeps its bodies.
  readyDice.Clear();
  usedDice.Clear();
  heldActor = nullptr;
  Rebuild();
}

void DiceLineup::OnQueueIdle() {
  // Waiting for the queue lets the throws already in it be booked under the old round, which
  // `BookThrow` stamps on each group.
  if (roundAdvancePending) AdvanceRound();
}

}  // namespace pebblor
