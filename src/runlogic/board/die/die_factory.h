#pragma once

#include "engine/scene/component.h"
#include "runlogic/rules/kind_table.h"

namespace pebblor {

class Die;
class DieDefinition;

using DieTable = KindTable<Die, Ref<GameObject>>;

/// Adds every die kind, under the name of its definition. The content defines it, family by family.
void AddDieKinds(DieTable& table);

/// Makes the die kind that a row of the catalogue names.
class DieFactory {
 public:
  /// A die on a new object of the definition's name, still to be bound. For a name that no kind has, a plain `Die`
  /// without a host, which tests false.
  static Ref<Die> Create(Ref<DieDefinition> definition);
  static const DieTable& Kinds();
};

}  // namespace pebblor
