#pragma once

#include <string_view>

/// The keys of the interface texts that the map screen shows as hints. The hints of two further levels are keyed by
/// the name of the milestone requirement that they point to.
namespace pebblor::hint_keys {

inline constexpr std::string_view kMeetPedlar = "HintPedlar";
inline constexpr std::string_view kMeetGardener = "HintGardener";

}  // namespace pebblor::hint_keys
