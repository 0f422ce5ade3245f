#pragma once

#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/input_listener.h"
#include "runlogic/framework/nav_direction.h"

namespace pebblor {

class MovableObject;
class ScreenNavigator;

/// The base of the parameters with which a screen is set up before it is shown.
class ScreenRequest : public Object {};

/// One page of a ScreenNavigator: a HUD screen, a compendium tab or an options page.
class UiScreen : public CachedBehaviour {
 public:
  virtual Ref<Transform> FocusTarget() const;
  virtual Ref<ScreenNavigator> Navigator() const;
  virtual void SetNavigator(Ref<ScreenNavigator> owner);
  /// Switches the screen's own interaction on or off.
  virtual void SetShownState(bool shown) { shownState = shown; }

  /// Takes the parameters for the next showing.
  virtual void Setup(Ref<ScreenRequest> /*request*/) {}
  /// Takes the place of Setup when the HUD shows the screen without a request.
  virtual void Prepare() {}
  /// The last step of showing the screen.
  virtual void OnShown() {}
  /// The screen stops being current. An outgoing HUD screen gets this twice.
  virtual void Hide() {}
  /// The HUD has switched away from the screen.
  virtual void Deactivate() {}
  /// One of the HUD's edge arrows was clicked.
  virtual void OnArrow(NavDirection /*direction*/) {}
  virtual bool BlocksInput() const { return false; }
  virtual bool OnInput(InputActionId /*id*/, Vec2 /*value*/, bool /*pressed*/, float /*amount*/) { return false; }
  /// Whether the cursor waits a moment before it glides here. Only the character dialogue screen wants that.
  virtual bool DelaysCursor() const { return false; }

  /// Sends the cursor to the focus target, if there is one, and then calls OnShown.
  void Open(Ref<MovableObject> cursorMover);
  void Close() { Hide(); }

  /// Where the navigator's cursor goes when the screen is shown.
  Ref<Transform> focusTarget;
  bool shownState = false;

 private:
  WeakRef<ScreenNavigator> navigator;
};

}  // namespace pebblor
