/*
 * Gives relics their common steps: display changes go straight to the relic inventory, while work
 * on the board is queued as actions. Enabled and armed are only passed on and not stored here, so
 * a relic that must remember being used keeps its own flag.
 */
#include "runlogic/content/items/relics/standard_relic.h"

#include "runlogic/board/board.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/run_manager.h"

namespace pebblor {

void StandardRelic::Fire() { RelicInventory::Instance()->RaiseFired(this); }

void StandardRelic::GiveMetaPoints(int amount) {
  // Without a definition there is no title to name as the source, so the points go in without a
  // reason.
  if (!definition) return RunManager::Instance()->AddMetaPoints(amount);
  RunManager::Instance()->AddMetaPoints(amount, kMetaPointsReasonKey, definition->title);
}

void StandardRelic::SetEnabled(bool enabled) { RelicInventory::Instance()->RaiseEnabledChanged(this, enabled); }

void StandardRelic::SetArmed(bool armed) { RelicInventory::Instance()->RaisePrimed(this, armed); }

void StandardRelic::ShowState(bool enabled, bool armed) {
  RelicInventory::Instance()->RaiseEnabledAndPrimed(this, enabled, armed);
}

void StandardRelic::QueueAct() {
  // Act runs when the queued step is carried out, not during this call.
  QueueEffect({this, [this](Ref<RelicEffectAction> step) { Act(step); }}, nullptr);
}

bool StandardRelic::IsLiveThrow(Ref<RollGroupAction> group) {
  return !group->Cancelled() && group->die->IsActiveKind();
}

bool StandardRelic::IsLiveThrow(Ref<RollAction> roll) {
  // Unlike a group, a single roll must also be marked as a throw, so other rolls advance no throw
  // counter.
  return !roll->Cancelled() && roll->isThrow && roll->sourceDie->IsActiveKind();
}

void StandardRelic::Scatter(StatusKind kind, int count, Ref<GameAction> parent) {
  EncounterBoard()->QueueEffects(nullptr, kind, count, parent, {.targets = EncounterBoard()->cells});
}

void StandardRelic::ThrowAnywhere(Ref<Die> die, Ref<GameAction> parent) {
  EncounterLineup()->QueueRollGroup(die->actor, die, {.candidates = EncounterBoard()->cells, .parent = parent});
}

}  // namespace pebblor
