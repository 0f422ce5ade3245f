#pragma once

#include <string>
#include <string_view>

namespace pebblor {

/// The key of a record's id, and of the id in a parameter text.
inline constexpr std::string_view kIdKey = "id";
/// Ignored wherever a table spells an id: "Add~Coins" and "AddCoins" are one id.
inline constexpr std::string_view kIdSeparator = "~";

/// The id without its separators.
std::string NormalizeId(std::string_view id);

}  // namespace pebblor
