#pragma once

#include "engine/core/ref.h"

namespace pebblor {

class InputActionAsset;

/// A new, disabled copy of the game's input actions: four maps, and a control scheme each for keyboard with mouse and
/// for the gamepad. Which event an action sends is bound where the InputManager is built.
Ref<InputActionAsset> BuildGameActions();

}  // namespace pebblor
