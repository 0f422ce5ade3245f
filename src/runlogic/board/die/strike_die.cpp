#include "runlogic/board/die/strike_die.h"

#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/encounter/battle_scene_controller.h"

namespace pebblor {

void StrikeDie::Strike(Ref<GameAction> parent, Ref<Cell> target) {
  if (!cell) return;
  actor->QueueAnimatedSignal(ActorMotion::Strike, parent, {.side = cell->GetSideOf(target), .targetCell = target});
}

void StrikeDie::Act(Ref<GameAction> parent, bool flag, int value) {
  if (flag) return OnActorEvent(flag, value);
  // A foe that the fight sent off, as the guards are at the end of each of the keep's fights, left with no word, under
  // whatever bubble it last showed, such as "Who goes there?".
  LeaveSaying(parent, LeavingSpeech());
}

void StrikeDie::LeaveSilently(Ref<GameAction> parent) { actor->QueueCallback(parent); }

void StrikeDie::DespawnActor() {
  Die::DespawnActor();
  if (BattleSceneController::HasInstance()) BattleSceneController::Instance()->ForgetDie(this);
}

bool StrikeDie::QueueDefaultRoutine() {
  LeaveSaying(nullptr, kSentOffSpeech);
  return false;
}

}  // namespace pebblor
