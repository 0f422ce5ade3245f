#pragma once

namespace pebblor {

/// The input events that the InputManager offers to its listeners. Several inputs can share a purpose (a key, a swipe
/// and a stick flick all leave a side screen), so listeners often test for more than one.
enum class InputActionId {
  None = 0,
  Back = 1,        ///< Closes menus; on the HUD it opens the pause menu.
  Click = 2,       ///< The value is the pointer's position.
  RightClick = 3,  ///< The value is the pointer's position. Puts a held die down.
  Number1 = 4,
  Number2 = 5,
  Number3 = 6,
  Number4 = 7,
  Number5 = 8,
  ViewLineup = 9,
  ViewBoard = 10,
  ScreenLeft = 11,   ///< From a side screen back to the board.
  ScreenRight = 12,  ///< From the board to the side screen that was open last.
  DebugPanel = 13,
  Continue = 14,  ///< Advances a spoken line or closes a message.
  Modifier = 15,
  ShowDetails = 16,  ///< Every die shows its details while this is held.
  SwitchTab = 17,
  ContactStart = 18,
  SwipeRight = 19,
  SwipeLeft = 20,
  SwipeUp = 21,
  SwipeDown = 22,
  ToggleRelics = 23,
  PointerDelta = 24,
  MiddleClick = 25,
  RouteLinkMode = 26,
  RouteZoom = 27,    ///< The value's y is the wheel movement.
  RouteRotate = 28,  ///< The amount is the axis position.
  RouteShowLinks = 29,
  Up = 30,
  Down = 31,
  Left = 32,
  Right = 33,
  SecondaryStick = 34,
  PrimaryStick = 35,
  Submit = 36,
  Cancel = 37,
  PadSwitchTab = 38,
  Alternate = 39,     ///< A screen's second choice: skip, convert, delete; on the board, the consumables.
  FocusSection = 40,  ///< Moves the focus to the challenges, or to a compendium's section list.
  FocusLineup = 41,
  Inspect = 42,     ///< Held to browse a die's faces.
  Confirm = 43,     ///< A screen's main button; on the board it ends the turn.
  FocusScene = 44,  ///< Moves the focus to the objects of a place scene, and back.
  PokeProp = 45,
  StickLeft = 46,
  StickRight = 47,
  StickUp = 48,
  StickDown = 49,
  ToggleCodex = 50,
  Pause = 51,
};

}  // namespace pebblor
