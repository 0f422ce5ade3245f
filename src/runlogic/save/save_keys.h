#pragma once

#include <string_view>

/// The table rows for which a save has rules of its own.
namespace pebblor::save_keys {

/// The companion: unlocked from the start whatever its tier, and left out of the rankings.
inline constexpr std::string_view kCompanionDie = "DieKind002";
/// The dice whose names contain this are locked again at every load.
inline constexpr std::string_view kRelockedDieFamily = "DieKind007";
/// Unlocked once the tip about characters has been shown.
inline constexpr std::string_view kTipRewardDie = "DieKind047";
/// Locked again at every load, and left out of the rankings.
inline constexpr std::string_view kRelockedDie = "DieKind081";
inline constexpr std::string_view kUnrankedDie = "DieKind132";
/// Counts as seen once the tutorial is completed.
inline constexpr std::string_view kTutorialDie = "DieKind136";

/// The relic that counts as seen once the first tip has been shown.
inline constexpr std::string_view kFirstTipRelic = "EncounterDoubleEffect";
/// The id of the character offer rule that switches tips on.
inline constexpr std::string_view kTipsIntroductionRule = "first-visit";
/// The profile value that lasts only as long as the tip about relics is pending.
inline constexpr std::string_view kRelicTipProfileKey = "relicTipStep";

}  // namespace pebblor::save_keys
