/*
 * Computes a centred 16:9 viewport in fractions of the screen and applies it to the camera
 * whenever the screen size changes.
 */
#include "runlogic/presentation/camera/letterbox.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/game_object.h"

namespace pebblor {
namespace {

constexpr float kPictureAspect = 16.0f / 9.0f;

}  // namespace

Rect Letterbox::ViewportFor(Vec2 screenSize) {
  const float wideness = screenSize.x / screenSize.y / kPictureAspect;
  // A 1920 by 1200 screen has a wideness of 0.9 and gets {0, 0.05, 1, 0.9}; 2560 by 1080 gives
  // {0.125, 0, 0.75, 1}.
  if (wideness < 1) return {0, (1 - wideness) / 2, 1, wideness};
  const float width = 1 / wideness;
  return {(1 - width) / 2, 0, width, 1};
}

void Letterbox::Apply() {
  if (Screen::Width() == lastScreenWidth && Screen::Height() == lastScreenHeight) return;
  GetGameObject()->GetComponent<Camera>()->rect = ViewportFor(Screen::Size());
  lastScreenWidth = Screen::Width();
  lastScreenHeight = Screen::Height();
}

}  // namespace pebblor
