#pragma once

#include <string_view>

/// The ability keys of the faces that other faces turn into, or point to.
namespace pebblor::face_keys {

inline constexpr std::string_view kBlank = "Inert";
inline constexpr std::string_view kRandomItem = "ThrowRandomKindOwn";
inline constexpr std::string_view kEmberSeason = "CycleStepKind1";
inline constexpr std::string_view kDewSeason = "CycleStepKind2";
inline constexpr std::string_view kMossSeason = "CycleStepKind3";
inline constexpr std::string_view kEmberBeat = "ForcedCycleKind1";
inline constexpr std::string_view kDewBeat = "ForcedCycleKind2";
inline constexpr std::string_view kMossBeat = "ForcedCycleKind3";
inline constexpr std::string_view kSeedling = "FirstThrowKind3Promote";
inline constexpr std::string_view kSapling = "Kinds31Promote";
inline constexpr std::string_view kHarvest = "LastGroupThrowKinds123";
inline constexpr std::string_view kPeckish = "SpendThreeRewriteFace";
inline constexpr std::string_view kRavenous = "SpendToTransform";
inline constexpr std::string_view kSated = "TransformAndScatter";
inline constexpr std::string_view kCrackedShell = "TransformByItemKind";
inline constexpr std::string_view kThinShell = "TransformWhenKind2Present";
/// What is left of a face that burns out, by the die's level.
inline constexpr std::string_view kBurntOut[] = {"ThrowKind3OwnWhenUpgraded", "ThrowKind3OwnWhenUpgradedV2",
                                                 "ThrowKind3OwnWhenUpgradedV3"};

}  // namespace pebblor::face_keys

/// The faces that abilities know by their row's id.
namespace pebblor::face_ids {

inline constexpr std::string_view kBud = "plain-ember-bud";
inline constexpr std::string_view kLightPack = "throw-random-kind-volley-face-change";
inline constexpr std::string_view kLastCrumb = "volley-face-change";
inline constexpr std::string_view kEmptyPack = "inert-v2";
inline constexpr std::string_view kSweep = "clear-items-swap-faces";
inline constexpr std::string_view kGiveBack = "add-die-kind123-kinds";

}  // namespace pebblor::face_ids

namespace pebblor::ability_keys {

/// The consumables of the six recipe faces.
inline constexpr std::string_view kRecipes[] = {"Nudge", "MossFlask", "Solvent", "Recall", "DewFlask", "EmberFlask"};

}  // namespace pebblor::ability_keys
