/*
 * Decides which queued actions concern a die's body and carries out its part in them. Each action
 * can pass through an early, a main and a late phase, and each phase pairs an accepting check with
 * a coroutine that reacts. The checks also ask the die and its gear, so the main reaction can run
 * for an action meant for another body, and the handlers test the address again. Handlers run as
 * coroutines that wait frame by frame for animations, flights and landings, and report through the
 * action's callbacks when done.
 */
#include "engine/animation/tween.h"
#include "engine/scene/transform.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/die/die.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/coroutines/run_and_wait.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/rules/gear.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/die_records.h"

namespace pebblor {
namespace {

constexpr float kNextFrame = CoroutineScheduler::kWaitForOneFrame;

bool IsWayBlocked(Ref<ProjectileAction> move) {
  // The missing target is tested first because the other two tests dereference it. A cell in
  // another zone blocks the way even when it is empty.
  return !move->targetCell || move->targetCell->zone != move->sourceCell->zone || !move->targetCell->IsEmpty();
}

}  // namespace

// A body off the board, or not of the active kind, reacts with the early priority instead of its
// own.
int DieActor::Priority() { return cell && IsActiveKind() ? priority : kEarlyPriority; }

void DieActor::StatusTriggered(Ref<GameAction> action, const std::string& kindName) {
  die->StatusTriggered(action, kindName);
}

// Cancels only what the body would have accepted; an action that doesn't concern a removed body
// passes through untouched.
bool DieActor::UnlessRemoved(bool accepted, Ref<GameAction> action) {
  if (!accepted || !stateFlags.removed) return accepted;
  action->SetCancelled(true);
  return false;
}

bool DieActor::AcceptsPre(Ref<GameAction> action) {
  const auto group = action.As<RollGroupAction>();
  const bool accepted =
      (group && group->actor == this) || die->AcceptsPre(action) || (die->gear && die->gear->AcceptsPre(action));
  return UnlessRemoved(accepted, action);
}

// The first matching action type settles the answer, even when its condition fails.
bool DieActor::IsAddressedBy(Ref<GameAction> action) {
  if (const auto exit = action.As<CallbackAction>()) return exit->die && exit->die == die && exit->actor == this;
  if (const auto group = action.As<RollGroupAction>()) {
    // The target must be empty at this moment; HandlePlacement tests it again, since it may fill
    // up before the main phase.
    return group->actor == this && group->targetCell && group->targetCell->IsEmpty();
  }
  if (const auto roll = action.As<RollAction>()) {
    // A roll again needs its die on a cell, while a first throw comes from a die that has none
    // yet.
    return roll->sourceActor == this && (!roll->isExtraRoll || roll->sourceDie->cell);
  }
  if (const auto show = action.As<DieTargetAction>()) return show->actor == this && !show->die->cell;
  if (const auto move = action.As<ProjectileAction>()) return move->sourceCell && move->sourceActor == this;
  if (const auto moves = action.As<GroupSignalAction>()) return moves->HasSource(this);
  if (const auto effect = action.As<AbilityEffectAction>()) return effect->sourceActor == this;
  return false;
}

// The tags build on each other. An action addressed to a body without gear gets the actor and die
// tags; one that only the gear wants gets the gear tag alone. HandleRoll relies on the actor tag
// to tell the two apart.
bool DieActor::Accepts(Ref<GameAction> action) {
  bool accepted = IsAddressedBy(action);
  if (accepted) action->AddTag(kActorReactionTag);
  accepted = accepted || die->Accepts(action);
  if (accepted) action->AddTag(kDieReactionTag);
  if (die->gear) {
    // The gear comes first in the expression so that it is asked even when the action is already
    // accepted.
    accepted = die->gear->Accepts(action) || accepted;
    if (accepted) action->AddTag(kGearReactionTag);
  }
  return UnlessRemoved(accepted, action);
}

bool DieActor::AcceptsPost(Ref<GameAction> action) {
  return UnlessRemoved(die->AcceptsPost(action) || (die->gear && die->gear->AcceptsPost(action)), action);
}

FloatCoroutine DieActor::PreReact(Ref<GameAction> action) {
  const auto group = action.As<RollGroupAction>();
  // The target is chosen before gear and die react, so both meet the group with that choice made.
  if (group && group->die == die) co_yield RunAndWait(ChooseTargetRoutine(group));
  if (die->gear && die->gear->AcceptsPre(action)) co_yield RunAndWait(die->gear->PreReact(action));
  if (die->AcceptsPre(action)) co_yield RunAndWait(die->PreReact(action));
}

FloatCoroutine DieActor::React(Ref<GameAction> action) {
  if (die->Accepts(action)) co_yield RunAndWait(die->React(action));
  // HandlerFor gives back an empty coroutine for action types without a handler, and the step is
  // skipped.
  if (const FloatCoroutine handler = HandlerFor(action)) co_yield RunAndWait(handler);
  const auto effect = action.As<AbilityEffectAction>();
  // Comes after the handler has finished, and only on the body the effect started from.
  if (effect && effect->sourceActor == this) die->AfterAbilityEffect(effect);
}

FloatCoroutine DieActor::PostReact(Ref<GameAction> action) {
  if (die->gear && die->gear->AcceptsPost(action)) co_yield RunAndWait(die->gear->PostReact(action));
  if (die->AcceptsPost(action)) co_yield RunAndWait(die->PostReact(action));
}

// The main phase reaches this body also when only its die or gear took an interest in another body's action, so each
// handler first makes sure that the action is addressed to this body.
FloatCoroutine DieActor::HandlerFor(Ref<GameAction> action) {
  if (const auto effect = action.As<AbilityEffectAction>()) return HandleAbilityEffect(effect);
  if (const auto exit = action.As<CallbackAction>()) return HandleCallback(exit);
  if (const auto group = action.As<RollGroupAction>()) return HandlePlacement(group);
  if (const auto roll = action.As<RollAction>()) return HandleRoll(roll);
  if (const auto show = action.As<DieTargetAction>()) return HandleDieTarget(show);
  if (const auto move = action.As<ProjectileAction>()) return HandleProjectile(move);
  if (const auto moves = action.As<GroupSignalAction>()) return HandleGroupSignal(moves);
  return {};
}

// Wraps a plain call in a coroutine so that PreReact can wait for it like its other steps.
FloatCoroutine DieActor::ChooseTargetRoutine(Ref<RollGroupAction> group) {
  lineup->ChooseTarget(group);
  co_return;
}

FloatCoroutine DieActor::HandleAbilityEffect(Ref<AbilityEffectAction> effect) {
  if (effect->sourceActor != this) co_return;
  if (effect->delay > 0) co_yield CoroutineScheduler::WaitForSeconds(effect->delay);
  effect->handler(effect);
}

FloatCoroutine DieActor::HandleCallback(Ref<CallbackAction> action) {
  if (!action->die || !action->actor) {
    action->SetCancelled(true);
    co_return;
  }
  // Another die's exit reaches this body too when this die's gear takes an interest in it; only the body it is
  // addressed to runs it, or the exit would play twice.
  if (action->actor != this) co_return;
  if (action->routine) co_yield RunAndWait(action->routine(action));
  // VacateCell reaches the occupant through the body's cell, so it has to run before ClearCell.
  // The completion comes last, when the place has been given up.
  VacateCell();
  ClearCell();
  action->completion();
}

FloatCoroutine DieActor::SinkRoutine() {
  // Kept in a local because the cell's flag is cleared a frame later, when the die might already
  // stand elsewhere. Callers make sure that the die has a cell.
  const Ref<Cell> ground = die->cell;
  // Reset before the trigger, or the end of an earlier exit would finish the wait below at once.
  hasSunk = false;
  ground->SetAnimatorFlag(false);
  PlayExitTrigger({this, [this] { hasSunk = true; }});
  co_yield kNextFrame;
  ground->ClearAnimatorFlag();
  while (!hasSunk && IsActiveAndEnabled()) co_yield kNextFrame;
}

FloatCoroutine DieActor::ExitRoutine(Ref<GameAction> action) {
  if (die->cell) {
    // On a cell, only a CallbackAction makes the body leave; any other action ends here without
    // marking it removed. Off the board there is nothing to play, and the mark is set directly.
    if (!action.Is<CallbackAction>()) co_return;
    co_yield RunAndWait(SinkRoutine());
    // The exit clip goes back to standing, so the body is hidden until the queue drains and takes it away.
    if (IsActiveAndEnabled()) SetVisible(false);
  }
  // From now on UnlessRemoved cancels the actions this body would accept.
  stateFlags.removed = true;
}

FloatCoroutine DieActor::HitRoutine(Ref<GameAction> action) {
  const auto hit = action.As<DieToDieAction>();
  // Plays the same sinking as an exit but doesn't mark the body removed, so it goes on accepting
  // actions.
  if (die->cell && hit && hit->hit) co_yield RunAndWait(SinkRoutine());
}

FloatCoroutine DieActor::HandlePlacement(Ref<RollGroupAction> group) {
  if (group->actor != this) co_return;
  const Ref<Cell> target = group->targetCell;
  // Checked afresh because the cell may have been filled, or the die placed, since the group was
  // accepted.
  if (group->Cancelled() || !target || !target->IsEmpty() || group->die->cell) {
    group->SetCancelled(true);
    co_return;
  }
  GameManager::Instance()->currentSave->dieRecords->MarkSeen(die->definition);

  if ((!IsActiveKind() || group->animate) && die->Key() != kNoEntranceDie) {
    // The body is moved to the second point before the cell's animation starts, so the entrance
    // begins from there.
    CachedTransform()->SetPosition(target->secondPoint->Position());
    target->SetAnimatorFlag(true);
    co_yield kNextFrame;
    target->ClearAnimatorFlag();
  }
  die->PlaceOnCell(target);
  cell = target;
  die->redirectCell = nullptr;
  basePriority = group->round;
  // Ends the show through the same method as a finished roll animation, so the body counts as
  // settled.
  FinishRollShow();
}

FloatCoroutine DieActor::WaitUntilSettled() {
  // A body that was destroyed or switched off in mid-air never lands.
  while (!settled && IsActiveAndEnabled()) co_yield kNextFrame;
  // Uses up the landing, so the next wait needs a new one. If the body settled before the wait
  // began, the loop is skipped and the flag still cleared.
  settled = false;
}

FloatCoroutine DieActor::HandleRoll(Ref<RollAction> roll) {
  // Without this tag only a die or its gear took an interest, so the roll is left alone rather
  // than cancelled.
  if (!roll->HasTag(kActorReactionTag)) co_return;
  if (roll->sourceActor != this) {
    roll->SetCancelled(true);
    co_return;
  }
  // A roll without a target happens where the die already stands.
  if (!roll->targetCell) roll->targetCell = die->cell;
  if (roll->isExtraRoll && !roll->sourceDie->cell) roll->SetCancelled(true);
  if (roll->Cancelled() || !roll->sourceActor) co_return;

  roll->sourceDie->redirectCell = roll->redirectCell;
  if (roll->routine) co_yield RunAndWait(roll->routine(roll));
  lineup->RollDie(this, roll->targetCell, roll, roll->isThrow, roll->chooseFace);
  // The further rolls go under this roll's parent, not under the roll itself, and are queued
  // before the die has landed: extraRolls of 2 queues two.
  for (int i = 0; i < roll->extraRolls; ++i) roll->sourceDie->QueueRoll(roll->parent);
  co_yield RunAndWait(WaitUntilSettled());
  // The throw is counted by its roll group; a roll again on the cell is a roll too, for the goals that count them.
  if (roll->isExtraRoll && IsActiveKind()) EncounterController::Instance()->RaiseRollResolved(roll, die);
  roll->completion(roll);
}

FloatCoroutine DieActor::HandleDieTarget(Ref<DieTargetAction> action) {
  if (action->actor != this || action->die->cell) co_return;
  if (action->routine) co_yield RunAndWait(action->routine(action));
  action->beforeRoll();
  // Without a lineup no roll is started, so there is no landing to wait for; the completion runs
  // either way.
  if (lineup) {
    DiceLineup::CreateRollRecord(action->die, this, action);
    co_yield RunAndWait(WaitUntilSettled());
  }
  action->completion(action);
}

Ref<Sequence> DieActor::StartFlight(Ref<ProjectileAction> move) {
  // The tween comes back paused, so it is played here. A null flight means no waiting, and the
  // move counts as arrived at once.
  const Ref<Sequence> flight = BuildProjectileTween(move->path ? move->path : StraightPathTo(move));
  if (flight) flight->Play();
  return flight;
}

void DieActor::FinishFlight(Ref<ProjectileAction> move, Ref<GameAction> under, Ref<Cell> start) {
  move->sourceDie->AfterFlight();
  move->sourceDie->AskCurrentAbility(move);
  // Clears a cancellation set during the flight or by the ability: the body has already changed
  // cells, so the move must count as done.
  move->SetCancelled(false);
  // New actions go under the move for a single flight and under the group for a shared one.
  // Without an extra action, the move itself is passed on.
  move->onArrived(under, start, move->targetCell, this, move->extra ? move->extra : Ref<GameAction>(move));
}

FloatCoroutine DieActor::HandleProjectile(Ref<ProjectileAction> move) {
  const Ref<Cell> start = cell;
  // If the body has changed cells since the move was created, the move is dropped without calling
  // onArrived or onBlocked.
  if (move->sourceActor != this || start != move->sourceCell) co_return;
  if (!move->Cancelled() && IsWayBlocked(move)) move->SetCancelled(true);
  if (move->Cancelled()) {
    if (move->blockedRoutine) {
      // The blocked routine replaces the bump; onBlocked is called in both cases.
      move->blockedRoutine(move);
    } else {
      QueueBump(move->side, move);
    }
    move->onBlocked(move, start, move->targetCell, this);
    co_return;
  }
  // The change of cell comes before the flight, so the board already holds the new place while the
  // body is still in the air. A refusal ends the move without a callback.
  if (!lineup->board->MoveActorToCell(move->targetCell, this)) co_return;
  const Ref<Sequence> flight = StartFlight(move);
  while (flight && flight->IsActive()) co_yield kNextFrame;
  FinishFlight(move, move, start);
}

FloatCoroutine DieActor::HandleGroupSignal(Ref<GroupSignalAction> group) {
  const Ref<Cell> start = cell;
  const Ref<ProjectileAction> move = group->FindProjectile(this);
  if (!move) co_return;
  // Counted before the checks below, so a move that drops out doesn't keep AllArrived from
  // becoming true for the others.
  group->MarkArrived(move);
  if (!move->sourceDie->cell) {
    move->SetCancelled(true);
    co_return;
  }
  // A broken chain stops the move even if its own target exists. Unlike a single move, it reports
  // onBlocked without a bump.
  const bool canGo = move->targetCell && group->IsChainIntact(move);
  if (!canGo) {
    move->SetCancelled(true);
    move->onBlocked(group, start, move->targetCell, this);
    co_return;
  }
  if (start != move->sourceCell || !lineup->board->MoveActorToCell(move->targetCell, this)) co_return;
  // The dice fly together: only the last to set off waits.
  const Ref<Sequence> flight = StartFlight(move);
  while (flight && flight->IsActive() && group->AllArrived()) co_yield kNextFrame;
  // Dice that set off before the last one get here without waiting, so their onArrived can run
  // while they are still flying.
  FinishFlight(move, group, start);
}

}  // namespace pebblor
