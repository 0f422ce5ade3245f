#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/input/devices.h"

namespace pebblor {

/// One control of a device that feeds an action, named by a path: "Keyboard/<Key>", "Mouse/<MouseButton>",
/// "Mouse/Position", "Mouse/Delta", "Mouse/Scroll", "Mouse/ScrollY", "Gamepad/<GamepadButton>", "Gamepad/LeftStick" or
/// "Gamepad/RightStick".
class InputBinding {
 public:
  /// Throws for a path that names no control.
  explicit InputBinding(std::string_view path);

  const std::string& Path() const { return path; }
  InputDevice Device() const { return device; }
  /// The control's present value. Buttons and single axes use x alone.
  Vec2 Read() const;

  bool operator==(const InputBinding& other) const { return path == other.path; }

 private:
  enum class Control { Key, MouseButton, Position, Delta, Scroll, ScrollY, GamepadButton, LeftStick, RightStick };

  bool Resolve(std::string_view name);

  std::string path;
  InputDevice device = InputDevice::Keyboard;
  Control control = Control::Key;
  int button = 0;
};

}  // namespace pebblor
