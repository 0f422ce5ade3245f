/*
 * Turns each method into one or two calls of the Steam library's flat C functions, bound by name
 * through a shared OptionalLibrary. Start comes first; then RunCallbacks is meant for every frame,
 * and Shutdown for the end. Calls on an interface go through CallOn, which fetches the interface
 * pointer first. A missing library or entry point makes a call throw.
 */
#include "runlogic/platform/steam_client.h"

#include <algorithm>
#include <utility>

#include "engine/core/reset.h"
#include "runlogic/platform/optional_library.h"

namespace pebblor {
namespace {

constexpr char kInit[] = "SteamAPI_Init";
constexpr char kShutdown[] = "SteamAPI_Shutdown";
constexpr char kGetPipe[] = "SteamAPI_GetHSteamPipe";
constexpr char kInitDispatch[] = "SteamAPI_ManualDispatch_Init";
constexpr char kRunFrame[] = "SteamAPI_ManualDispatch_RunFrame";
// These give the interfaces, one of which is the first argument of every further call.
constexpr char kClient[] = "SteamClient";
constexpr char kUser[] = "SteamAPI_SteamUser_v021";
constexpr char kUserStats[] = "SteamAPI_SteamUserStats_v012";
constexpr char kFriends[] = "SteamAPI_SteamFriends_v017";
constexpr int kDefaultOverlayMode = 0;

struct Binding {
  OptionalLibrary library{"steam_api64"};
};

Resettable<Binding> binding;

// The C signature is deduced from the arguments, so each must have exactly the type that the
// library's function takes. The interface pointer is fetched anew for each call and never stored.
template <class Result, class... Args>
Result CallOn(const char* interface, const char* symbol, Args... args) {
  return binding->library.Call<Result>(symbol, binding->library.Call<void*>(interface), args...);
}

}  // namespace

void SteamClient::UseLibrary(std::string name) { binding->library = OptionalLibrary(std::move(name)); }

bool SteamClient::IsInstalled() { return binding->library.IsInstalled(); }

// Checks the startup functions and the interface getters, whose names carry version numbers. The
// methods called on those interfaces are not checked. Without the library the answer is false.
bool SteamClient::SelfTest() {
  const auto needed = {kInit, kShutdown, kGetPipe, kInitDispatch, kRunFrame, kClient, kUser, kUserStats, kFriends};
  return std::all_of(needed.begin(), needed.end(), [](const char* symbol) { return binding->library.Has(symbol); });
}

bool SteamClient::Start() {
  if (!binding->library.Call<bool>(kInit)) return false;
  // Manual dispatch is set up only after a successful init, and RunCallbacks relies on it.
  binding->library.Call<void>(kInitDispatch);
  return true;
}

void SteamClient::Shutdown() { binding->library.Call<void>(kShutdown); }

void SteamClient::RunCallbacks() {
  binding->library.Call<void>(kRunFrame, binding->library.Call<std::int32_t>(kGetPipe));
}

void SteamClient::SetWarningHook(WarningHook hook) {
  CallOn<void>(kClient, "SteamAPI_ISteamClient_SetWarningMessageHook", hook);
}

std::uint64_t SteamClient::UserId() { return CallOn<std::uint64_t>(kUser, "SteamAPI_ISteamUser_GetSteamID"); }

int SteamClient::AchievementCount() {
  return static_cast<int>(CallOn<std::uint32_t>(kUserStats, "SteamAPI_ISteamUserStats_GetNumAchievements"));
}

// The cast is needed because CallOn builds the function type from the argument types. A null name
// comes back as an empty string.
std::string SteamClient::AchievementName(int index) {
  const char* name =
      CallOn<const char*>(kUserStats, "SteamAPI_ISteamUserStats_GetAchievementName", static_cast<std::uint32_t>(index));
  return name ? name : "";
}

bool SteamClient::IsAchievementUnlocked(const std::string& name) {
  // Starts as false, so that a call which does not fill it in reads as locked.
  bool achieved = false;
  CallOn<bool>(kUserStats, "SteamAPI_ISteamUserStats_GetAchievement", name.c_str(), &achieved);
  return achieved;
}

// Changes the achievement in the client only; StoreStats is what sends it to Steam's servers.
bool SteamClient::SetAchievement(const std::string& name) {
  return CallOn<bool>(kUserStats, "SteamAPI_ISteamUserStats_SetAchievement", name.c_str());
}

bool SteamClient::ResetAllStats(bool achievementsToo) {
  return CallOn<bool>(kUserStats, "SteamAPI_ISteamUserStats_ResetAllStats", achievementsToo);
}

bool SteamClient::StoreStats() { return CallOn<bool>(kUserStats, "SteamAPI_ISteamUserStats_StoreStats"); }

void SteamClient::OpenOverlayPage(const std::string& url) {
  CallOn<void>(kFriends, "SteamAPI_ISteamFriends_ActivateGameOverlayToWebPage", url.c_str(), kDefaultOverlayMode);
}

}  // namespace pebblor
