#pragma once

#include <string>
#include <string_view>

#include "runlogic/framework/scene_change/scene_names.h"

namespace pebblor {

/// How the run scene starts its run.
enum class RunMode {
  None = 0,  ///< The scene starts its own script.
  Tutorial = 1,
  Resume = 2,
  AtPlaceA = 3,
  AtPlaceB = 4,
  NewRun = 5,
  AtPlace = 6,  ///< The menu's new game.
};

/// Where a scene change leads, and what the next scene needs to know.
struct SceneTransitionRequest {
  std::string sceneName;
  /// The next run is the tutorial.
  bool flag = false;
  RunMode runMode = RunMode::None;
  /// The points to spend in the perk shop.
  int value2 = 0;
  /// The loading overlay plays its title animation before it lets the scene in.
  bool showTips = false;
  /// The story scene plays the ending instead of the opening.
  bool transitionFlag = false;
};

/// Holds the request that the loading scene acts on. It stays readable in the scene that it led to.
class SceneTransition {
 public:
  static const SceneTransitionRequest& Pending();
  static void SetRequest(const SceneTransitionRequest& request);
  /// Sets the request and loads the loading scene.
  static void Go(const SceneTransitionRequest& request);
};

}  // namespace pebblor
