/*
 * Two of these stages answer rolls and two keep scripted dice on the board. For the first pair,
 * `IsCountedThrow` picks the rolls and `HandleThrow` does the work, either scoring at once or
 * queuing a child of the roll. The second pair spawns its dice in `Begin`, hooks the encounter's
 * turn events and stands the dice in place again at each new turn. `Dispose` has to undo both, the
 * hooks and the bodies.
 */
#include "runlogic/rules/stages/dice_stages.h"

#include "runlogic/actions/projectile_actions.h"
#include "runlogic/actions/roll_actions.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/content/dice/stage_dice.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/rules/rule_utils.h"
#include "runlogic/rules/scripted_dice.h"
#include "runlogic/ui/framework/scenes/quota_scene_controller.h"

namespace pebblor {
namespace {

constexpr float kRingStepSeconds = 0.3f;

// Empty for a missing body, for a body without a die and for a die of another kind, so callers
// need a single test.
Ref<DieKind058> TurretOf(Ref<DieActor> body) { return body && body->die ? body->die.As<DieKind058>() : nullptr; }

/// A guard that has been moved stays where it is; one that is on no cell goes to its corner.
void PlaceGuard(Ref<DieActor> body, Ref<Cell> corner, Side facing) {
  const Ref<DieKind058> turret = TurretOf(body);
  if (!turret) return;
  // Standing on the same cell again renews the position and the links between body, die and cell.
  // Face and direction stay as they are.
  if (body->cell) return StandOn(body, body->cell);
  ShowFirstFace(body);
  body->TurnToSide(facing);
  turret->direction = facing;
  StandOn(body, corner);
}

}  // namespace

bool ThrowTallyStage::IsCountedThrow(Ref<RollAction> roll) {
  // The die is tested before it is asked for its kind, so a roll without a die is simply not
  // counted.
  return roll->isThrow && roll->sourceDie && roll->sourceDie->IsActiveKind();
}

void ThrowTallyStage::HandleThrow(Ref<RollAction>) { SceneControllerA::AddToTrackedVariable(amount); }

bool RingVolleyStage::IsCountedThrow(Ref<RollAction> roll) { return roll->isThrow; }

void RingVolleyStage::HandleThrow(Ref<RollAction> roll) {
  if (!roll->sourceDie || !roll->sourceActor) return;
  const auto group = New<GroupSignalAction>();
  // Goes over all the used dice of the lineup, not just the one of this roll. If three dice have
  // been used and one of them is on no cell, the group gets two projectiles, each bound for the
  // next cell of the ring.
  for (const Ref<DieActor> body : EncounterBoard()->lineup->usedDice) {
    if (body->cell) group->projectiles.Add(body->CreateProjectile(body->cell->ringNext, kRingStepSeconds));
  }
  roll->EnqueueChild(group);
}

void ExtraDieStage::Begin() {
  body = SpawnScriptedDie(DieKind059::kName);
  // Placed at once, because the hook below comes into play only when a later turn starts.
  PlaceBody();
  if (EncounterController::HasInstance()) {
    // The member is virtual, so the event reaches this class's own `OnTurnStarted`. `Dispose` must
    // name the same pair to take it off again.
    EncounterController::Instance()->turnClosing.Add({this, &Stage::OnTurnStarted});
  }
}

void ExtraDieStage::Dispose() {
  if (EncounterController::HasInstance()) {
    EncounterController::Instance()->turnClosing.Remove({this, &Stage::OnTurnStarted});
  }
  RemoveScriptedBody(body);
  Stage::Dispose();
}

// The cell is drawn once, while the body has none. On later turns the body is stood again on the
// cell it has by then, even if it was moved in between.
void ExtraDieStage::PlaceBody() {
  if (!body) return;
  if (body->cell) return StandOn(body, body->cell);
  const Ref<Cell> cell = PickOne(EncounterBoard()->cells);
  ShowFirstFace(body);
  StandOn(body, cell);
}

void GuardDiceStage::Begin() {
  bodyA = SpawnScriptedDie(DieKind058::kName);
  bodyB = SpawnScriptedDie(DieKind058::kName);
  PlaceGuards();
  if (!EncounterController::HasInstance()) return;
  const Ref<EncounterController> encounter = EncounterController::Instance();
  encounter->turnClosing.Add({this, &Stage::OnTurnStarted});
  encounter->turnEnding.Add({this, &GuardDiceStage::OnTurnEnding});
}

void GuardDiceStage::Dispose() {
  if (EncounterController::HasInstance()) {
    const Ref<EncounterController> encounter = EncounterController::Instance();
    encounter->turnClosing.Remove({this, &Stage::OnTurnStarted});
    encounter->turnEnding.Remove({this, &GuardDiceStage::OnTurnEnding});
  }
  RemoveScriptedBody(bodyA);
  RemoveScriptedBody(bodyB);
  Stage::Dispose();
}

// The first and the last cell of the list serve as the opposite corners, so this depends on the
// order of the board's cells. The guards face right and left from there.
void GuardDiceStage::PlaceGuards() {
  const List<Ref<Cell>>& cells = EncounterBoard()->cells;
  PlaceGuard(bodyA, cells.First(), Side::Right);
  PlaceGuard(bodyB, cells.Last(), Side::Left);
}

void GuardDiceStage::OnTurnEnding(int) {
  // Each guard is looked up anew, so if one is gone the other still fires.
  for (const Ref<DieActor>& body : {bodyA, bodyB}) {
    if (const Ref<DieKind058> turret = TurretOf(body)) turret->Fire();
  }
}

}  // namespace pebblor
