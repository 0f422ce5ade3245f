#include "runlogic/content/abilities/plain_abilities.h"
#include "runlogic/rules/ability_factory.h"

namespace pebblor {

void AddAbilityKinds(AbilityTable& table) {
  AddPlainAbilities(table);
  // UNBUILT: the other families, a call for each.
}

}  // namespace pebblor
