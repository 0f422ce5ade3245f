#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "runlogic/data/dice/die_catalogue.h"

namespace pebblor {

/// Moves what an older save keeps under a die's former name to its present one.
template <class Value>
void FollowRenamedDice(OrderedMap<std::string, Value>& byName) {
  for (const auto& die : DieCatalogue::definitions) {
    if (die->key.empty() || !byName.Contains(die->key)) continue;
    const Value value = byName.At(die->key);
    byName.Remove(die->key);
    byName.Set(die->name, value);
  }
}

}  // namespace pebblor
