/*
 * Shows a screen by sending the cursor off before OnShown runs; a screen without a focus target
 * leaves the cursor where it is. The navigator is held weakly, so a screen does not keep its owner
 * alive.
 */
#include "runlogic/framework/ui_screen.h"

#include "runlogic/framework/movement/movable_object.h"
#include "runlogic/framework/screen_navigator.h"

namespace pebblor {
namespace {

constexpr float kCursorGlideSeconds = 0.15f;
constexpr float kCursorDelaySeconds = 0.3f;

}  // namespace

Ref<Transform> UiScreen::FocusTarget() const { return focusTarget; }

Ref<ScreenNavigator> UiScreen::Navigator() const { return navigator.Lock(); }

void UiScreen::SetNavigator(Ref<ScreenNavigator> owner) { navigator = owner; }

void UiScreen::Open(Ref<MovableObject> cursorMover) {
  if (const auto target = FocusTarget()) {
    cursorMover->GlideTo(target, kCursorGlideSeconds, DelaysCursor() ? kCursorDelaySeconds : 0);
  }
  OnShown();
}

}  // namespace pebblor
