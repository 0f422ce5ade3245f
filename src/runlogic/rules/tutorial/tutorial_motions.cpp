/*
 * Moves tutorial objects by coroutines that are cancelled with their game object. The die flight
 * needs its actor and panel set before Run; it then waits for the pick-up, pauses, and carries the
 * body to the lineup's first slot. The target mover starts its travel once and ends through
 * Finish.
 */
#include "runlogic/rules/tutorial/tutorial_motions.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "runlogic/board/die/die.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/framework/coroutines/run_and_wait.h"
#include "runlogic/rules/tutorial/tinted_die_actor.h"
#include "runlogic/run/inventories/dice_inventory.h"

namespace pebblor {
namespace {

constexpr float kPauseSeconds = 0.5f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kTravelSeconds = 1.0f;

}  // namespace

void TutorialDieFlight::FindActor() { actor = DiceInventory::Instance()->party.First()->actor.As<TintedDieActor>(); }

CoroutineHandle TutorialDieFlight::Run() {
  return CoroutineScheduler::RunCoroutine(CoroutineScheduler::CancelWith(FlightRoutine(), GetGameObject()));
}

FloatCoroutine TutorialDieFlight::FlightRoutine() {
  // MarkSelected only sets a flag, which the loop polls once a frame. The flag is not cleared
  // here, so a second run on the same component would not wait.
  actor->SetOnSelectedOnce({this, &TutorialDieFlight::MarkSelected});
  while (!selected) co_yield CoroutineScheduler::kWaitForOneFrame;
  actor->SetOnSelectedOnce({});
  // The player cannot pick the body up again during the pause and the flight; it becomes
  // selectable once it has landed.
  actor->SetSelectable(false);
  co_yield CoroutineScheduler::WaitForSeconds(kPauseSeconds);

  panel->SetActiveIfChanged(true);
  const Ref<Transform> slot = panel->slotTransforms.First();
  actor->GetTransform()->SetParent(slot, false);
  actor->SetRotation(slot->Rotation(), false);
  co_yield RunAndWait(actor->MoveRoutine(slot->Position(), kFlightSeconds));
  actor->ShowRandomFace();
  actor->SetSelectable(true);
}

void TargetMover::Start() {
  // Exchanging the flag lets a repeated Start return without a second travel.
  if (std::exchange(started, true)) return;
  CoroutineScheduler::RunCoroutine(CoroutineScheduler::CancelWith(MoveToTarget(), GetGameObject()));
}

FloatCoroutine TargetMover::MoveToTarget() { co_yield RunAndWait(MoveRoutine(target->Position(), kTravelSeconds)); }

void TargetMover::Finish() {
  // The callback is taken out before the call, so a second Finish cannot report it again.
  std::exchange(onFinished, nullptr)();
  Destroy(GetGameObject());
}

Routine FrameDelay::WaitOneFrame() { co_yield {}; }

}  // namespace pebblor
