/*
 * Resolves a control's path once, when the binding is made, and afterwards reads that control from
 * Input on demand. The constructor picks the device, Resolve the control on it, and Read turns
 * every kind of control into a Vec2.
 */
#include "engine/input/input_binding.h"

#include "engine/core/enum_names.h"
#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/input/input.h"

namespace pebblor {
namespace {

template <class Button>
std::optional<int> ButtonNamed(std::string_view name) {
  const std::optional<Button> button = TryParseEnum<Button>(name);
  return button ? std::optional(static_cast<int>(*button)) : std::nullopt;
}

Vec2 ButtonValue(bool held) { return {held ? 1 : 0, 0}; }

}  // namespace

InputBinding::InputBinding(std::string_view path) : path(path) {
  const List<std::string> names = Split(path, '/');
  const std::optional<InputDevice> named = TryParseEnum<InputDevice>(names.First());
  if (named) device = *named;
  // Resolve switches on the device, so it runs only after that is set. A bare "Gamepad" already
  // fails by its count of names.
  if (!named || names.Count() != 2 || !Resolve(names.Last())) {
    throw Error(fmt::format("\"{}\" names no input control", path));
  }
}

bool InputBinding::Resolve(std::string_view name) {
  // Writes its fields even when the name is unknown; asOneOf then replaces the control, or the
  // constructor throws.
  const auto asButton = [this](Control kind, std::optional<int> index) {
    control = kind;
    button = index.value_or(0);
    return index.has_value();
  };
  const auto asOneOf = [&](List<Control> kinds) {
    // Key stands in for an unknown name, as neither list below holds it. "Mouse/LeftStick" does
    // parse, but is refused because the mouse's list lacks it.
    control = TryParseEnum<Control>(name).value_or(Control::Key);
    return kinds.Contains(control);
  };

  switch (device) {
    case InputDevice::Keyboard: return asButton(Control::Key, ButtonNamed<Key>(name));
    case InputDevice::Mouse:
      return asButton(Control::MouseButton, ButtonNamed<MouseButton>(name)) ||
             asOneOf({Control::Position, Control::Delta, Control::Scroll, Control::ScrollY});
    case InputDevice::Gamepad:
      return asButton(Control::GamepadButton, ButtonNamed<GamepadButton>(name)) ||
             asOneOf({Control::LeftStick, Control::RightStick});
  }
  return false;
}

Vec2 InputBinding::Read() const {
  switch (control) {
    case Control::Key: return ButtonValue(Input::GetKey(static_cast<Key>(button)));
    case Control::MouseButton: return ButtonValue(Input::GetMouseButton(static_cast<MouseButton>(button)));
    case Control::GamepadButton: return ButtonValue(Input::GetGamepadButton(static_cast<GamepadButton>(button)));
    case Control::Position: return Input::MousePosition();
    case Control::Delta: return Input::MouseDelta();
    case Control::Scroll: return Input::ScrollDelta();
    // Moved to x, which is where ReadFloat looks: a scroll of (0, 2) reads as (2, 0).
    case Control::ScrollY: return {Input::ScrollDelta().y, 0};
    case Control::LeftStick: return Input::LeftStick();
    case Control::RightStick: return Input::RightStick();
  }
  return {0, 0};
}

}  // namespace pebblor
