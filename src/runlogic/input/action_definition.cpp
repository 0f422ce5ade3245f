/*
 * Holds the game's whole input layout as JSON text and builds an asset from it on request. Each
 * map lists its actions by name, and an action without bindings keeps its name and its position in
 * the map though no control drives it. Those marked "Value" are bound to positions, sticks and
 * scrolling, the others to keys and buttons. One control may drive several actions of a map: in
 * the GamePad map the left trigger is bound to Shared17, Pad33 and Pad36, and the south button to
 * Shared14 and Pad27, so rebinding one of them leaves the others on the old control.
 */
#include "runlogic/input/action_definition.h"

#include "engine/input/input_action.h"

namespace pebblor {
namespace {

// Only one map is live at a time. The GamePad map begins with the actions of the Default map, in the same order, and
// leaves unbound those that a gamepad reaches in another way.
constexpr std::string_view kDefinition = R"({
  "maps": [
    {"name": "Default", "actions": [
      {"name": "Shared01", "bindings": ["Keyboard/Escape"]},
      {"name": "RightClick", "bindings": ["Mouse/Right"]},
      {"name": "Shared03", "bindings": ["Mouse/Left"]},
      {"name": "Shared04", "bindings": ["Keyboard/Digit1"]},
      {"name": "Shared05", "bindings": ["Keyboard/Digit2"]},
      {"name": "Shared06", "bindings": ["Keyboard/Digit3"]},
      {"name": "Shared07", "bindings": ["Keyboard/Digit4"]},
      {"name": "Shared08", "bindings": ["Keyboard/Digit5"]},
      {"name": "Shared09", "bindings": ["Keyboard/S", "Keyboard/DownArrow"]},
      {"name": "Shared10", "bindings": ["Keyboard/W", "Keyboard/UpArrow"]},
      {"name": "Shared11", "bindings": ["Keyboard/A", "Keyboard/LeftArrow"]},
      {"name": "Shared12", "bindings": ["Keyboard/D", "Keyboard/RightArrow"]},
      {"name": "Shared13", "bindings": ["Keyboard/F2"]},
      {"name": "Shared14", "bindings": ["Keyboard/Space", "Keyboard/Enter"]},
      {"name": "PrimaryPress", "bindings": ["Mouse/Left"]},
      {"name": "PrimaryPosition", "type": "Value", "bindings": ["Mouse/Position"]},
      {"name": "Shared17", "bindings": ["Keyboard/LeftShift", "Keyboard/RightShift"]},
      {"name": "Shared18", "bindings": ["Keyboard/Tab"]},
      {"name": "Shared19", "bindings": ["Keyboard/R"]},
      {"name": "Shared20", "bindings": ["Keyboard/C"]},
      {"name": "PointerPosition", "type": "Value", "bindings": ["Mouse/Position"]},
      {"name": "Shared22", "bindings": ["Keyboard/LeftControl", "Keyboard/RightControl"]}
    ]},
    {"name": "GamePad", "actions": [
      {"name": "Shared01"},
      {"name": "RightClick"},
      {"name": "Shared03"},
      {"name": "Shared04"},
      {"name": "Shared05"},
      {"name": "Shared06"},
      {"name": "Shared07"},
      {"name": "Shared08"},
      {"name": "Shared09"},
      {"name": "Shared10"},
      {"name": "Shared11"},
      {"name": "Shared12"},
      {"name": "Shared13"},
      {"name": "Shared14", "bindings": ["Gamepad/South"]},
      {"name": "PrimaryPress"},
      {"name": "PrimaryPosition", "type": "Value", "bindings": ["Mouse/Position"]},
      {"name": "Shared17", "bindings": ["Gamepad/LeftTrigger"]},
      {"name": "Shared18"},
      {"name": "Shared19", "bindings": ["Gamepad/RightStickPress"]},
      {"name": "Shared20"},
      {"name": "PointerPosition", "type": "Value", "bindings": ["Mouse/Position"]},
      {"name": "Shared22"},
      {"name": "Pad23", "bindings": ["Gamepad/DpadUp"]},
      {"name": "Pad24", "bindings": ["Gamepad/DpadDown"]},
      {"name": "Pad25", "bindings": ["Gamepad/DpadLeft"]},
      {"name": "Pad26", "bindings": ["Gamepad/DpadRight"]},
      {"name": "Pad27", "bindings": ["Gamepad/South"]},
      {"name": "Pad28", "bindings": ["Gamepad/East"]},
      {"name": "Pad29", "bindings": ["Gamepad/LeftStickPress"]},
      {"name": "Pad30", "bindings": ["Gamepad/West"]},
      {"name": "Pad31", "bindings": ["Gamepad/RightShoulder"]},
      {"name": "Pad32", "bindings": ["Gamepad/LeftShoulder"]},
      {"name": "Pad33", "bindings": ["Gamepad/LeftTrigger"]},
      {"name": "Pad34", "bindings": ["Gamepad/North"]},
      {"name": "Pad35", "bindings": ["Gamepad/RightTrigger"]},
      {"name": "Pad36", "bindings": ["Gamepad/LeftTrigger"]},
      {"name": "Pad37", "bindings": ["Gamepad/Select"]},
      {"name": "Pad38", "bindings": ["Gamepad/Start"]},
      {"name": "PadAxisA", "type": "Value", "bindings": ["Gamepad/RightStick"]},
      {"name": "PadAxisB", "type": "Value", "bindings": ["Gamepad/LeftStick"]}
    ]},
    {"name": "UI", "actions": [
      {"name": "Point", "type": "Value", "bindings": ["Mouse/Position"]},
      {"name": "Click", "bindings": ["Mouse/Left"]},
      {"name": "ScrollWheel", "type": "Value", "bindings": ["Mouse/Scroll"]}
    ]},
    {"name": "PlanetPathTool", "actions": [
      {"name": "PathTool1", "bindings": ["Keyboard/L"]},
      {"name": "PathTool2", "type": "Value", "bindings": ["Mouse/ScrollY"]},
      {"name": "Move", "type": "Value", "bindings": ["Gamepad/LeftStick"]},
      {"name": "PathTool4", "bindings": ["Keyboard/E"]},
      {"name": "PathTool5", "bindings": ["Keyboard/K"]}
    ]}
  ],
  "controlSchemes": [
    {"name": "Keyboard&Mouse", "devices": ["Keyboard", "Mouse"]},
    {"name": "GamePad", "devices": ["Gamepad"]}
  ]
})";

}  // namespace

// The text is parsed at run time, at each call, so a slip in the JSON passes the compiler and
// comes to light only here. Its names must match action_names.h letter for letter: renaming
// "PadAxisA" in the text alone would leave kSecondaryStick naming an action that no longer exists.
// "GamePad" names both a map and a control scheme, and each has its own constant. An action added
// for both play maps belongs at the same position in each, before Pad23 in the GamePad map, or the
// shared order is broken.
Ref<InputActionAsset> BuildGameActions() { return InputActionAsset::FromJson(kDefinition); }

}  // namespace pebblor
