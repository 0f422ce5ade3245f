#pragma once

#include "runlogic/rules/ability.h"
#include "runlogic/rules/kind_table.h"

namespace pebblor {

using AbilityTable = KindTable<Ability>;

/// Adds every ability of the catalogue, under the ability keys of its face rows. The catalogue defines it.
void AddAbilityKinds(AbilityTable& table);

/// Makes the ability of a face row.
class AbilityFactory {
 public:
  /// Empty for a key that has no class. The caller sets the owner and the face.
  static Ref<Ability> Create(Ref<DieFace> row);
  static const AbilityTable& Kinds();
};

}  // namespace pebblor
