#pragma once

#include "runlogic/rules/ability_factory.h"
#include "runlogic/rules/standard_ability.h"

namespace pebblor {

/// Drops one item on the cell that the die lands on.
template <StatusKind kKind>
class ThrowOwnAbility final : public StandardAbility {
  void Act(Ref<GameAction> step) override { ThrowItems(OwnCell(), kKind, 1, step); }
};

using ThrowKind1OwnAbility = ThrowOwnAbility<StatusKind::Ember>;
using ThrowKind2OwnAbility = ThrowOwnAbility<StatusKind::Dew>;
using ThrowKind3OwnAbility = ThrowOwnAbility<StatusKind::Moss>;
using ThrowKind4OwnAbility = ThrowOwnAbility<StatusKind::Spark>;

/// The abilities of the four plain faces.
void AddPlainAbilities(AbilityTable& table);

}  // namespace pebblor
