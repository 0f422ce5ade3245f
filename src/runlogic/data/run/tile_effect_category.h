#pragma once

namespace pebblor {

/// What lives on a place in the tile sandbox. Each of the values 1 to 8 selects an effect class, the one whose number
/// it is; the sandbox counts its effects by these, and uploads their names.
enum class TileEffectCategory { None, Hive, Forest, Sapling, Meadow, Herd, Burrow, Blight, Spore, Ruin, Crater };

/// The groups that the tile effects fall into. A tile holds at most one effect of a group, and shows each group with
/// its own icon, named like the member, and colour.
enum class TileEffectFamily { None, Growth, Grazing, Stone, Water, Ember, Drift };

}  // namespace pebblor
