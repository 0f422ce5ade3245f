/*
 * Forwards each call to a C entry point of the SDK, looked up by name through one shared
 * OptionalLibrary. That library and the initialized flag live in a Resettable, so the engine's
 * reset restores both.
 */
#include "runlogic/platform/playtest_sdk_bridge.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/reset.h"
#include "runlogic/platform/optional_library.h"

namespace pebblor {
namespace {

/// By the SDK's log type.
constexpr LogLevel kLogLevels[] = {LogLevel::Info, LogLevel::Warning, LogLevel::Error};

struct Sdk {
  OptionalLibrary library{"GRoundSDK"};
  bool initialized = false;
};

Resettable<Sdk> sdk;

/// The SDK keeps the text that it returns.
std::string ReadText(const char* symbol) {
  const char* text = sdk->library.Call<const char*>(symbol);
  // A null answer becomes an empty string, because a std::string must not be built from a null
  // pointer.
  return text ? text : "";
}

}  // namespace

// The new object starts with no entry points looked up, so none of the former library's are
// reused. The initialized flag is left alone.
void PlaytestSdkBridge::UseLibrary(std::string name) { sdk->library = OptionalLibrary(std::move(name)); }

bool PlaytestSdkBridge::IsInstalled() { return sdk->library.IsInstalled(); }

void PlaytestSdkBridge::Initialize() {
  sdk->library.Call<void>("gInitialize");
  sdk->library.Call<void>("gRegisterForLogs", &OnSdkLog);
  // Set last, so that a missing entry point, which throws above, leaves the flag false.
  sdk->initialized = true;
}

bool PlaytestSdkBridge::IsInitialized() { return sdk->initialized; }

std::string PlaytestSdkBridge::GetUserUuid() { return ReadText("gAuthGetUserUuid"); }

std::string PlaytestSdkBridge::GetGameId() { return ReadText("gAuthGetGameId"); }

int PlaytestSdkBridge::AnalyticsInit(const std::string& gameId, const std::string& userId) {
  return sdk->library.Call<int>("gAnalyticsInit", gameId.c_str(), userId.c_str());
}

int PlaytestSdkBridge::AnalyticsGameEnter(const std::string& gameId, const std::string& userId) {
  return sdk->library.Call<int>("gAnalyticsGameEnter", gameId.c_str(), userId.c_str());
}

int PlaytestSdkBridge::AnalyticsGameExit(const std::string& gameId, const std::string& userId) {
  return sdk->library.Call<int>("gAnalyticsGameExit", gameId.c_str(), userId.c_str());
}

int PlaytestSdkBridge::AnalyticsSpecial(const std::string& gameId, const std::string& userId,
                                        const std::string& event) {
  return sdk->library.Call<int>("gAnalyticsSpecial", gameId.c_str(), userId.c_str(), event.c_str());
}

void PlaytestSdkBridge::OnSdkLog(int type, const char* text) {
  // Type 1 is written as a warning, while -1 or 3 lies outside the table and is dropped, as is a
  // null text.
  if (text && type >= 0 && type < std::ssize(kLogLevels)) Log::Write(kLogLevels[type], text);
}

}  // namespace pebblor
