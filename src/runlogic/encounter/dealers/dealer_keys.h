#pragma once

#include <string_view>

/// The keys of the characters' rows that have a dealer of their own, in the order of the kinds 1 to 8. Each also names
/// that dealer's prefab.
namespace pebblor::dealer_keys {

inline constexpr std::string_view kPedlar = "Pedlar";
inline constexpr std::string_view kDuellist = "Duellist";
inline constexpr std::string_view kJuggler = "Juggler";
inline constexpr std::string_view kFireflies = "Fireflies";
inline constexpr std::string_view kEcho = "Echo";
inline constexpr std::string_view kSmith = "Smith";
inline constexpr std::string_view kStargazer = "Stargazer";
inline constexpr std::string_view kGuardian = "Guardian";
/// The prefab of any other character, a dealer of the second kind.
inline constexpr std::string_view kDefault = "Stranger";

}  // namespace pebblor::dealer_keys
