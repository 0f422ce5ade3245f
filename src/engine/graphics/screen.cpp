/*
 * Holds the display and pointer settings in two shared states that the game and the backend reach
 * through static methods. A requested size shows in Width and Height at once, while a flag marks
 * that the window has yet to follow. TakeRequest hands that request over and clears the flag.
 */
#include "engine/graphics/screen.h"

#include <utility>

#include "engine/core/reset.h"
#include "engine/graphics/texture.h"

namespace pebblor {
namespace {

struct ScreenState {
  DisplayMode mode{1920, 1080, false};
  bool modeRequested = false;
  bool vSync = true;
  bool sizeFixed = false;
  List<Resolution> resolutions{{1280, 720}, {1600, 900}, {1920, 1080}};
};

struct CursorState {
  bool visible = true;
  bool locked = false;
  Ref<Texture> image;
  Vec2 hotSpot{0, 0};
};

Resettable<ScreenState> screen;
Resettable<CursorState> cursor;

}  // namespace

int Screen::Width() { return screen->mode.width; }

int Screen::Height() { return screen->mode.height; }

Vec2 Screen::Size() { return {Width(), Height()}; }

List<Resolution> Screen::Resolutions() { return screen->resolutions; }

// The refresh rate is that of the last listed resolution, whatever the current size, so the list
// must not be empty.
Resolution Screen::CurrentResolution() { return {Width(), Height(), screen->resolutions.Last().refreshRate}; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
  ReportSize(width, height);
  SetFullScreen(fullScreen);
}

bool Screen::IsFullScreen() { return screen->mode.fullScreen; }

void Screen::SetFullScreen(bool fullScreen) {
  screen->mode.fullScreen = fullScreen;
  screen->modeRequested = true;
}

bool Screen::VSync() { return screen->vSync; }

void Screen::SetVSync(bool on) { screen->vSync = on; }

std::optional<DisplayMode> Screen::TakeRequest() {
  // Several changes between two calls merge into one request that carries the latest mode.
  if (!std::exchange(screen->modeRequested, false)) return std::nullopt;
  return screen->mode;
}

// Raises no request, so a size that the window reports is not sent back to it. Sizes below 1
// become 1, which keeps divisions by them defined.
void Screen::ReportSize(int width, int height) {
  screen->mode.width = std::max(width, 1);
  screen->mode.height = std::max(height, 1);
}

void Screen::ReportResolutions(List<Resolution> resolutions) {
  // An empty report leaves the old list in place, as CurrentResolution reads its last entry.
  if (!resolutions.IsEmpty()) screen->resolutions = std::move(resolutions);
}

void Screen::ReportSizeFixed(bool fixed) { screen->sizeFixed = fixed; }

bool Screen::IsSizeFixed() { return screen->sizeFixed; }

bool Cursor::IsVisible() { return cursor->visible; }

void Cursor::SetVisible(bool visible) { cursor->visible = visible; }

bool Cursor::IsLocked() { return cursor->locked; }

void Cursor::SetLocked(bool locked) { cursor->locked = locked; }

void Cursor::SetImage(Ref<Texture> image, Vec2 hotSpot) {
  cursor->image = image;
  cursor->hotSpot = hotSpot;
}

Ref<Texture> Cursor::Image() { return cursor->image; }

Vec2 Cursor::HotSpot() { return cursor->hotSpot; }

}  // namespace pebblor
