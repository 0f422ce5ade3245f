#pragma once

#include <string_view>

namespace pebblor {

/// The sections of a destination's reference book. Their names are part of the book's table keys.
enum class CodexCategory {
  None = 0,
  Place = 1,
  Goal = 2,
  Choice = 3,
  FirstChoice = 4,
  SecondChoice = 5,
  Path = 6,
  Briefing = 7,
  Foe = 8,
  Twists = 9,
  Extra = 10,
};

/// The run variable that tells which of the place's two options the run has taken: 1 the first, 2 the second.
namespace codex_keys {
inline constexpr std::string_view kChoiceVariable = "codexChoice";
/// The same for the battle's place.
inline constexpr std::string_view kBattleChoiceVariable = "battleCodexChoice";
inline constexpr std::string_view kHeaderKey = "Header";
/// The text of the twists' entry.
inline constexpr std::string_view kTwistEntryKey = "CodexTwistEntry";
inline constexpr std::string_view kSubtitleOpening = " (";
inline constexpr std::string_view kSubtitleClosing = ")";
}  // namespace codex_keys

}  // namespace pebblor
