/*
 * Moves a die under ground to another cell after someone else's throw. A queued effect marks the
 * turn's use and hands over to a coroutine, which picks the target, sinks the body, tunnels and
 * takes the new cell before rolling. The journey lives in isMoving and targetCell: resetting them
 * is how it is called off, and the coroutines look at isMoving between their steps to notice that.
 */
#include "runlogic/content/dice/moves/burrowing_die.h"

#include "engine/animation/animator.h"
#include "runlogic/board/actor/animator_bridge.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/coroutines/run_and_wait.h"

namespace pebblor {
namespace {

constexpr float kNextFrame = CoroutineScheduler::kWaitForOneFrame;
constexpr Vec3 kEmergeOffset{0, -0.1f, 0};
constexpr float kSecondsUnderGround = 0.2f;
constexpr float kTunnelSeconds = 0.1f;
constexpr float kDetourSeconds = 0.3f;
constexpr float kRiseSeconds = 0.5f;

}  // namespace

bool DieKind033::CanPostReactToRollGroup(Ref<RollGroupAction> group) {
  if (IsOwnGroup(group) || !group->die->IsActiveKind() || !cell) return false;
  if (level == 0) return !isPending;
  return level != 2 || IsBeside(group->targetCell);
}

void DieKind033::AfterOther(Ref<GameAction> action) { QueueKindEffect({this, &DieKind033::ArmBurrow}, action); }

void DieKind033::ArmBurrow(Ref<DieKindEffectAction> step, Ref<Object>) {
  // The die can have lost its cell while the effect waited in the queue; the use for this turn is
  // then not spent.
  if (!cell) return;
  isPending = true;
  step->followUp = {this, &DieKind033::BurrowRoutine};
}

FloatCoroutine DieKind033::BurrowRoutine(Ref<GameAction> action) {
  const Ref<Cell> destination = PickRandomEmptyCell();
  // With no empty cell the journey ends here, though isPending stays set and holds level 0 back
  // until the next reset.
  if (!destination) co_return;
  SetTarget(destination);
  actor->SetSelectable(false);
  co_yield RunAndWait(DigIn());
  // The end of the encounter calls a journey off, at any of its waits.
  if (isMoving) co_yield RunAndWait(TunnelToTarget(kTunnelSeconds));
  destination->SetAnimatorFlag(true);
  co_yield kNextFrame;
  destination->ClearAnimatorFlag();
  // Checked only after the flag is cleared, so that a journey called off leaves none on the
  // destination.
  if (!isMoving) co_return;
  Say();
  co_yield RunAndWait(Arrive(action));
}

FloatCoroutine DieKind033::DigIn() {
  const Ref<Cell> ground = cell;
  ground->SetAnimatorFlag(false);
  co_yield kNextFrame;
  ground->ClearAnimatorFlag();
  // Reset before the trigger, or a value left from an earlier journey would end the wait at once.
  hasSunk = false;
  actor->PlayExitTrigger({this, [this] { hasSunk = true; }});
  while (!hasSunk && isMoving && actor->IsActiveAndEnabled()) co_yield kNextFrame;
  if (!isMoving) co_return;

  actor->SetPosition(ground->secondPoint->Position(), false);
  actor->GetAnimator()->Play(body_animator::kEmergeState, 0);
  actor->VacateCell();
  actor->ClearCell();
  PlaceOnCell(nullptr);
  co_yield CoroutineScheduler::WaitForSeconds(kSecondsUnderGround);
}

FloatCoroutine DieKind033::TunnelToTarget(float seconds) {
  return actor->MoveRoutine(targetCell->GetTransform()->Position() + kEmergeOffset, seconds);
}

// The die is placed first, because the actor copies its cell from it. The exchange empties
// targetCell in the same step.
void DieKind033::TakeTargetCell() {
  PlaceOnCell(std::exchange(targetCell, nullptr));
  actor->cell = cell;
  isMoving = false;
  actor->SetSelectable(true);
}

FloatCoroutine DieKind033::Arrive(Ref<GameAction> action) {
  TakeTargetCell();
  // The roll is what brings the body up to the surface.
  QueueRoll(action, {.joinGroup = true});
  co_return;
}

FloatCoroutine DieKind033::Land(Ref<GameAction> action) {
  TakeTargetCell();
  co_yield RunAndWait(actor->MoveRoutine(cell->standPoint->Position(), kRiseSeconds));
  QueueRoll(action);
}

FloatCoroutine DieKind033::TryArrive(Ref<GameAction> action) {
  return targetCell->IsEmpty() ? Arrive(action) : Reposition();
}

FloatCoroutine DieKind033::Reposition() {
  const Ref<Cell> destination = PickRandomEmptyCell();
  if (!destination) co_return;
  SetTarget(destination);
  co_yield RunAndWait(TunnelToTarget(kDetourSeconds));
}

// On a journey the current target is left out instead of the die's own cell, so a detour leads
// somewhere new.
Ref<Cell> DieKind033::PickRandomEmptyCell() const {
  const Cells empty = EmptyOf(CellsExcept(EncounterBoard()->cells, isMoving ? targetCell : cell));
  return empty.IsEmpty() ? nullptr : PickOne(empty);
}

void DieKind033::SetTarget(Ref<Cell> target) {
  targetCell = target;
  isMoving = true;
}

void DieKind033::ResetBurrow() {
  if (actor) actor->SetSelectable(true);
  isMoving = false;
  targetCell = nullptr;
  isPending = false;
}

void DieKind033::ClearFaceOverrides() {
  Die::ClearFaceOverrides();
  ResetBurrow();
}

}  // namespace pebblor
