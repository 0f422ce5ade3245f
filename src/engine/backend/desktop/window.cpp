/*
 * Opens the window with its OpenGL context, and keeps it in step with what the game asks of Screen
 * and Cursor. Synchronize carries settings both ways: it applies requested modes, vertical sync
 * and the cursor, and reports the window's size back. The picture may differ in size from the
 * window, so PictureRect fits one into the other and ToScreenPoint takes mouse positions back
 * through the same fit. SDL gives positions and window sizes in points but drawing sizes in
 * pixels, and the two differ on dense displays.
 */
#include "engine/backend/desktop/window.h"

#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/graphics/texture.h"

namespace pebblor {
namespace {

constexpr Resolution kFirstSize{1280, 720};
constexpr Resolution kSmallestSize{640, 360};
/// Offered beside the desktop's own size. The display never changes its mode; the picture is scaled to it.
constexpr Resolution kCommonSizes[] = {{1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}, {3840, 2160}};

// SDL keeps only its latest error, so this has to come straight after the call that failed.
[[noreturn]] void Fail(std::string_view what) { throw Error(fmt::format("{} ({})", what, SDL_GetError())); }

SDL_Cursor* CreateCursor(const Texture& image, Vec2 hotSpot) {
  if (image.Format() != TextureFormat::Rgba) return nullptr;
  // The surface borrows the texture's bytes without changing them, and is needed only while the
  // cursor is being made.
  void* pixels = const_cast<std::uint8_t*>(image.Bytes().data());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.Width(), image.Height(), 32,
                                                            image.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Cursor* cursor = SDL_CreateColorCursor(surface, RoundToInt(hotSpot.x), RoundToInt(hotSpot.y));
  SDL_FreeSurface(surface);
  return cursor;
}

}  // namespace

Window::Video::Video() {
  // SDL reads this hint while it starts up, so it must be set first.
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
  // Without a display, SDL quietly falls back on a driver whose windows nobody sees.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_getenv("SDL_VIDEODRIVER")) {
    // A constructor that throws gets no destructor call, so the subsystem is closed by hand.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw Error("there is no display to open a window on");
  }
}

Window::Window(const std::string& title, std::optional<Resolution> fixedSize) : fixedSize(fixedSize) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  // The window only receives the finished picture, so it needs no depth of its own.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const Resolution size = fixedSize.value_or(kFirstSize);
  Screen::ReportSizeFixed(fixedSize.has_value());
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (fixedSize ? 0 : SDL_WINDOW_RESIZABLE);
  window.reset(
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags));
  if (!window) Fail("an OpenGL window could not be opened");
  context.reset(SDL_GL_CreateContext(window.get()));
  if (!context) Fail("OpenGL 3.3 is not available");
  if (!fixedSize) SDL_SetWindowMinimumSize(window.get(), kSmallestSize.width, kSmallestSize.height);
  ReportResolutions();
  Synchronize();
}

void Window::Synchronize() {
  // Taken even when the size is fixed, so that a request is used up and does not wait for ever.
  const std::optional<DisplayMode> request = Screen::TakeRequest();
  if (fixedSize) {
    Screen::ReportSize(fixedSize->width, fixedSize->height);
  } else if (request) {
    // The size that results is reported by the next call. In full screen it is not reported at
    // all, so the game keeps the size it chose and the picture is scaled.
    ApplyMode(*request);
  } else if (!Screen::IsFullScreen()) {
    Screen::ReportSize(RoundToInt(SizeInPixels().x), RoundToInt(SizeInPixels().y));
  }
  if (vSync != Screen::VSync()) {
    vSync = Screen::VSync();
    SDL_GL_SetSwapInterval(*vSync ? 1 : 0);
  }
  ApplyCursor();
}

Rect Window::PictureRect() const {
  const Vec2 room = SizeInPixels();
  const Vec2 scale = room / Screen::Size();
  // The smaller scale keeps the shape and leaves bars. A 1280 by 720 screen in a window of 1920 by
  // 1200 is scaled by 1.5 to 1920 by 1080, with its corner at (0, 60).
  const Vec2 size = glm::round(Screen::Size() * std::min(scale.x, scale.y));
  const Vec2 corner = glm::floor((room - size) / 2.0f);
  return Rect::FromMinMax(corner, corner + size);
}

