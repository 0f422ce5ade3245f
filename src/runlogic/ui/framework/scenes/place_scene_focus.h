#pragma once

#include "engine/core/ref.h"
#include "runlogic/ui/framework/selection_group.h"

namespace pebblor {

class SelectionGroup;

enum class AssetKind;

/// The objects of a destination's scene that the gamepad can reach. Null for a scene that has none.
inline Ref<SelectionGroup> PlaceSceneFocusGroup(AssetKind kind) { return nullptr; }  // UNBUILT

}  // namespace pebblor
