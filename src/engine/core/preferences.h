#pragma once

#include <string>
#include <string_view>

namespace pebblor {

/// Small named values that last from one start to the next, in one file of the data folder. A value of another type
/// than the one asked for reads as the fallback.
class Preferences {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  /// Writes the file if anything has changed; the engine's reset does so too. A failure is logged.
  static void Save();
};

}  // namespace pebblor
