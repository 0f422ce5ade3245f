/*
 * Sends a projectile from a cell towards the first occupied cell on its way and gives the die
 * there a command. Launch does the aiming: it places the projectile, fixes the target and creates
 * the action. React then runs the flight and lasts until it is over. The flight ends with Dismiss,
 * whether it hit or not.
 */
#include "runlogic/map/sweep/cell_projectile.h"

#include "engine/animation/ease.h"
#include "engine/core/math.h"
#include "engine/scene/transform.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/actions/game_action.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/board/side.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/movement/movable_object.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/ui/framework/ui_target_action.h"

namespace pebblor {
namespace {

constexpr float kWindUpSeconds = 0.5f;
constexpr float kFlightSeconds = 0.3f;
/// How far a miss flies, in start offsets.
constexpr float kMissLength = 10;

// The board lies in the plane of x and z, with Up along positive z. A side of None gives no
// heading, so the projectile starts right on its cell and a miss ends there too.
Vec3 Heading(Side side) {
  switch (side) {
    case Side::Right: return {1, 0, 0};
    case Side::Down: return {0, 0, -1};
    case Side::Left: return {-1, 0, 0};
    case Side::Up: return {0, 0, 1};
    default: return kZero;
  }
}

}  // namespace

void CellProjectile::Activate() { ActionQueue::Instance()->RegisterReactor(this); }

void CellProjectile::Launch(Ref<Cell> start, Side side) {
  startCell = start;
  direction = side;
  const Vec3 step = Heading(direction) * kStartOffset;
  // Starts a little before the cell. For a cell at x = 3 and a flight to the right this is 2.8,
  // and a miss ends at 2.8 + 0.2 * 10 = 4.8.
  const Vec3 position = start->GetTransform()->Position() - step;
  GetTransform()->SetPosition(position);
  GetTransform()->LookAt(start->GetTransform()->Position());
  // Reads startCell and direction, so both must be set before this.
  targetCell = FindTarget();
  targetPosition = targetCell ? targetCell->GetTransform()->Position() : position + step * kMissLength;
  UiTargetAction::Create(this, nullptr);
}

// Gives null when the row runs out without an occupied cell. With no direction only the start cell
// is looked at.
Ref<Cell> CellProjectile::FindTarget() const {
  Ref<Cell> cell = startCell;
  while (cell && cell->IsEmpty()) cell = direction == Side::None ? nullptr : cell->GetNeighbour(direction);
  return cell;
}

FloatCoroutine CellProjectile::React(Ref<GameAction>) {
  co_yield CoroutineScheduler::WaitUntilDone(CoroutineScheduler::RunCoroutine(FlightRoutine()));
}

FloatCoroutine CellProjectile::FlightRoutine() {
  co_yield CoroutineScheduler::WaitForSeconds(kWindUpSeconds);
  PlayEffect(sounds::kLaunch);
  // The move reports its end through OnArrived, which the loop below waits for. The flag is never
  // set back, so a projectile serves for one flight.
  mover->MoveTo(targetPosition, kFlightSeconds, Ease::Linear, {this, &CellProjectile::OnArrived});
  while (!arrived) co_yield CoroutineScheduler::kWaitForOneFrame;

  // The target was chosen at launch, so it is checked again: its cell may have been emptied during
  // the wind-up or the flight. The impact sounds for whatever occupies the cell, but only a die of
  // an active kind gets the command.
  if (targetCell && !targetCell->IsEmpty()) {
    PlayEffect(sounds::kImpact);
    const Ref<Die> die = targetCell->OccupantDie();
    if (die->IsActiveKind()) die->QueueDieCommand(nullptr);
  }
  Dismiss();
}

}  // namespace pebblor
