/*
 * Builds a die by looking up a maker under its definition's name and handing it a new host object;
 * the table is filled once, on first use.
 */
#include "runlogic/board/die/die_factory.h"

#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"

namespace pebblor {

Ref<Die> DieFactory::Create(Ref<DieDefinition> definition) {
  const Ref<GameObject> host = GameObject::Create(definition->name);
  const DieTable::Maker make = Kinds().Find(definition->name);
  return make ? make(host) : New<Die>();
}

const DieTable& DieFactory::Kinds() {
  static const DieTable kinds = FilledBy(&AddDieKinds);
  return kinds;
}

}  // namespace pebblor
