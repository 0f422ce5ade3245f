#pragma once

#include <string_view>

namespace pebblor::perk_keys {

/// Opens the perk shop, both after a run and from the main menu, and the ending.
inline constexpr std::string_view kPerkShop = "PerkShop";

}  // namespace pebblor::perk_keys
