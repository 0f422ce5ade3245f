#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/input/devices.h"
#include "runlogic/framework/input_action_id.h"

namespace pebblor {

class InputManager;
class Transform;

/// The input manager, with every action bound to its event.
Ref<InputManager> BuildInputManager(Ref<Transform> parent = nullptr);

/// The button that sends an event in gamepad play, for drawing prompts.
std::optional<GamepadButton> GamepadButtonOf(InputActionId id);

}  // namespace pebblor
