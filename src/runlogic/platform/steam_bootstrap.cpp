/*
 * Keeps one component that owns the Steam API's lifetime. Awake claims the shared instance and
 * starts the API, OnEnable installs the warning hook, and OnDestroy shuts the API down. Without a
 * successful start, `initialized` stays false and the other steps are skipped.
 */
#include "runlogic/platform/steam_bootstrap.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/reset.h"
#include "runlogic/platform/steam_client.h"

namespace pebblor {
namespace {

constexpr char kObjectName[] = "Steam";

WeakRef<SteamBootstrap> currentInstance;
bool everInitialized = false;

const OnReset resetBootstrap(SteamBootstrap::ResetStatics);

}  // namespace

Ref<SteamBootstrap> SteamBootstrap::Instance() {
  return currentInstance ? currentInstance.Lock() : GameObject::Create(kObjectName)->AddComponent<SteamBootstrap>();
}

// Asking creates the object if there is none, and so may start the API.
bool SteamBootstrap::IsInitialized() { return Instance()->initialized; }

void SteamBootstrap::ResetStatics() {
  everInitialized = false;
  currentInstance = nullptr;
}

void SteamBootstrap::OnSteamWarning(int /*severity*/, const char* text) {
  Log::Write(LogLevel::Warning, text ? text : "");
}

void SteamBootstrap::Awake() {
  // A second component removes itself before it touches the API. Its OnDestroy then sees that it
  // is not the current instance and leaves the running API alone.
  if (currentInstance) return Destroy(GetGameObject());
  currentInstance = this;
  if (everInitialized) throw Error("The Steam API may be started only once per process");
  KeepAcrossScenes(GetGameObject());
  // A machine without the client library is not a fault of the game, so it is only noted; a library that fails to
  // start is.
  if (!SteamClient::IsInstalled()) return Log::Debug("The Steam client library is not installed");

  if (!SteamClient::SelfTest()) Log::Error("The Steam client library is not of the expected version");
  initialized = SteamClient::Start();
  // Only a successful start counts, so a later instance may try again after a failed one.
  everInitialized = initialized;
  if (!initialized) Log::Error("The Steam API did not start; the game goes on without it");
}

void SteamBootstrap::OnEnable() {
  if (!currentInstance) currentInstance = this;
  // The flag keeps the hook from being installed again each time the component is re-enabled.
  if (!initialized || warningHookInstalled) return;
  warningHookInstalled = true;
  SteamClient::SetWarningHook(OnSteamWarning);
}

void SteamBootstrap::Update() {
  if (initialized) SteamClient::RunCallbacks();
}

void SteamBootstrap::OnDestroy() {
  if (currentInstance != this) return;
  currentInstance = nullptr;
  if (initialized) SteamClient::Shutdown();
}

}  // namespace pebblor
