/*
 * Looks a row's key up among the special kinds: a hit is made and then initialised, while a miss
 * gives a plain modifier without a call to `Init`.
 */
#include "runlogic/rules/modifier_factory.h"

#include "runlogic/data/items/modifier_table.h"

namespace pebblor {

Ref<Modifier> ModifierFactory::Create(Ref<ModifierDefinition> row) {
  if (!row) return nullptr;
  const ModifierKindTable::Maker make = Kinds().Find(row->key);
  if (!make) return New<Modifier>(row);
  const Ref<Modifier> modifier = make(row);
  modifier->Init();
  return modifier;
}

const ModifierKindTable& ModifierFactory::Kinds() {
  static const ModifierKindTable kinds = FilledBy(AddModifierKinds);
  return kinds;
}

}  // namespace pebblor
