/*
 * Declares one registering function for each family, so that the catalogue can fill the table
 * without seeing the ability classes. The collecting family, for one, keeps its classes in an
 * unnamed namespace and offers only its function. Each function writes to the table it is handed
 * and returns nothing.
 */
#pragma once

#include "runlogic/rules/ability_factory.h"

namespace pebblor {

// Each source of abilities adds its own to the factory's table.
void AddCollectingAbilities(AbilityTable& table);
void AddConditionalAbilities(AbilityTable& table);
void AddDrivingAbilities(AbilityTable& table);
void AddFaceChangingAbilities(AbilityTable& table);
void AddGrantingAbilities(AbilityTable& table);
void AddIdleAbilities(AbilityTable& table);
void AddInstantAbilities(AbilityTable& table);
void AddItemMovingAbilities(AbilityTable& table);
void AddLineupAbilities(AbilityTable& table);
void AddMarkingAbilities(AbilityTable& table);
void AddMovingAbilities(AbilityTable& table);
void AddPushingAbilities(AbilityTable& table);
void AddSceneAbilities(AbilityTable& table);
void AddSealingAbilities(AbilityTable& table);
void AddThrowingAbilities(AbilityTable& table);
void AddTransformingAbilities(AbilityTable& table);
void AddVolleyAbilities(AbilityTable& table);

}  // namespace pebblor
