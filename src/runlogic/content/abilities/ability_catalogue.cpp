/*
 * Fills one table with the abilities of every family declared in the families header. A new family
 * needs its declaration there and a call here, or this function leaves its keys out.
 */
#include "runlogic/content/abilities/ability_families.h"

namespace pebblor {

void AddAbilityKinds(AbilityTable& table) {
  AddCollectingAbilities(table);
  AddConditionalAbilities(table);
  AddDrivingAbilities(table);
  AddFaceChangingAbilities(table);
  AddGrantingAbilities(table);
  AddIdleAbilities(table);
  AddInstantAbilities(table);
  AddItemMovingAbilities(table);
  AddLineupAbilities(table);
  AddMarkingAbilities(table);
  AddMovingAbilities(table);
  AddPushingAbilities(table);
  AddSceneAbilities(table);
  AddSealingAbilities(table);
  AddThrowingAbilities(table);
  AddTransformingAbilities(table);
  AddVolleyAbilities(table);
}

}  // namespace pebblor
