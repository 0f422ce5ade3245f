/*
 * Connects a relic to the action queue and runs the effects it puts off. While it is active the
 * relic is a registered reactor; QueueEffect wraps a handler in an action that names this relic,
 * and Accepts and React later pick that action out and run it. Init has to come first, because
 * other methods read the definition it stores.
 */
#include "runlogic/rules/relic.h"

#include "engine/scene/game_object.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_record.h"

namespace pebblor {

void Relic::Init(Ref<RelicDefinition> row) {
  definition = row;
  board = EncounterController::Instance()->board;
}

// Signing off comes before the destruction, so that the queue does not keep a reactor whose object
// is going away.
void Relic::Remove() {
  Deactivate();
  Destroy(GetGameObject());
}

void Relic::Activate() { ActionQueue::Instance()->RegisterReactor(this); }

void Relic::Deactivate() {
  if (!definition->data.IsNull()) RunManager::Instance()->ApplyJsonStrings(definition->data);
  ActionQueue::Instance()->UnregisterReactor(this);
}

bool Relic::Accepts(Ref<GameAction> action) {
  const Ref<RelicEffectAction> effect = action.As<RelicEffectAction>();
  return effect && effect->relic == this;
}

FloatCoroutine Relic::React(Ref<GameAction> action) {
  const Ref<RelicEffectAction> effect = action.As<RelicEffectAction>();
  if (!effect) co_return;
  // With a preDelay of 0.5 and a postDelay of 0, the handler runs after half a second and the
  // reaction ends right behind it.
  if (effect->preDelay > 0) co_yield CoroutineScheduler::WaitForSeconds(effect->preDelay);
  effect->handler(effect);
  if (effect->postDelay > 0) co_yield CoroutineScheduler::WaitForSeconds(effect->postDelay);
}

Ref<SaveRecord> Relic::ToSaveRecord() { return New<SaveRecord>(definition->key); }

Ref<RelicEffectAction> Relic::QueueEffect(RelicEffectHandler handler, Ref<GameAction> parent, Ref<Object> payload,
                                          float delayBefore, float delayAfter) {
  const auto effect = New<RelicEffectAction>();
  effect->relic = this;
  effect->handler = handler;
  effect->payload = payload;
  effect->preDelay = delayBefore;
  effect->postDelay = delayAfter;
  QueueUnder(parent, effect);
  return effect;
}

void Relic::RaiseTriggered() { RelicInventory::Instance()->RaiseRelicUpdated(this); }

}  // namespace pebblor
