/*
 * Holds the planet looks in a constant table and finds one by its enum value. Each row joins a
 * list of textures to a set of layers that several rows may share. Rows are found by position, so
 * their order must follow the enum, and a new look needs its row at the matching place.
 */
#include "runlogic/presentation/planet/planet_presets.h"

namespace pebblor {
namespace {

using namespace planet_textures;

// All four layers are filled, so it serves presets with one texture as well as those with four.
constexpr PlanetLayers kRushing{
    {{40, 0, 60, 0.5f, 0.8f}, {26, 0.3f, 100, 0.5f, 0.7f}, {34, -0.3f, 150, 0.5f, 0.6f}, {48, 0.1f, 220, 0.5f, 0.5f}}};
// Only the first two layers are filled. The presets that use it list one or two textures; a third
// would fall on an empty layer.
constexpr PlanetLayers kWalls{{{24, 0, 400, 0.5f, 1}, {24, 0.5f, 200, 0.5f, 0.4f}, {}, {}}};
// Filled for two layers, as many as the textures of "Embers", its one user.
constexpr PlanetLayers kSmouldering{{{20, 1, 80, 0.4f, 1}, {32, -1, 140, 0.3f, 1}, {}, {}}};

constexpr Color kPaleGold{1, 1, 0.89f};

// clang-format off
constexpr PlanetPresetValues kPresets[] = {
    {"Aurora",     4, {kWisps, kWisps, kWisps, kWisps},             kDriftingLayers, 1,     true,  0.15f,  16, {0.392f, 0.992f, 0.808f}, 1},
    {"Starstream", 4, {kStreaks, kStars, kStars, kStars},           kRushing,        1,     false, 0.05f,  16, kPaleGold,                2},
    {"Current",    4, {kRipples, kRipples, kRipples, kRipples},     kDriftingLayers, 1,     true,  0.05f,  16, Color::kCyan,             1},
    {"Corridor",   1, {kPanels},                                    kWalls,          0.7f,  true,  0.1f,   4,  Color::kBlack,            6},
    {"Prism",      4, {kRedRays, kGoldRays, kGreenRays, kBlueRays}, kRushing,        0.8f,  true,  0.05f,  16, Color::kCyan,             1},
    {"Mineshaft",  1, {kBeams},                                     kWalls,          0.05f, false, 0.1f,   4,  {0.133f, 0.086f, 0.086f}, 4},
    {"Burrow",     1, {kPebbles},                                   kWalls,          0.3f,  false, 0.1f,   32, Color::kBlack,            3},
    {"Clouds",     3, {kWisps, kPuffs, kMist},                      kDriftingLayers, 0.5f,  false, 0.1f,   32, Color::kWhite,            2},
    {"Frost",      4, {kWisps, kRipples, kRipples, kRipples},       kDriftingLayers, 1,     false, 0.05f,  16, {0.608f, 0.882f, 1},      1},
    {"Starlines",  1, {kStreaks},                                   kRushing,        1,     false, 0.05f,  32, Color::kWhite,            4},
    {"Chequers",   1, {kTiles},                                     kWalls,          1,     false, 0.05f,  4,  Color::kWhite,            4},
    {"Stardust",   4, {kStars, kStars, kStars, kStars},             kRushing,        1,     true,  0.075f, 32, kPaleGold,                1},
    {"Honeycomb",  2, {kCombs, kHoney},                             kWalls,          0.4f,  false, 0.075f, 6,  Color::kBlack,            3},
    {"Embers",     2, {kFlames, kCinders},                          kSmouldering,    10,    false, 0.075f, 32, Color::kBlack,            1, 0.25f, true},
};
// clang-format on

}  // namespace

// The result points into the static table, so it stays valid for the whole program and must not be
// freed. Callers have to expect null.
const PlanetPresetValues* FindPlanetPreset(PlanetPreset preset) {
  // Value 1 is the first row, "Aurora", and 14 the last, "Embers". Value 0 becomes -1 and gives
  // null, as does 15. The index is signed, and std::ssize keeps the comparison signed too.
  const int index = static_cast<int>(preset) - 1;
  return index >= 0 && index < std::ssize(kPresets) ? &kPresets[index] : nullptr;
}

}  // namespace pebblor
