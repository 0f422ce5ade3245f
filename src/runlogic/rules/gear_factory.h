#pragma once

#include "runlogic/rules/gear.h"
#include "runlogic/rules/kind_table.h"

namespace pebblor {

using GearKindTable = KindTable<Gear, Ref<GameObject>>;

/// Adds every kind of gear of the catalogue, under the names of its rows. The catalogue defines it.
void AddGearKinds(GearKindTable& table);

/// Makes the gear of a row, on an object of its own.
class GearFactory {
 public:
  /// The caller sets the definition. An unknown name gives a plain `Gear` without a host, which tests false.
  static Ref<Gear> Create(Ref<GearDefinition> row);
  static const GearKindTable& Kinds();
};

}  // namespace pebblor
