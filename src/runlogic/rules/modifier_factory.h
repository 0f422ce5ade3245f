#pragma once

#include "runlogic/rules/kind_table.h"
#include "runlogic/rules/modifier.h"

namespace pebblor {

using ModifierKindTable = KindTable<Modifier, Ref<ModifierDefinition>>;

/// Adds the special modifiers, under the keys of their rows. The catalogue defines it.
void AddModifierKinds(ModifierKindTable& table);

/// Makes the modifier of a row.
class ModifierFactory {
 public:
  /// A special kind, initialised, or else a plain `Modifier`. Empty for no row.
  static Ref<Modifier> Create(Ref<ModifierDefinition> row);
  static const ModifierKindTable& Kinds();
};

}  // namespace pebblor
