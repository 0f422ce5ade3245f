/*
 * Decides which actions a die answers and runs the answers. Accepts asks the gear and then
 * Concerns, which picks a test by the type of the action; React later runs the gear's answer and
 * the coroutine that RoutineFor picks by the same type. A new action type therefore needs an entry
 * in both Concerns and RoutineFor. Signals are the exception, since React handles them itself.
 * Several tests compare the actor as well as the die, so an action made for another body is not
 * answered.
 */
#include "engine/scene/transform.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/board/item_handling.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/coroutines/run_and_wait.h"
#include "runlogic/rules/gear.h"

namespace pebblor {
namespace {

constexpr float kSecondsBeforeSeal = 0.1f;
constexpr float kSecondsAfterSeal = 0.2f;

}  // namespace

// The first type that matches gives the final answer, even when it is no; a type not listed here
// fails.
bool Die::PassesTypedPreTest(Ref<GameAction> action) {
  if (const auto group = action.As<RollGroupAction>()) return CanPreReactToRollGroup(group);
  if (const auto roll = action.As<RollAction>()) return CanPreReactToRoll(roll);
  if (const auto effect = action.As<EffectAction>()) return CanPreReactToEffect(effect);
  if (const auto move = action.As<ProjectileAction>()) return CanPreReactToProjectile(move);
  if (const auto seal = action.As<DieRowAction>()) return CanPreReactToDieRow(seal);
  return false;
}

// Row actions have no entry here, unlike in the pre-test, so they fail.
bool Die::PassesTypedPostTest(Ref<GameAction> action) {
  if (const auto group = action.As<RollGroupAction>()) return CanPostReactToRollGroup(group);
  if (const auto roll = action.As<RollAction>()) return CanPostReactToRoll(roll);
  if (const auto effect = action.As<EffectAction>()) return CanPostReactToEffect(effect);
  if (const auto move = action.As<ProjectileAction>()) return CanPostReactToProjectile(move);
  return false;
}

// The gear's yes is enough, even for an action that belongs to another die. React sorts out that
// case again before the die's own part runs.
bool Die::Accepts(Ref<GameAction> action) { return (gear && gear->Accepts(action)) || Concerns(action); }

bool Die::Concerns(Ref<GameAction> action) {
  if (const auto signal = action.As<DieSignalAction>()) return CanReactToSignal(signal);
  if (const auto group = action.As<RollGroupAction>()) return CanReactToRollGroup(group);
  if (const auto effect = action.As<EffectAction>()) return CanReactToEffect(effect);
  if (const auto command = action.As<DieCommandAction>()) return CanReactToDieCommand(command);
  if (const auto seal = action.As<DieRowAction>()) return CanReactToDieRow(seal);
  if (const auto collect = action.As<MultiTargetAction>()) return CanReactToMultiTarget(collect);
  if (const auto effect = action.As<DieKindEffectAction>()) return CanReactToDieKindEffect(effect);
  if (const auto effect = action.As<GearEffectAction>()) return CanReactToGearEffect(effect);
  if (const auto recall = action.As<DieValueAction>()) return CanReactToDieValue(recall);
  if (const auto test = action.As<PairEffectAction>()) return CanReactToPairEffect(test);
  if (const auto transfer = action.As<ItemTransferAction>()) return CanReactToItemTransfer(transfer);
  if (const auto hit = action.As<DieToDieAction>()) return CanReactToDieToDie(hit);
  if (const auto change = action.As<CellItemAction>()) return CanReactToCellItem(change);
  // Every die accepts these two types; their routines then do nothing on a die that the action
  // does not name.
  return action.Is<ItemRotationAction>() || action.Is<DieAmountAction>();
}

bool Die::CanReactToSignal(Ref<DieSignalAction> signal) {
  return signal->die == this && (!signal->filter || signal->filter(signal));
}

bool Die::CanReactToRollGroup(Ref<RollGroupAction> group) { return group->die == this && group->actor == actor; }

bool Die::CanReactToEffect(Ref<EffectAction> effect) {
  // An effect needs the die on a cell unless it allows otherwise. Its condition is only a first
  // check, as PerformEffect asks again when the effect runs.
  return (cell || effect->allowWithoutCell) && effect->sourceDie == this && effect->sourceActor == actor &&
         (!effect->condition || effect->condition());
}

bool Die::CanReactToDieCommand(Ref<DieCommandAction> command) {
  return command->targetDie == this && command->actor == actor;
}

bool Die::CanReactToDieRow(Ref<DieRowAction> seal) { return seal->targetDie == this && seal->actor == actor; }

bool Die::CanReactToMultiTarget(Ref<MultiTargetAction> collect) {
  return collect->die == this && collect->actor == actor && cell;
}

bool Die::CanReactToDieKindEffect(Ref<DieKindEffectAction> effect) { return effect->die == this; }

// Does not check whose effect it is. ReactToGearEffect does that before it calls the handler.
bool Die::CanReactToGearEffect(Ref<GearEffectAction> effect) { return gear && gear->AcceptsOwnEffect(effect); }

bool Die::CanReactToDieValue(Ref<DieValueAction> recall) {
  // The actor must exist, so a die without a body cannot match an action without one. The cell
  // that counts is the target die's.
  return recall->actor && recall->actor == actor && recall->targetDie->cell;
}

bool Die::CanReactToPairEffect(Ref<PairEffectAction> test) { return test->die == this; }

bool Die::CanReactToItemTransfer(Ref<ItemTransferAction> transfer) {
  if (transfer->die != this || !transfer->item) return false;
  if (transfer->onSource && !transfer->sourceCell->items.Contains(transfer->item)) return false;
  // This test also acts: a full target cell has its handler called here, and the transfer is
  // accepted all the same.
  if (transfer->targetCell->IsFull()) transfer->targetFull(transfer);
  return true;
}

// Matches by place, not by die: whichever die stands on the cell of the hit answers.
bool Die::CanReactToDieToDie(Ref<DieToDieAction> hit) { return cell && hit->cell == cell; }

bool Die::CanReactToCellItem(Ref<CellItemAction> change) {
  return !change->Cancelled() && change->item && cell && change->die == this;
}

FloatCoroutine Die::React(Ref<GameAction> action) {
  // The gear may have accepted an action that is another die's; that one is for the gear alone.
  const bool forGearOnly = gear && gear->Accepts(action) && !Concerns(action);
  const auto signal = action.As<DieSignalAction>();
  // A signal runs before the gear reacts, while the die's other routines run after it.
  if (signal && !forGearOnly) co_yield RunAndWait(ReactToSignal(signal));
  if (gear) co_yield RunAndWait(gear->React(action));
  if (forGearOnly) co_return;
  // RoutineFor gives an empty routine for signals and unlisted types, so a signal is not played a
  // second time here.
  if (const FloatCoroutine routine = RoutineFor(action)) co_yield RunAndWait(routine);

  if (!IsActiveKind()) co_return;
  if (const auto group = action.As<RollGroupAction>()) {
    // Stored before the event is raised, so a listener that reads the die finds the new value.
    rollGroupValue = group->turn;
    EncounterController::Instance()->RaiseRollResolved(group, this);
  } else if (action.Is<DieValueAction>()) {
    EncounterController::Instance()->RaiseDieValueResolved(this);
  }
}

FloatCoroutine Die::RoutineFor(Ref<GameAction> action) {
  if (const auto group = action.As<RollGroupAction>()) return ReactToRollGroup(group);
  if (const auto effect = action.As<EffectAction>()) return ReactToEffect(effect);
  if (const auto collect = action.As<MultiTargetAction>()) return ReactToMultiTarget(collect);
  if (const auto effect = action.As<DieKindEffectAction>()) return ReactToDieKindEffect(effect);
  if (const auto effect = action.As<GearEffectAction>()) return ReactToGearEffect(effect);
  if (const auto recall = action.As<DieValueAction>()) return ReactToDieValue(recall);
  if (const auto test = action.As<PairEffectAction>()) return ReactToPairEffect(test);
  if (const auto transfer = action.As<ItemTransferAction>()) return ReactToItemTransfer(transfer);
  if (const auto hit = action.As<DieToDieAction>()) return ReactToDieToDie(hit);
  if (const auto rotation = action.As<ItemRotationAction>()) return ReactToItemRotation(rotation);
  if (const auto reset = action.As<DieAmountAction>()) return ReactToLineupReset(reset);
  if (const auto command = action.As<DieCommandAction>()) return ReactToDieCommand(command);
  if (const auto seal = action.As<DieRowAction>()) return ReactToDieRow(seal);
  if (const auto change = action.As<CellItemAction>()) return ReactToCellItem(change);
  return {};
}

// The pause after the sequence falls on either side of onFinish. With a delayAfter of 0.5 and
// finishesAfterPause set, onFinish comes half a second after the sequence; without it, onFinish
// and the follow-up routine run first and the half second passes last. The sequence must set
// sequenceFinished, or the wait never ends.
FloatCoroutine Die::ReactToSignal(Ref<DieSignalAction> signal) {
  if (signal->delayBefore > 0) co_yield CoroutineScheduler::WaitForSeconds(signal->delayBefore);
  signal->onStart();
  signal->PlaySequence();
  while (!signal->sequenceFinished) co_yield CoroutineScheduler::kWaitForOneFrame;
  if (signal->finishesAfterPause && signal->delayAfter > 0) {
    co_yield CoroutineScheduler::WaitForSeconds(signal->delayAfter);
  }
  signal->onFinish();
  if (signal->routine) co_yield RunAndWait(signal->routine(signal, signal->routineArgument));
  if (!signal->finishesAfterPause && signal->delayAfter > 0) {
    co_yield CoroutineScheduler::WaitForSeconds(signal->delayAfter);
  }
}

FloatCoroutine Die::ReactToRollGroup(Ref<RollGroupAction> group) {
  if (group->Cancelled()) co_return;
  // The detailed roll is queued first and the extras join its group, so extraRolls of 2 makes
  // three rolls in all.
  QueueDetailedRoll(group);
  actor->SetAnimatorFlag(false);
  for (int i = 0; i < group->extraRolls; ++i) QueueRoll(group, {.joinGroup = true});
}

FloatCoroutine Die::ReactToEffect(Ref<EffectAction> effect) { return PerformEffect(effect); }

FloatCoroutine Die::ReactToMultiTarget(Ref<MultiTargetAction> collect) {
  return collect->hasTargets ? CollectItemsFromTargets(collect) : CollectItemsFromCell(collect);
}

FloatCoroutine Die::ReactToDieKindEffect(Ref<DieKindEffectAction> effect) {
  // This delay is waited even when it is zero, unlike the optional pauses elsewhere, which test
  // for a positive value first.
  co_yield CoroutineScheduler::WaitForSeconds(effect->delay);
  effect->handler(effect, effect->payload);
  if (effect->followUp) co_yield RunAndWait(effect->followUp(effect));
}

FloatCoroutine Die::ReactToGearEffect(Ref<GearEffectAction> effect) {
  // The gear may accept an effect meant for another die, so the die is checked here, before any
  // waiting.
  if (effect->die != this) co_return;
  co_yield CoroutineScheduler::WaitForSeconds(effect->delay);
  effect->handler(effect);
  if (effect->postDelay > 0) co_yield CoroutineScheduler::WaitForSeconds(effect->postDelay);
}

FloatCoroutine Die::ReactToDieValue(Ref<DieValueAction> recall) {
  // Remembered first, because releasing the occupant may clear the die's cell while the action
  // still needs to know where it came from.
  recall->source = cell;
  if (CanLeaveCellNow(recall) && IsActiveKind()) {
    co_yield RunAndWait(recall->source->ReleaseOccupantRoutine(recall));
    // Runs only after the release has finished. A die that may not leave cancels the action
    // instead, and completion is not called.
    recall->completion();
  } else {
    recall->SetCancelled(true);
  }
}

FloatCoroutine Die::ReactToPairEffect(Ref<PairEffectAction> test) {
  CheckCellItems(test);
  co_return;
}

FloatCoroutine Die::ReactToItemTransfer(Ref<ItemTransferAction> transfer) {
  CarryOutTransfer(transfer);
  co_return;
}

FloatCoroutine Die::ReactToDieToDie(Ref<DieToDieAction> hit) {
  // The die was on the cell when it accepted the hit, but may have left before this routine
  // starts.
  if (!cell) co_return;
  if (AcceptsDieToDie(hit) || hit->otherDie == this) {
    hit->callback(actor->CachedTransform());
    if (hit->routine) co_yield RunAndWait(hit->routine(hit));
    // The hit's own routine can take time and move the die away, so the cell is checked once more.
    if (cell) cell->ReleaseOccupant(hit->releaseMode);
    AfterDieToDie();
  }
  // Waited also when the die refuses the hit, so the timing is the same either way.
  co_yield CoroutineScheduler::WaitForSeconds(hit->delay);
}

FloatCoroutine Die::ReactToItemRotation(Ref<ItemRotationAction> rotation) {
  if (rotation->die != this) co_return;
  // Cell does the whole rotation for both lists in one call; the delay only holds back what
  // follows.
  Cell::RotateItems(rotation->cells, rotation->receivingCells);
  if (rotation->delay > 0) co_yield CoroutineScheduler::WaitForSeconds(rotation->delay);
}

FloatCoroutine Die::ReactToLineupReset(Ref<DieAmountAction> reset) {
  if (reset->die == this) co_yield RunAndWait(owner->ResetRolled());
}

FloatCoroutine Die::ReactToDieCommand(Ref<DieCommandAction> command) {
  // A die whose body has gone is still sealed, without the show, so that what waits on the seal goes on.
  if (actor) SetAlertState(true);
  // Seals nothing yet. It queues a row action with the same choice of faces and the same
  // completion, and ReactToDieRow later does the sealing and switches the alert off.
  QueueRowAction(command, {.allFaces = command->allFaces, .count = command->count, .completion = command->completion});
  co_return;
}

FloatCoroutine Die::ReactToDieRow(Ref<DieRowAction> seal) {
  // A cancelled seal skips the sealing but still completes, waits and ends the alert, so that what
  // waits on it goes on.
  if (!seal->Cancelled()) {
    co_yield CoroutineScheduler::WaitForSeconds(kSecondsBeforeSeal);
    // Asked after the pause, since the die may have been dismissed or removed meanwhile.
    // Completion is called on this way out too.
    if (!IsAvailable()) {
      SetAlertState(false);
      seal->completion(seal);
      co_return;
    }
    // The order sets the precedence: allFaces wins over any count, a count of 2 goes to the random
    // choice, and a count of 0 means the current face.
    if (seal->allFaces) {
      SealAllFaces(seal);
    } else if (seal->count > 0) {
      SealRandomFaces(seal);
    } else {
      SealCurrentFace(seal);
    }
    // The effect plays only if a face was in fact sealed, and only with a body to play it on.
    if (seal->somethingSealed && actor) actor->PlaySealEffect();
  }
  // Completion comes before the last pause, so whoever waits on the seal can go on while the alert
  // still shows for 0.2 seconds.
  seal->completion(seal);
  co_yield CoroutineScheduler::WaitForSeconds(kSecondsAfterSeal);
  if (actor) SetAlertState(false);
}

FloatCoroutine Die::ReactToCellItem(Ref<CellItemAction> change) {
  ApplyCellItemChange(change);
  co_return;
}

}  // namespace pebblor
