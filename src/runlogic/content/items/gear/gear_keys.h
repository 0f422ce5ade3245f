#pragma once

#include <string_view>

/// The gear that other code knows by its row's key. Any other key is the name of its class, less "Gear".
namespace pebblor::gear_key {

inline constexpr std::string_view kTwinPartnerKeyA = "TwinRollSun";
inline constexpr std::string_view kTwinPartnerKeyB = "TwinRollMoon";
inline constexpr std::string_view kTwinRedirectKeyA = "TwinRedirectLeft";
inline constexpr std::string_view kTwinRedirectKeyB = "TwinRedirectRight";
/// What `ShieldEvolveGear` turns into.
inline constexpr std::string_view kEvolved = "GroupOption";
inline constexpr std::string_view kProjectileEcho = "ProjectileEcho";

}  // namespace pebblor::gear_key

/// The suffixes of the lines that a piece of gear has besides its usual one.
namespace pebblor::gear_line {

inline constexpr std::string_view kProgress = "Progress";
inline constexpr std::string_view kPayout = "Payout";
inline constexpr std::string_view kSetback = "Setback";
inline constexpr std::string_view kRecord = "Record";

}  // namespace pebblor::gear_line

/// The effect prefabs that gear asks the asset library for.
namespace pebblor::gear_prefab {

inline constexpr std::string_view kCheerBurst = "CheerBurst";

}  // namespace pebblor::gear_prefab
