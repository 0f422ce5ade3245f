/*
 * Ties the window, the OpenGL renderer, the gamepads and the sound device together behind the
 * Backend interface. PollEvents drains SDL's queue and passes each event to Application, Input or
 * the gamepads, WaitForNextFrame paces the loop and measures it, and Draw renders a frame and
 * swaps it onto the window. In stills mode the same object opens no sound device, ignores
 * keyboard, mouse and gamepads, steps the clock by a fixed amount and leaves Draw empty; a picture
 * is then rendered on request by TakePicture.
 */
#include "engine/backend/desktop/desktop_backend.h"

#include <SDL_image.h>

#include <chrono>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/backend/desktop/gamepads.h"
#include "engine/backend/desktop/gl_renderer.h"
#include "engine/backend/desktop/keyboard_and_mouse.h"
#include "engine/backend/desktop/openal_device.h"
#include "engine/backend/desktop/window.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/graphics/render_pipeline.h"
#include "engine/input/input.h"

namespace pebblor {
namespace {

using Seconds = std::chrono::duration<double>;

/// With vertical sync the frame cap gives way by this much, so that it does not fight a display of the same rate.
constexpr double kSyncSlack = 0.002;

// A steady clock does not jump when the system time is set, so frame times cannot turn negative.
// Its starting point is arbitrary: just differences between two values mean anything.
double Now() { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

void HandleWindowEvent(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::ReportFocus(true);
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    // Keys let go while another window has the focus may not be reported here, so they are
    // released before the loss of focus is announced.
    Input::FeedReleaseAll();
    Application::ReportFocus(false);
  }
}

/// Outside text fields an input method must not swallow the keys.
void FollowTextEntry() {
  // SDL is called just when the two states differ, so this can run at every poll without
  // restarting text input.
  if (Input::IsTextEntry() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  Input::IsTextEntry() ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

// Members are built in this order and destroyed in reverse, so the window exists for the whole
// life of the renderer.
struct DesktopBackend::Devices {
  explicit Devices(const DesktopOptions& options) : window(options.title, options.fixedSize) {}

  Window window;
  GlRenderer renderer;
  Gamepads gamepads;
};

DesktopBackend::DesktopBackend(const DesktopOptions& options)
    : devices(std::make_unique<Devices>(options)), stills(options.stills), lastFrameTime(Now()) {
  if (stills) return;
  Audio::SetDevice(OpenSystemAudioDevice());
  if (GlRenderer::IsSoftware()) RenderPipeline::SetQualityLevel(0);
}

// This body runs before the members are destroyed, so Audio lets go of its device while the window
// and renderer still exist.
DesktopBackend::~DesktopBackend() { Audio::SetDevice(nullptr); }

void DesktopBackend::PollEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) Application::Quit();
    if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window);
    // Where the mouse happens to rest must not show in a screenshot.
    if (stills) continue;
    FeedKeyboardOrMouse(event, devices->window);
    devices->gamepads.Handle(event);
  }
  devices->window.Synchronize();
  FollowTextEntry();
}

// At a rate of 60 with vertical sync, a last frame at 10.000 s and a current time of 10.005 s, the
// sleep is 10.0167 - 0.002 - 10.005, about 9.7 ms. When the frame is already late the duration is
// negative and the sleep returns at once.
float DesktopBackend::WaitForNextFrame() {
  if (stills) return Time::kNominalFrame;
  if (const int rate = Application::TargetFrameRate(); rate > 0) {
    std::this_thread::sleep_for(Seconds(lastFrameTime + 1.0 / rate - (Screen::VSync() ? kSyncSlack : 0) - Now()));
  }
  // The clock is read after the sleep, so the result covers the whole frame, waiting included. The
  // first call measures from the constructor.
  const double before = std::exchange(lastFrameTime, Now());
  return static_cast<float>(lastFrameTime - before);
}

void DesktopBackend::Draw() {
  if (stills) return;
  Guarded("drawing", [this] { devices->renderer.DrawFrame(); });
  devices->renderer.Present(devices->window.PictureRect());
  devices->window.Swap();
}

void DesktopBackend::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

void DesktopBackend::ShowError(const std::string& title, const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

std::string DesktopBackend::Clipboard() {
  // SDL allocates this text and expects SDL_free; the return value is copied into a string before
  // that happens.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void DesktopBackend::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

SystemInfo DesktopBackend::GetSystemInfo() {
  SystemInfo info{.operatingSystem = SDL_GetPlatform(),
                  .deviceName = "Desktop",
                  .graphicsDeviceName = GlRenderer::DeviceName(),
                  .systemMemorySize = SDL_GetSystemRAM()};
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &info.maxTextureSize);
  return info;
}

void DesktopBackend::SaveScreenshot(const std::string& path) {
  Picture picture = TakePicture();
  SavePicture(picture, path);
}

// Renders without presenting or swapping, so the window keeps what it showed.
DesktopBackend::Picture DesktopBackend::TakePicture() {
  devices->renderer.DrawFrame();
  return {devices->renderer.ReadPicture(), Screen::Width(), Screen::Height()};
}

void DesktopBackend::SavePicture(Picture& picture, const std::string& path) {
  // The surface borrows the pixels instead of copying them, so the picture must outlive it. Rows
  // are packed without padding: a width of 640 gives 1920 bytes a row.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 24, picture.width * 3,
                                         SDL_PIXELFORMAT_RGB24),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw Error(fmt::format("cannot write {} ({})", path, SDL_GetError()));
  }
}

}  // namespace pebblor
