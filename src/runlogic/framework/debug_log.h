#pragma once

#include <string_view>

namespace pebblor {

/// The game's log lines, with a switch at each call for those that are only wanted while hunting a fault.
class DebugLog {
 public:
  static void Log(std::string_view message, bool enabled = true);
  static void LogWarning(std::string_view message, bool enabled = true);
  static void LogError(std::string_view message);
};

}  // namespace pebblor
