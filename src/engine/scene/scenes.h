#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/core/list.h"
#include "engine/scene/routine.h"

namespace pebblor {

/// A scene on its way in. Its progress stays at `kReadyProgress` until activation is allowed.
class SceneLoad final : public AsyncOperation {
 public:
  static constexpr float kReadyProgress = 0.9f;

  bool IsDone() const override { return progress >= 1; }
  float Progress() const override { return progress; }

  bool allowActivation = true;

 private:
  friend class Scenes;

  std::string scene;
  float progress = 0;
};

/// The scenes by name, each a function that builds its objects, and the change from one to another. A change happens
/// between frames: the old scene is taken down, then the new one is built and all of it wakes before any of it starts.
class Scenes {
 public:
  static void Register(std::string_view name, Callback<void()> build);
  static bool Has(std::string_view name);
  static List<std::string> Names();

  /// Empty until the first has been loaded.
  static const std::string& ActiveName();

  /// Changes scene at the end of this frame. An unknown name is an error.
  static void Load(std::string_view name);
  /// Changes scene in a later frame, once the load allows it. A newer request replaces an older one.
  static Ref<SceneLoad> LoadAsync(std::string_view name);

  /// Raised with its name when a scene has woken, before it starts.
  static Event<void(std::string)>& Loaded();

  /// For the frame loop, and for a program's first scene: makes the change that is due.
  static void ApplyPendingChange();
};

}  // namespace pebblor
