/*
 * Looks up a maker by the row's key, in a table that is filled on first use and then shared, and
 * hands over the relic initialised but not yet active.
 */
#include "runlogic/rules/relic_factory.h"

#include "engine/scene/game_object.h"
#include "runlogic/data/items/relic_table.h"

namespace pebblor {

Ref<Relic> RelicFactory::Create(Ref<RelicDefinition> row) {
  const RelicKindTable::Maker make = row ? Kinds().Find(row->key) : nullptr;
  if (!make) return nullptr;
  const Ref<Relic> relic = make(GameObject::Create("Relic " + row->key));
  relic->Init(row);
  return relic;
}

const RelicKindTable& RelicFactory::Kinds() {
  static const RelicKindTable kinds = FilledBy(AddRelicKinds);
  return kinds;
}

}  // namespace pebblor
