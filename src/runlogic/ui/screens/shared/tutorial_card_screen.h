#pragma once

#include "runlogic/ui/framework/hud_screen.h"

namespace pebblor {

class HudScreen16Request final : public ScreenRequest {};

/// A quiet screen that shows only what the scene puts around it, such as the guide of the first run. The only way on
/// is back to the home screen.
class HudScreen16 final : public HudScreen {
 public:
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  int firstValue = 1;
  int secondValue = 1;
};

}  // namespace pebblor
