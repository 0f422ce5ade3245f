#pragma once

#include "engine/scene/component.h"

namespace pebblor {

/// Starts the Steam client's API once per process, runs its callbacks every frame and shuts it down at the end.
/// Without the client library the game runs as usual.
class SteamBootstrap final : public Component {
 public:
  /// Makes the object, which starts the API, if there is none.
  static Ref<SteamBootstrap> Instance();
  static bool IsInitialized();
  static void ResetStatics();
  static void OnSteamWarning(int severity, const char* text);

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool initialized = false;
  bool warningHookInstalled = false;
};

}  // namespace pebblor
