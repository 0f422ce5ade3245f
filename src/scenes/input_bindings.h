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

/// The button that sends an event in gamepad play. It reads the definition anew each time.
std::optional<GamepadButton> GamepadButtonOf(InputActionId id);

/// Files the picture of that button for every event that has one, where GamepadPrompt looks for it.
void RegisterPromptSprites();

}  // namespace pebblor
