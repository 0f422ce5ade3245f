#pragma once

#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/nav_direction.h"
#include "runlogic/framework/ui_screen.h"

namespace pebblor {

class HudNavigator;

/// The base of the run's screens, with the ways out that they share.
class HudScreen : public UiScreen {
 public:
  /// Called once, when the screen has its navigator.
  virtual void Init() {}
  /// A screen that this one opened has done its work, and is about to show this one again.
  virtual void MarkReturning() {}
  /// The left arrow leads to the home screen.
  void OnArrow(NavDirection direction) override;
  /// Whether the arrow at the right edge leads back to a screen that this one stands over.
  virtual bool LeadsBack() const { return false; }

 protected:
  /// Null where another navigator shows the screen.
  Ref<HudNavigator> Hud() const;
  /// Shows the home screen if the event is one of the three that mean "back". Returns whether it is.
  bool GoHomeOnBack(InputActionId id, bool pressed);
  /// Whether the player may use an edge arrow now.
  static bool AllowsArrow(NavDirection direction);
};

}  // namespace pebblor
