#pragma once

namespace pebblor {

/// What lives on a place in the tile sandbox. Each of the values 1 to 8 selects an effect class.
enum class TileEffectCategory { None, Hive, Forest, Sapling, Meadow, Herd, Burrow, Blight, Spore, Ruin, Crater };

}  // namespace pebblor
