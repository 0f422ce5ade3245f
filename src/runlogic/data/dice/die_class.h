#pragma once

namespace pebblor {

/// The family that a die belongs to. Offers draw one die of each, and many rules count or favour one.
enum class DieClass {
  None = 0,
  Flint = 1,
  Slate = 2,
  Quartz = 3,  ///< Each one shortens the party's cycle.
  Amber = 4,
  Geode = 5,   ///< Upgraded in pairs, and only once.
  Meteor = 6,  ///< Never offered, and without a label.
};

/// What a die is good at, as the pick screens group them.
enum class DieCategory { None, Thrower, Mover, Gatherer, Sealer, Roller, Summoner, Trader, Helper };

}  // namespace pebblor
