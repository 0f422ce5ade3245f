#pragma once

namespace pebblor {

/// Which finale a destination holds. The name of a kind is also the key of its place and part of its prefabs' names.
enum class AssetKind { None = 0, Battle = 1, SceneC = 2, SceneA = 3, SceneB = 4, Outpost = 5, Frontier = 6 };

}  // namespace pebblor
