// The lineup's part in a throw, from the request to the way back.

#include "runlogic/actions/action_queue.h"
#include "runlogic/actions/roll_actions.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/rules/overlays/cell_overlay.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/random_pick.h"

namespace pebblor {
namespace {

// Serves both to sift the candidates and for the last check in `ChooseTarget`; an empty cell can
// still be closed by its overlay.
bool IsOpenTo(Ref<Cell> cell, Ref<Die> die) {
  return cell->IsEmpty() && (!cell->overlay || cell->overlay->AllowsDie(die));
}

}  // namespace

Ref<RollGroupAction> DiceLineup::QueueRollGroup(Ref<DieActor> actor, Ref<Die> die, const ThrowOptions& options) {
  const auto group = New<RollGroupAction>();
  group->board = board;
  group->actor = actor;
  group->die = die;
  group->targetCell = options.target;
  group->candidateCells = options.candidates;
  group->chooseFace = options.chooseFace;
  group->animate = options.animate;

  actor->priority = 0;
  // Counted at the request, so a group that `ChooseTarget` cancels later is still included.
  ++rollGroupsQueued;
  QueueUnder(options.parent, group);
  ActionQueue::Instance()->RunNext();
  return group;
}

void DiceLineup::ChooseTarget(Ref<RollGroupAction> group) {
  const Ref<Die> die = group->die;
  const Ref<Cell> target = FindTarget(group);
  // A cell named in the request is tested as well, since another die may have landed there while
  // the group was queued.
  if (target && IsOpenTo(target, die)) {
    group->targetCell = target;
    BookThrow(group);
    return;
  }
  group->SetCancelled(true);
  // A party die stays ready, but a special one has nowhere to wait.
  if (!die->IsActiveKind()) {
    ActionQueue::Instance()->UnregisterReactor(die->actor);
    die->DestroyDie();
  }
}

Ref<Cell> DiceLineup::FindTarget(Ref<RollGroupAction> group) const {
  if (group->targetCell) return group->targetCell;
  if (group->candidateCells.IsEmpty()) return board->GetRandomEmptyCell();
  const Ref<Die> die = group->die;
  // When no candidate passes, the result is none and `ChooseTarget` cancels the group; it does not
  // fall back on other cells of the board.
  return PickOrNone(group->candidateCells.Where([&](Ref<Cell> cell) {
    return IsOpenTo(cell, die) && die->tags.Contains(cell->zone) && die->CanTargetCell(cell);
  }));
}

void DiceLineup::BookThrow(Ref<RollGroupAction> group) {
  const Ref<Die> die = group->die;
  // Both ends are read before `MarkUsed` takes the body out of `readyDice`; after that it could
  // match neither.
  group->isLeftmost = FirstReadyDie() == group->actor;
  group->isRightmost = LastReadyDie() == group->actor;
  if (die->IsActiveKind()) {
    MarkUsed(group->actor);
    Rebuild();
  }
  const auto relics = RelicInventory::Instance();
  // Counted after `MarkUsed`, so this throw is included. With five dice ready and none used, the
  // first throw leaves four ready and one used, which makes it the first; the fifth leaves none
  // ready, which makes it the last.
  group->isLastThrow = relics->AnyMarksLastRoll(readyDice.Count()) || readyDice.IsEmpty() || lastRollStatus;
  group->isFirstThrow = relics->AnyMarksFirstRoll(usedDice.Count()) || usedDice.Count() == 1 || IsFirstRollBoosted();
  group->hadBlockedFace = !die->FacesShowingBlockedRow().IsEmpty();
  group->hadForcedFace = !die->FacesShowingForcedRow().IsEmpty();
  group->round = round;
  group->turn = EncounterController::Instance()->turn;
}

void DiceLineup::RollDie(Ref<DieActor> actor, Ref<Cell> target, Ref<RollAction> action, bool lineupThrow,
                         bool chooseFace) {
  const Ref<Die> die = actor->die;
  if (die->IsActiveKind()) {
    MarkUsed(actor);
    // Counts repeated rolls too, while `MarkUsed` above lists the body once.
    ++rollCounts[actor];
  }

  const auto record = New<RollRecord>();
  record->actor = actor;
  record->board = board;
  record->lineup = this;
  record->action = action;
  record->round = round;
  // A die already on a cell ignores `target`; for one that is not, `target` must be given, since
  // its stand point is read below.
  record->targetCell = die->cell ? die->cell : target;
  record->landingCell = record->targetCell;
  record->SetEnd(record->targetCell->standPoint->Position());
  record->isFirstRoll = usedDice.Count() <= 1 || IsFirstRollBoosted() || action->isFirstThrow;
  record->isLastRoll = readyDice.IsEmpty() || lastRollStatus || action->isLastThrow;
  record->hadBlockedFace = action->hadBlockedFace;
  record->hadForcedFace = action->hadForcedFace;
  record->sealOverride = action->ignoreSeal;
  record->forceJump = action->forceJump;
  record->lineupThrow = lineupThrow;
  record->animatedThrow = chooseFace || GameManager::Instance()->chooseThrownFaces;

  // A status is spent only after the record has read it, and only by a party die thrown from the
  // lineup; other rolls profit from it without using it up. `forceFirstRoll` is not spent here.
  if (die->IsActiveKind() && lineupThrow) {
    if (firstRollStatus) RemoveFirstRollStatus();
    if (lastRollStatus) RemoveLastRollStatus();
  }
  ++rollsThisTurn;
  actor->Roll(record);
  Rebuild();
}

// The record gets no board, lineup or cell, and neither the lists nor the roll counters change.
void DiceLineup::CreateRollRecord(Ref<Die> die, Ref<DieActor> actor, Ref<DieTargetAction> action) {
  const auto record = New<RollRecord>();
  record->noFaceEffect = true;
  record->die = die;
  record->actor = actor;
  record->action = action;
  record->forcedFaceRow = action->forcedFace;
  actor->Roll(record);
}

Ref<Transform> DiceLineup::HomeOf(Ref<DieActor> actor) {
  if (actor->die->flags.knockedOut || !HasPlaceFor(actor)) return dismissAnchor;
  // A listed body without a slot gets the one at its place in `allDice`, index 2 giving
  // `slotTransforms[2]`. The check above rules out an index of -1.
  if (!actor->payload) actor->payload = slotTransforms[allDice.IndexOf(actor)];
  return actor->payload;
}

bool DiceLineup::HasPlaceFor(Ref<DieActor> actor) const { return actor->payload || allDice.Contains(actor); }

FloatCoroutine DiceLineup::ResetRolled() {
  List<CoroutineHandle> returns;
  // Walks a copy, because each return takes its body out of `usedDice`.
  for (Ref<DieActor> actor : List(usedDice)) {
    if (!actor->die->LeavesCellOnReturn()) continue;
    // Frees the cell before the body has travelled back, unless another occupant has taken it
    // over.
    if (actor->die->cell && actor->die->cell->occupant == actor) actor->die->cell->occupant = nullptr;
    returns.Add(CoroutineScheduler::RunCoroutine(ReturnToLineup(actor)));
  }
  // All returns are started before the first wait, so they run side by side.
  for (const CoroutineHandle& back : returns) co_yield CoroutineScheduler::WaitUntilDone(back);
}

FloatCoroutine DiceLineup::ReturnToLineup(Ref<DieActor> actor) {
  const Ref<Die> die = actor->die;
  die->OnReturningToLineup();
  // A die thrown onto the board from elsewhere has no slot to come back to, so it leaves for good.
  const bool homeless = !HasPlaceFor(actor);
  const bool dismissed = die->flags.knockedOut || homeless;
  const Ref<Transform> home = HomeOf(actor);
  if (!dismissed) {
    // Ready from the moment it sets off, so a throw booked meanwhile does not pass for the last
    // one.
    AddToReady(actor);
    Rebuild();
  }
  const auto gesture = New<ThrowGesture>();
  gesture->SetStart(GetTransform()->Position());
  gesture->SetEnd(home->Position());
  gesture->returnMove = !dismissed;
  actor->PresentRoll(die->GetFaceNumberToUse(), gesture);
  while (actor && !actor->settled) co_yield CoroutineScheduler::kWaitForOneFrame;
  // The body may be destroyed on its way, and nothing below can be done without it.
  if (!actor) co_return;

  actor->settled = false;
  actor->ClearCell();
  die->PlaceOnCell(nullptr);
  actor->payload = home;
  actor->GetTransform()->SetLocalRotation(kIdentity);
  actor->ReturnToLineup(!dismissed && turnActive, false);
  // With every used die back, the list is empty and the next throw counts as a first one again.
  // `rollCounts` stays, so the dice still count as rolled this turn.
  usedDice.Remove(actor);
  if (homeless) actor->stateFlags.removed = true;
  if (!dismissed) {
    // Repeated because the lists may have changed during the flight, and because the body is off
    // its cell only now and can be selected.
    AddToReady(actor);
    Rebuild();
  }
}

}  // namespace pebblor
