#pragma once

#include <string_view>

/// The names that code looks up in the game's input actions (action_definition.h).
namespace pebblor::action_names {

inline constexpr std::string_view kDefaultMap = "Default";
inline constexpr std::string_view kGamePadMap = "GamePad";
inline constexpr std::string_view kUiMap = "UI";
inline constexpr std::string_view kPlanetPathToolMap = "PlanetPathTool";

inline constexpr std::string_view kKeyboardMouseScheme = "Keyboard&Mouse";
inline constexpr std::string_view kGamepadScheme = "GamePad";

/// The start and end of a pointer contact, and where it is.
inline constexpr std::string_view kPrimaryPress = "PrimaryPress";
inline constexpr std::string_view kPrimaryPosition = "PrimaryPosition";
inline constexpr std::string_view kPointerPosition = "PointerPosition";
inline constexpr std::string_view kMove = "Move";
/// The right stick, which browses and scrolls, and the left one, which steers.
inline constexpr std::string_view kSecondaryStick = "PadAxisA";
inline constexpr std::string_view kPrimaryStick = "PadAxisB";

}  // namespace pebblor::action_names
