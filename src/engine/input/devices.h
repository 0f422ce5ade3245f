#pragma once

namespace pebblor {

// clang-format off
/// The keys of a keyboard. Letters, digits and function keys each run in order.
enum class Key {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Escape, Enter, Space, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
  LeftArrow, RightArrow, UpArrow, DownArrow,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  Backquote, Minus, Equals, Comma, Period, Slash, LeftBracket, RightBracket,
  Count
};

enum class MouseButton { Left, Right, Middle, Count };

/// Face buttons go by position. The two triggers follow their axes and need not be fed.
enum class GamepadButton {
  South, East, West, North,
  DpadUp, DpadDown, DpadLeft, DpadRight,
  LeftShoulder, RightShoulder, LeftTrigger, RightTrigger, LeftStickPress, RightStickPress,
  Start, Select,
  Count
};
// clang-format on

/// Sticks run from -1 to 1, right and up being positive; triggers from 0 to 1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

enum class InputDevice { Keyboard, Mouse, Gamepad };

}  // namespace pebblor
