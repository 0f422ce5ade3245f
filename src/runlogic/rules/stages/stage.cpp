/*
 * Puts a stage's statuses into the run's status list, takes them out again, and carries the
 * stage's own effects through the action queue. Begin applies the statuses before it registers,
 * and Dispose undoes both, with the object destroyed last. The definition must be set before
 * either call, since both walk its statuses.
 */
#include "runlogic/rules/stages/stage.h"

#include "engine/scene/game_object.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/actions/roll_actions.h"
#include "runlogic/data/encounters/stage_table.h"
#include "runlogic/data/items/status_effect_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/coroutines/run_and_wait.h"
#include "runlogic/run/run_status_list.h"

namespace pebblor {

void Stage::ApplyGlobalStatuses() {
  // The exchange sets the flag as it tests it, so a second call adds nothing.
  if (std::exchange(statusesApplied, true)) return;
  for (const Ref<StatusEffectDefinition> row : definition->statuses) RunStatusList::Instance()->AddFromRow(row);
}

void Stage::RemoveAndDestroy() {
  for (const Ref<StatusEffectDefinition> row : definition->statuses) RunStatusList::Instance()->RemoveById(row->key);
  Destroy(GetGameObject());
}

void Stage::QueueEffects(Ref<Cell> targetCell, StatusKind kind, int count, Ref<GameAction> parent,
                         const PlacementOptions& options) {
  QueueOwnEffects(this, targetCell, kind, count, parent, options);
}

FloatCoroutine Stage::RunEffect(Ref<EffectAction> effect) { co_yield RunAndWait(PlaceEffectItem(effect)); }

FloatCoroutine Stage::PlaceEffectItem(Ref<EffectAction> effect) {
  // An effect can still be waiting in the queue when the stage is disposed of; the item is then
  // placed without a transform to start from.
  PlaceOwnEffectItem(effect, IsAlive() ? GetTransform() : nullptr);
  co_return;
}

void ReactingStage::Begin() {
  Stage::Begin();
  Register();
}

void ReactingStage::Dispose() {
  // Set before anything else, so that Heard already answers empty while the rest is torn down.
  disposed = true;
  Unregister();
  Stage::Dispose();
}

void ReactingStage::Register() {
  // A stage follows an encounter that is there; asking for one would make one.
  if (FollowsTurns() && EncounterController::HasInstance()) {
    EncounterController::Instance()->turnStarted.Add({this, &Stage::OnTurnStarted});
  }
  ActionQueue::Instance()->RegisterReactor(this);
}

void ReactingStage::Unregister() {
  if (FollowsTurns() && EncounterController::HasInstance()) {
    // Has to name the same pair that Register added, and FollowsTurns has to answer as it did
    // then, or the binding stays behind.
    EncounterController::Instance()->turnStarted.Remove({this, &Stage::OnTurnStarted});
  }
  ActionQueue::Instance()->UnregisterReactor(this);
}

// Does not go through Heard, so effects that were queued before Dispose are still accepted after
// it.
bool ReactingStage::Accepts(Ref<GameAction> action) { return action.Is<EffectAction>() && action->origin == this; }

FloatCoroutine ReactingStage::React(Ref<GameAction> action) { return RunEffect(action.As<EffectAction>()); }

bool ReactingStage::AcceptsPost(Ref<GameAction> action) {
  const Ref<RollAction> roll = Heard<RollAction>(action);
  return roll && IsCountedThrow(roll);
}

FloatCoroutine ReactingStage::PostReact(Ref<GameAction> action) {
  HandleThrow(action.As<RollAction>());
  co_return;
}

}  // namespace pebblor
