#pragma once

#include <string_view>

/// The keys of the cell-effect rows, by which `CellOverlayFactory` makes overlays. Each also names its marker's sprite.
namespace pebblor::OverlayKey {

inline constexpr std::string_view kFence = "Fence";
inline constexpr std::string_view kFog = "Fog";
inline constexpr std::string_view kPrism = "Prism";
inline constexpr std::string_view kSpring = "Spring";
inline constexpr std::string_view kIce = "Ice";
inline constexpr std::string_view kHourglass = "Hourglass";
inline constexpr std::string_view kPit = "Pit";
inline constexpr std::string_view kBullseye = "Bullseye";
inline constexpr std::string_view kForge = "Forge";
inline constexpr std::string_view kTarSeep = "TarSeep";
inline constexpr std::string_view kNameplate = "Nameplate";
/// These four are the same kind; a `ConfiguredOverlayStatus` tells it what to drop.
inline constexpr std::string_view kEmberWell = "EmberWell";
inline constexpr std::string_view kDewWell = "DewWell";
inline constexpr std::string_view kMossWell = "MossWell";
inline constexpr std::string_view kSparkWell = "SparkWell";
inline constexpr std::string_view kSnare = "Snare";

}  // namespace pebblor::OverlayKey
