#pragma once

#include <string_view>

namespace pebblor {

/// The kinds of item that a cell holds. Effects, goal patterns and some statuses are told apart by the same kinds.
enum class StatusKind {
  None = 0,  ///< No kind. An effect queued with it draws a common kind; in a goal pattern it matches any cell.
  Ember = 1,
  Dew = 2,
  Moss = 3,
  Spark = 4,  ///< The wild item.
  Tar = 5,    ///< Seals the die that stands on its cell.
  Ash = 6,    ///< Spent: it only takes up room.
};

/// The kinds that a random draw chooses from.
inline constexpr StatusKind kCommonKinds[] = {StatusKind::Ember, StatusKind::Dew, StatusKind::Moss};

/// The enumerator's name, as tables and parameter texts spell it.
constexpr std::string_view StatusKindName(StatusKind kind) {
  constexpr std::string_view kNames[] = {"None", "Ember", "Dew", "Moss", "Spark", "Tar", "Ash"};
  return kind >= StatusKind::None && kind <= StatusKind::Ash ? kNames[static_cast<int>(kind)] : kNames[0];
}

/// The kind of exactly this name, or `None`.
constexpr StatusKind ParseStatusKind(std::string_view name) {
  for (int value = 1; value <= static_cast<int>(StatusKind::Ash); ++value) {
    if (StatusKindName(static_cast<StatusKind>(value)) == name) return static_cast<StatusKind>(value);
  }
  return StatusKind::None;
}

}  // namespace pebblor
