#pragma once

#include <string>

namespace pebblor {

/// The bridge to the playtest service's SDK, which is bound by name at first use and names the tester.
class PlaytestSdkBridge {
 public:
  /// Binds another library than the usual one from the next use on, until the engine's reset.
  static void UseLibrary(std::string name);
  static bool IsInstalled();

  /// Starts the SDK and forwards its log. Throws when the library or an entry point is missing, as do the calls below.
  static void Initialize();
  static bool IsInitialized();
  static std::string GetUserUuid();
  static std::string GetGameId();
  static int AnalyticsInit(const std::string& gameId, const std::string& userId);
  static int AnalyticsGameEnter(const std::string& gameId, const std::string& userId);
  static int AnalyticsGameExit(const std::string& gameId, const std::string& userId);
  static int AnalyticsSpecial(const std::string& gameId, const std::string& userId, const std::string& event);

  /// The SDK may call this from any of its threads.
  static void OnSdkLog(int type, const char* text);
};

}  // namespace pebblor
