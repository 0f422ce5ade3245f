#pragma once

#include <string_view>

/// The ids of the rows that earn an achievement.
namespace pebblor::achievement_keys {

inline constexpr std::string_view kRareEncounter = "rare-encounter";
/// Three challenges, and a goal that any challenge may have.
inline constexpr std::string_view kFirstFeat = "feat-1";
inline constexpr std::string_view kSecondFeat = "feat-2";
inline constexpr std::string_view kThirdFeat = "feat-3";
inline constexpr std::string_view kFeatGoal = "feat-goal";
/// Two character offer rules.
inline constexpr std::string_view kFirstStranger = "stranger-1";
inline constexpr std::string_view kSecondStranger = "stranger-2";
inline constexpr std::string_view kMilestone = "keepsake";
/// Challenges that earn theirs just by coming up.
inline constexpr std::string_view kRareSelections[] = {"rare-card-1", "rare-card-2", "rare-card-3", "rare-card-4",
                                                       "rare-card-5", "rare-card-6", "rare-card-7"};

}  // namespace pebblor::achievement_keys
