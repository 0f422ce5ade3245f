/*
 * Switches screens in a fixed order: the old one is hidden, and OnScreenChanged runs when
 * currentScreen is already the new one but before that opens.
 */
#include "runlogic/framework/screen_navigator.h"

#include "runlogic/framework/movement/movable_object.h"

namespace pebblor {

void ScreenNavigator::Refresh() {
  PrepareRefresh();
  ShowHome();
}

void ScreenNavigator::Show(Ref<UiScreen> screen) {
  if (currentScreen) currentScreen->Hide();
  currentScreen = screen;
  OnScreenChanged(screen);
  screen->Open(cursorMover);
}

void ScreenNavigator::MoveCursor(Ref<Transform> target, float duration) {
  if (cursorMover) cursorMover->GlideTo(target, duration);
}

}  // namespace pebblor
