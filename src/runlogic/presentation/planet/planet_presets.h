#pragma once

#include <array>
#include <string_view>

#include "engine/core/color.h"

namespace pebblor {

inline constexpr int kPlanetLayers = 4;

/// The built-in looks of the tunnel that leads from planet to planet.
enum class PlanetPreset {
  Custom = 0,
  Aurora,
  Starstream,
  Current,
  Corridor,
  Prism,
  Mineshaft,
  Burrow,
  Clouds,
  Frost,
  Starlines,
  Chequers,
  Stardust,
  Honeycomb,
  Embers,
};

/// The pictures of the tunnel's layers: resources under kPath.
namespace planet_textures {
inline constexpr std::string_view kPath = "Planet/";
/// Also the picture of a layer that has none.
inline constexpr std::string_view kWisps = "Wisps";
inline constexpr std::string_view kStreaks = "Streaks";
inline constexpr std::string_view kStars = "Stars";
inline constexpr std::string_view kRipples = "Ripples";
inline constexpr std::string_view kPanels = "Panels";
inline constexpr std::string_view kRedRays = "RedRays";
inline constexpr std::string_view kGoldRays = "GoldRays";
inline constexpr std::string_view kGreenRays = "GreenRays";
inline constexpr std::string_view kBlueRays = "BlueRays";
inline constexpr std::string_view kBeams = "Beams";
inline constexpr std::string_view kPebbles = "Pebbles";
inline constexpr std::string_view kPuffs = "Puffs";
inline constexpr std::string_view kMist = "Mist";
inline constexpr std::string_view kTiles = "Tiles";
inline constexpr std::string_view kCombs = "Combs";
inline constexpr std::string_view kHoney = "Honey";
inline constexpr std::string_view kFlames = "Flames";
inline constexpr std::string_view kCinders = "Cinders";
}  // namespace planet_textures

/// How one layer's picture lies on the tunnel and moves along it.
struct PlanetLayer {
  float speedX = 0;
  float speedY = 0;
  float scale = 100;
  float sharpness = 0.5f;
  float weight = 1;
};

using PlanetLayers = std::array<PlanetLayer, kPlanetLayers>;

/// The layers of a new renderer, and of the presets that are made of drifting veils.
inline constexpr PlanetLayers kDriftingLayers{{{9, 0.6f, 100, 0.5f, 0.5f},
                                               {14, -0.9f, 70, 0.55f, 0.4f},
                                               {21, 1.3f, 45, 0.6f, 0.3f},
                                               {30, -0.4f, 130, 0.6f, 0.25f}}};

/// What a preset sets.
struct PlanetPresetValues {
  std::string_view name;
  int layerCount;
  std::array<std::string_view, kPlanetLayers> textures;
  PlanetLayers layers;
  float depth;
  bool wobble;
  float wobbleAmount;
  int segments;
  Color farColor;
  int repeatsAround;
  float globalSpeed = 1;
  bool multiplyLayers = false;
};

/// None for the custom preset or an unknown number.
const PlanetPresetValues* FindPlanetPreset(PlanetPreset preset);

}  // namespace pebblor
