#pragma once

#include <string_view>

/// The names under which the game's scenes are registered and requested.
namespace pebblor::scene_names {

inline constexpr std::string_view kBoot = "boot";
/// Lies between any two other scenes.
inline constexpr std::string_view kLoading = "loading";
inline constexpr std::string_view kMainMenu = "menu";
/// The opening and the ending.
inline constexpr std::string_view kStory = "story";
inline constexpr std::string_view kRun = "run";
inline constexpr std::string_view kPerkShop = "perk-shop";
inline constexpr std::string_view kTutorialFight = "tutorial-fight";
inline constexpr std::string_view kSceneTutorial = "scene-tutorial";
inline constexpr std::string_view kRunSetup = "run-setup";

}  // namespace pebblor::scene_names
