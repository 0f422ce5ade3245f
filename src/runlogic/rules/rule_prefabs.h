#pragma once

#include <string_view>

/// The prefabs that rules and effects ask the asset library for, each with its lookup.
namespace pebblor::rule_prefabs {

/// The markers of stages: `GetPrefabB`.
inline constexpr std::string_view kBonusMarker = "BonusMarker";
inline constexpr std::string_view kKindSwapMarker = "KindSwapMarker";
inline constexpr std::string_view kTargetMarker = "TargetMarker";
inline constexpr std::string_view kDangerMarker = "DangerMarker";
inline constexpr std::string_view kSafeMarker = "SafeMarker";
/// Shows where the second row's Sparks come from: `GetPrefabC`.
inline constexpr std::string_view kSparkShower = "SparkShower";

/// Worn by a die that may enter the barred zone: `GetEffectPrefab`.
inline constexpr std::string_view kZonePass = "ZonePass";

/// The hints of the first run: `GetPrefabD`.
inline constexpr std::string_view kDieHint = "DieHint";
inline constexpr std::string_view kCounterHint = "CounterHint";
inline constexpr std::string_view kEmberBurst = "EmberBurst";
inline constexpr std::string_view kDewBurst = "DewBurst";
inline constexpr std::string_view kMossBurst = "MossBurst";
inline constexpr std::string_view kCellLinks = "CellLinks";

}  // namespace pebblor::rule_prefabs
