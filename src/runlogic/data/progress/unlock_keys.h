#pragma once

#include <string_view>

namespace pebblor {

/// The keys of the unlock groups that code knows: what lives and grows on the places of the star map.
namespace unlock_key {

// What every place starts with, and what the tutorial's destination does.
inline constexpr std::string_view kDefault = "Barren";
inline constexpr std::string_view kHomeDefault = "Hearth";

// The markers that the rules leave and clear, also known as A, B, C and D.
inline constexpr std::string_view kBramble = "Bramble";
inline constexpr std::string_view kBlossom = "Blossom";
inline constexpr std::string_view kCrystal = "Crystal";
inline constexpr std::string_view kCinder = "Cinder";

// The dwellers, in the order of their rule classes, 01 to 12. A nest has no place, and sends out dwellers.
inline constexpr std::string_view kGardener = "Gardener";
inline constexpr std::string_view kPedlar = "Pedlar";
inline constexpr std::string_view kStoker = "Stoker";
inline constexpr std::string_view kStokerNest = "StokerNest";
inline constexpr std::string_view kCreeper = "Creeper";
inline constexpr std::string_view kCreeperNest = "CreeperNest";
inline constexpr std::string_view kGrazer = "Grazer";
inline constexpr std::string_view kBeekeeper = "Beekeeper";
inline constexpr std::string_view kDigger = "Digger";
inline constexpr std::string_view kDiggerNest = "DiggerNest";
inline constexpr std::string_view kWanderer = "Wanderer";
inline constexpr std::string_view kLantern = "Lantern";

}  // namespace unlock_key

}  // namespace pebblor
