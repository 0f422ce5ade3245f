#include "runlogic/rules/ability_factory.h"

namespace pebblor {

void AddAbilityKinds(AbilityTable& table) {}  // UNBUILT

}  // namespace pebblor
