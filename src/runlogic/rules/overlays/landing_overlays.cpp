/*
 * Answers rolls onto the overlay's cell in two steps. A roll that passes IsSetOffBy makes React
 * queue a volley with the roll as its trigger; when that volley comes back, the base class runs
 * RunStep, which hands the roll to OnLanded. Time passes between the two, so a kind that moves or
 * changes the die looks again at where it is.
 */
#include "runlogic/rules/overlays/landing_overlays.h"

#include "engine/scene/transform.h"
#include "runlogic/actions/roll_actions.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/rules/rule_utils.h"
#include "runlogic/ui/framework/scenes/quota_scene_controller.h"

namespace pebblor {
namespace {

constexpr float kSlideSeconds = 0.3f;

bool IsByOrdinaryDie(const RollAction& roll) { return roll.sourceDie && roll.sourceDie->IsActiveKind(); }

/// Whether the roll still stands, and its die has not left the board since.
bool StillStands(const RollAction& roll) { return !roll.Cancelled() && roll.sourceDie && roll.sourceDie->cell; }

}  // namespace

// Anything that is not a live roll onto this cell goes to the base, which takes only the overlay's
// own volleys. Without that path the queued step would never run.
bool LandingOverlay::Accepts(Ref<GameAction> action) {
  const Ref<RollAction> roll = HeardOnCell<RollAction>(action);
  return roll ? IsSetOffBy(*roll) : CellOverlay::Accepts(action);
}

FloatCoroutine LandingOverlay::React(Ref<GameAction> action) {
  if (const Ref<RollAction> roll = action.As<RollAction>()) {
    QueueVolley({this, &LandingOverlay::RunStep}, roll->sourceActor, roll, roll);
  }
  // For a roll the base does nothing, as it is no volley; for a volley the branch above is skipped
  // and the base runs the handler.
  return CellOverlay::React(action);
}

void LandingOverlay::RunStep(Ref<VolleyAction> step) { OnLanded(step->trigger.As<RollAction>(), step); }

bool LandingOverlay::IsSetOffBy(const RollAction& roll) const { return roll.isThrow && IsByOrdinaryDie(roll); }

// The new roll is queued under the parent of the old one, so it becomes a sibling of that roll and
// not its child.
void CellOverlayKind04::OnLanded(Ref<RollAction> roll, Ref<GameAction>) {
  if (StillStands(*roll)) roll->sourceDie->QueueRoll(roll->parent);
}

// The neighbours are those of the cell where the die stands now. With none empty it stays put and
// the marker does not pulse; with one empty among three, that one is the certain pick.
void CellOverlayKind05::OnLanded(Ref<RollAction> roll, Ref<GameAction> step) {
  const Ref<Cell> start = roll->sourceDie->cell;
  if (!start) return;
  const List<Ref<Cell>> free = start->groupCells.Where([](Ref<Cell> neighbour) { return neighbour->IsEmpty(); });
  if (free.IsEmpty()) return;
  Pulse();
  roll->sourceActor->QueueProjectile(PickOne(free), kSlideSeconds, step);
}

bool CellOverlayKind07::IsSetOffBy(const RollAction& roll) const { return IsByOrdinaryDie(roll); }

void CellOverlayKind07::OnLanded(Ref<RollAction> roll, Ref<GameAction> step) {
  if (!StillStands(*roll)) return;
  const Ref<Die> die = roll->sourceDie;
  die->QueueDieToDieAction(die->cell, step, {.releaseMode = ReleaseMode::UntilCleared, .playHit = true});
}

bool CellOverlayKind08::IsSetOffBy(const RollAction& roll) const { return roll.isThrow; }

// The overlay is not used up, so two throws onto it add 8 points.
void CellOverlayKind08::OnLanded(Ref<RollAction>, Ref<GameAction>) {
  Pulse();
  SceneControllerA::AddToTrackedVariable(kPoints);
}

// Has to be called before the first throw lands; until then the kind is None and the count 0.
void CellOverlayKind12::SetEffect(StatusKind kind, int newCount) {
  effectKind = kind;
  count = newCount;
}

bool CellOverlayKind12::IsSetOffBy(const RollAction& roll) const { return roll.isThrow; }

void CellOverlayKind12::OnLanded(Ref<RollAction>, Ref<GameAction> step) {
  Pulse();
  board->QueueEffects(cell, effectKind, count, step, {.source = cell->standPoint});
}

bool CellOverlayKind13::IsSetOffBy(const RollAction& roll) const { return IsByOrdinaryDie(roll); }

// A roll that no longer stands returns before UseUp, so the overlay stays in wait for the next
// die.
void CellOverlayKind13::OnLanded(Ref<RollAction> roll, Ref<GameAction>) {
  if (!StillStands(*roll)) return;
  roll->sourceDie->QueueDieCommand(roll);
  roll->sourceDie->QueueDieValue(roll);
  UseUp();
}

}  // namespace pebblor
