#pragma once

#include "engine/core/ref.h"

namespace pebblor {

class SelectionGroup;

enum class AssetKind;

/// The objects of a destination's scene that the gamepad can reach. Null for a scene that has none.
Ref<SelectionGroup> PlaceSceneFocusGroup(AssetKind kind);

}  // namespace pebblor