Vec2 Window::ToScreenPoint(int x, int y) const {
  // Aims at the middle of the point. On a display with two pixels to a point and a 2560 by 1440
  // picture filling the window, (0, 0) becomes (1, 1439), as the screen counts y upwards.
  // Positions over the bars fall outside the screen's range.
  const Vec2 part = (Vec2(x, y) + 0.5f) / SizeInPoints();
  const Rect picture = PictureRect();
  return (Vec2(part.x, 1 - part.y) * SizeInPixels() - picture.Min()) / picture.Size() * Screen::Size();
}

void Window::ReportResolutions() const {
  if (fixedSize) return Screen::ReportResolutions({*fixedSize});
  const int display = SDL_GetWindowDisplayIndex(window.get());
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(display, &desktop) != 0) return;
  List<Resolution> resolutions{{desktop.w, desktop.h, desktop.refresh_rate}};
  // The game keeps only the first size of each width and of each height, so no other may share one with the desktop.
  for (const Resolution& size : kCommonSizes) {
    // On a desktop of 1920 by 1200, 1600 by 900 is offered, but 1920 by 1080 is not, as it shares
    // the width.
    if (size.width < desktop.w && size.height < desktop.h)
      resolutions.Add({size.width, size.height, desktop.refresh_rate});
  }
  resolutions.SortBy([](const Resolution& size) { return size.width; });
  Screen::ReportResolutions(resolutions);
}

void Window::ApplyMode(const DisplayMode& mode) {
  const bool wasFullScreen = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
  // The window already covers the display, and only the picture's size changes.
  if (mode.fullScreen && wasFullScreen) return;
  SDL_Rect display{};
  SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window.get()), 0), &display);
  const Vec2Int room(display.w, display.h);
  // A bare X server has no window manager to enlarge a full-screen window, so it is given its size first.
  const Vec2Int size =
      mode.fullScreen ? room : Vec2Int(glm::round(Vec2(mode.width, mode.height) * SizeInPoints() / SizeInPixels()));
  // A window larger than the display starts at its corner instead of beyond it.
  const Vec2Int margin = glm::max((room - size) / 2, 0);
  // Full screen has to end first, or the new size and place would not take hold.
  SDL_SetWindowFullscreen(window.get(), 0);
  SDL_SetWindowSize(window.get(), size.x, size.y);
  SDL_SetWindowPosition(window.get(), display.x + margin.x, display.y + margin.y);
  if (mode.fullScreen) SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::ApplyCursor() {
  SDL_ShowCursor(Cursor::IsVisible() ? SDL_ENABLE : SDL_DISABLE);
  if (cursorLocked != Cursor::IsLocked()) {
    cursorLocked = Cursor::IsLocked();
    SDL_SetRelativeMouseMode(cursorLocked ? SDL_TRUE : SDL_FALSE);
  }
  const Ref<Texture> image = Cursor::Image();
  // The image is compared by identity, so a cursor is built only when another texture is chosen.
  if (cursorImage.Identity() == image.Identity()) return;
  cursorImage = image;
  cursor.reset(image ? CreateCursor(*image, Cursor::HotSpot()) : nullptr);
  // The system's cursor serves when there is no image or none could be made from it.
  SDL_SetCursor(cursor ? cursor.get() : SDL_GetDefaultCursor());
}

Vec2 Window::SizeInPixels() const {
  Vec2Int size;
  SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
  // Never zero, since ApplyMode divides by it.
  return glm::max(size, 1);
}

Vec2 Window::SizeInPoints() const {
  Vec2Int size;
  SDL_GetWindowSize(window.get(), &size.x, &size.y);
  // ToScreenPoint divides by this, so it too is at least 1.
  return glm::max(size, 1);
}

}  // namespace pebblor
