#pragma once

#include <utility>

#include "runlogic/framework/screen_navigator.h"

namespace pebblor {

/// The collection of all that the player has met. It outlives scene changes.
class CompendiumMenu final : public ScreenNavigator {
 public:
  void Awake() override { KeepAcrossScenes(GetGameObject()); }
  bool IsBlocking() const override { return true; }
  /// It has no pages yet, so it hands back at once.
  void ShowHome() override { Close(); }  // UNBUILT
  void OnClose() override { std::exchange(onClosed, nullptr)(); }

  /// The callback runs once, when the compendium closes.
  void SetOnClosed(Callback<void()> callback) { onClosed = callback; }

 private:
  Callback<void()> onClosed;
};

}  // namespace pebblor
