#pragma once

#include "engine/core/list.h"
#include "runlogic/framework/ui_screen.h"

namespace pebblor {

/// Shows one UiScreen at a time and glides a shared cursor, which for the HUD is the camera, to it.
class ScreenNavigator : public CachedBehaviour {
 public:
  virtual Ref<UiScreen> CurrentScreen() const { return currentScreen; }
  virtual bool IsBlocking() const = 0;

  /// Opens the navigator on its home screen.
  virtual void Refresh();
  virtual void PrepareRefresh() {}
  /// Forgets what the last run left behind.
  virtual void ResetState() {}
  virtual void ShowHome() = 0;
  virtual void OnScreenChanged(Ref<UiScreen> /*screen*/) {}
  virtual void SetAllowedDirections(const List<NavDirection>& /*directions*/) {}
  virtual void OnClose() {}

  /// Hides the current screen, even if it is the same one, and shows the given one.
  void Show(Ref<UiScreen> screen);
  void MoveCursor(Ref<Transform> target, float duration);
  void Close() { OnClose(); }

  Ref<MovableObject> cursorMover;

 protected:
  Ref<UiScreen> currentScreen;
};

}  // namespace pebblor
