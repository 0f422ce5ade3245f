#pragma once

#include <string_view>

#include "engine/core/ref.h"

namespace pebblor {

class GameObject;

/// Builds one of the place scenes' prefabs at the origin of the scene object of that name.
Ref<GameObject> InstantiateAtAnchor(std::string_view prefabName, std::string_view anchorName);

}  // namespace pebblor
