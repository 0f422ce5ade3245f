/*
 * Carries a face from the roll to its work: OnRolled queues one or two steps on the die's actor,
 * and each step calls Act when its turn comes. What Act throws goes through the owning die.
 */
#include "runlogic/rules/standard_ability.h"

#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/die/die.h"
#include "runlogic/encounter/roll_record.h"

namespace pebblor {

void StandardAbility::OnRolled(Ref<RollRecord> record) {
  Ability::OnRolled(record);
  // Decided at the roll, so a later change of level does not alter the number of steps. Level 1
  // gives two with the option set; levels 0 and 2 give one.
  const int times = fire.twiceAtLevelOne && owner->level == 1 ? 2 : 1;
  for (int i = 0; i < times; ++i) QueueStep({this, &StandardAbility::Act}, record->action, fire.delay);
}

void StandardAbility::QueueStep(AbilityEffectHandler handler, Ref<GameAction> parent, float delay) {
  context->actor->QueueAbilityEffect(this, handler, parent, delay);
}

Ref<Cell> StandardAbility::OwnCell() const { return owner->cell; }

void StandardAbility::ThrowItems(Ref<Cell> target, StatusKind kind, int count, Ref<GameAction> parent,
                                 const EffectOptions& options) {
  owner->QueueEffects(target, kind, count, parent, options);
}

void StandardAbility::ThrowKinds(Ref<Cell> target, const List<StatusKind>& kinds, Ref<GameAction> parent,
                                 const EffectOptions& options) {
  for (StatusKind kind : kinds) ThrowItems(target, kind, 1, parent, options);
}

}  // namespace pebblor
