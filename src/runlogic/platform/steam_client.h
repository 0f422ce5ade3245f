#pragma once

#include <cstdint>
#include <string>

namespace pebblor {

/// The calls that the game makes into the Steam client library, which is bound by name at first use. All but Start
/// need a started client (see SteamBootstrap::IsInitialized).
class SteamClient {
 public:
  using WarningHook = void (*)(int severity, const char* text);

  /// Binds another library than the usual one from the next use on, until the engine's reset.
  static void UseLibrary(std::string name);
  static bool IsInstalled();
  /// Whether the installed library is of the version that is expected.
  static bool SelfTest();

  static bool Start();
  static void Shutdown();
  static void RunCallbacks();
  static void SetWarningHook(WarningHook hook);
  static std::uint64_t UserId();

  static int AchievementCount();
  static std::string AchievementName(int index);
  static bool IsAchievementUnlocked(const std::string& name);
  static bool SetAchievement(const std::string& name);
  static bool ResetAllStats(bool achievementsToo);
  static bool StoreStats();
  static void OpenOverlayPage(const std::string& url);
};

}  // namespace pebblor
