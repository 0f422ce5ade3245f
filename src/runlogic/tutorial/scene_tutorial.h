#pragma once

#include "runlogic/framework/singleton.h"

namespace pebblor {

/// Guides the player through a short run of its own scene.
class SceneTutorial : public Singleton<SceneTutorial> {
 public:
  void Abort() {}  // UNBUILT
};

}  // namespace pebblor
