/*
 * Puts an item on the die's own cell in two ways: OnAsked draws a random common kind, while
 * OnOther uses up the primed kinds first.
 */
#include "runlogic/content/items/gear/projectile_echo_gear.h"

namespace pebblor {

void ProjectileEchoGear::Prime() {
  kinds.Add(Ember);
  kinds.Add(Dew);
}

bool ProjectileEchoGear::Accepts(Ref<GameAction> action) {
  // A group signal is settled here by its source alone, so the base class never sees one.
  if (const auto shift = action.As<GroupSignalAction>()) return shift->HasSource(owner->actor);
  return StandardGear::Accepts(action);
}

bool ProjectileEchoGear::AcceptsProjectile(Ref<ProjectileAction> move) {
  return IsPlaced() && move->sourceDie == owner && move->sourceActor == owner->actor && !move->Cancelled();
}

void ProjectileEchoGear::OnAsked(Ref<GameAction> action) {
  if (action->Cancelled()) return;
  Drop(owner->cell, RandomCommonKind(), action);
  PlayEffectSound();
}

void ProjectileEchoGear::OnOther(Ref<GameAction>, Ref<GameAction> step) {
  // Taking from the front keeps the primed order: Ember, then Dew, then None once the list is
  // empty.
  Deliver(owner->cell, {kinds.IsEmpty() ? None : kinds.RemoveAt(0)}, step);
}

}  // namespace pebblor
