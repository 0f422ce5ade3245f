#pragma once

#include "engine/core/ref.h"

namespace pebblor {

class Camera;
class PointerFollowerPair;

/// The moon that leans in from the lower right corner of the camera's picture while a side screen of the HUD is open,
/// and watches the pointer.
Ref<PointerFollowerPair> BuildSideFigure(Ref<Camera> camera);

}  // namespace pebblor
