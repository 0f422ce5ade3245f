#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/input/devices.h"

namespace pebblor {

/// The state of keyboard, mouse and gamepads. A backend or a test feeds it events, which take effect, in order, at the
/// start of the next frame; once a mouse button is let go, the mouse's next move or press waits for the frame after.
/// Positions are in pixels from the bottom left corner. All gamepads act as one.
class Input {
 public:
  /// A second press without a release is the keyboard's auto-repeat, which only GetKeyTyped sees.
  static void FeedKey(Key key, bool down);
  static void FeedText(std::string_view utf8);
  static void FeedMouseMove(Vec2 position);
  /// For a locked cursor, which moves without changing its position.
  static void FeedMouseDelta(Vec2 delta);
  static void FeedMouseButton(MouseButton button, bool down);
  /// In notches; up is positive.
  static void FeedScroll(Vec2 notches);
  static void FeedGamepadButton(GamepadButton button, bool down);
  static void FeedGamepadAxis(GamepadAxis axis, float value);
  /// Takes effect at once, so that the first scene knows of it. A gamepad that leaves lets go of everything.
  static void FeedGamepadConnected(bool connected);
  /// Lets go of everything that is held, as when the window loses the focus.
  static void FeedReleaseAll();

  /// Applies the waiting events and runs the input actions after each. Called once at the start of a frame.
  static void Update();

  /// Held now.
  static bool GetKey(Key key);
  /// Pressed, or released, during this frame. A quick tap is both.
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  /// Pressed or auto-repeated during this frame.
  static bool GetKeyTyped(Key key);
  /// The characters typed during this frame.
  static const std::string& TypedText();
  /// Whether any key or button of any device went down during this frame.
  static bool AnyDown();

  static bool GetMouseButton(MouseButton button);
  static bool GetMouseButtonDown(MouseButton button);
  static bool GetMouseButtonUp(MouseButton button);
  static Vec2 MousePosition();
  static Vec2 MouseDelta();
  static Vec2 ScrollDelta();

  static int GamepadCount();
  static bool GetGamepadButton(GamepadButton button);
  /// As fed, without a dead zone.
  static float GetGamepadAxis(GamepadAxis axis);
  /// Exactly zero within the dead zone.
  static Vec2 LeftStick();
  static Vec2 RightStick();

  /// Arrow keys, WASD and the left stick as one direction, each component from -1 to 1.
  static Vec2 MoveAxes();

  /// While a text field has the focus, keys type and start no input action.
  static void SetTextEntry(bool typing);
  static bool IsTextEntry();

  /// Raised for a press or a deliberate movement, before the input actions see it.
  static Event<void(InputDevice)>& DeviceUsed();
};

}  // namespace pebblor
