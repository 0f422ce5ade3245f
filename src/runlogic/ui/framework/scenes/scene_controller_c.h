#pragma once

#include "runlogic/framework/singleton.h"

namespace pebblor {

/// Runs the place scene of the tutorial's destination.
class SceneControllerC : public Singleton<SceneControllerC> {
 public:
  void Setup() {}            // UNBUILT
  void OpenPathTrack() {}    // UNBUILT
  void ReturnPathTrack() {}  // UNBUILT
};

}  // namespace pebblor
