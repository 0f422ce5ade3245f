#pragma once

#include "runlogic/framework/screen_navigator.h"

namespace pebblor {

/// A navigator that is its scene's input listener, and leaves the input to its current screen.
class SceneNavigator : public ScreenNavigator, public IInputListener {
 public:
  bool IsBlocking() const override { return currentScreen && currentScreen->BlocksInput(); }
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override {
    return currentScreen && currentScreen->OnInput(id, value, pressed, amount);
  }
};

}  // namespace pebblor
