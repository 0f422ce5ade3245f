/*
 * Makes an ability by looking up the maker that is registered under the row's ability key.
 */
#include "runlogic/rules/ability_factory.h"

#include "runlogic/data/dice/die_face_table.h"

namespace pebblor {

Ref<Ability> AbilityFactory::Create(Ref<DieFace> row) {
  const AbilityTable::Maker make = Kinds().Find(row->abilityKey);
  return make ? make() : nullptr;
}

const AbilityTable& AbilityFactory::Kinds() {
  // Filled once, on the first call, and shared by every later lookup.
  static const AbilityTable kinds = FilledBy(AddAbilityKinds);
  return kinds;
}

}  // namespace pebblor
