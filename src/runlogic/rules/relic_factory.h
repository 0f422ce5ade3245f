#pragma once

#include "runlogic/rules/kind_table.h"
#include "runlogic/rules/relic.h"

namespace pebblor {

using RelicKindTable = KindTable<Relic, Ref<GameObject>>;

/// Adds every relic of the catalogue, under the key of its row. The catalogue defines it.
void AddRelicKinds(RelicKindTable& table);

/// Makes the relic of a row, on an object of its own.
class RelicFactory {
 public:
  /// Empty for no row and for an unknown key. The relic is initialised, but not yet active.
  static Ref<Relic> Create(Ref<RelicDefinition> row);
  static const RelicKindTable& Kinds();
};

}  // namespace pebblor
