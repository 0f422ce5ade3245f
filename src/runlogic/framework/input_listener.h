#pragma once

#include "engine/core/math.h"
#include "runlogic/framework/input_action_id.h"

namespace pebblor {

/// The kind of device that the player is using.
enum class ControlScheme { MouseKeyboard = 0, Gamepad = 1, Touch = 2 };

/// Something that takes input events from the InputManager while it is open.
class IInputListener {
 public:
  virtual ~IInputListener() = default;

  /// Whether an event that this listener handled is kept from the older listeners.
  virtual bool IsBlocking() const = 0;
  /// Returns whether the event was handled.
  virtual bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) = 0;
};

}  // namespace pebblor
