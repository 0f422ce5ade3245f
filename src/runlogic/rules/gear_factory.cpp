/*
 * Turns a gear row into a component: the row's key names a new host object and also picks the
 * maker that adds the gear to it.
 */
#include "runlogic/rules/gear_factory.h"

#include "engine/scene/game_object.h"
#include "runlogic/data/items/gear_table.h"

namespace pebblor {

Ref<Gear> GearFactory::Create(Ref<GearDefinition> row) {
  const Ref<GameObject> host = GameObject::Create(row->key);
  const GearKindTable::Maker make = Kinds().Find(row->key);
  return make ? make(host) : New<Gear>();
}

const GearKindTable& GearFactory::Kinds() {
  static const GearKindTable kinds = FilledBy(AddGearKinds);
  return kinds;
}

}  // namespace pebblor
