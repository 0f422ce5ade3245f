#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/graphics/screen.h"

namespace pebblor {

/// The game's window with its OpenGL context. It carries out what Screen and Cursor ask for.
class Window {
 public:
  /// With a fixed size, requests for another size or mode are ignored. Throws when there is no display or no
  /// OpenGL 3.3.
  Window(const std::string& title, std::optional<Resolution> fixedSize);

  /// Follows the latest requests, and tells Screen the size that results.
  void Synchronize();
  void Swap() { SDL_GL_SwapWindow(window.get()); }

  /// Where the picture goes, in pixels: as large as fits, and centred.
  Rect PictureRect() const;
  /// From the window's own coordinates to a screen point.
  Vec2 ToScreenPoint(int x, int y) const;

 private:
  /// Keeps SDL's video system running.
  struct Video {
    Video();
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  };

  void ReportResolutions() const;
  void ApplyMode(const DisplayMode& mode);
  void ApplyCursor();
  Vec2 SizeInPixels() const;
  Vec2 SizeInPoints() const;

  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
  std::unique_ptr<SDL_Cursor, decltype(&SDL_FreeCursor)> cursor{nullptr, SDL_FreeCursor};
  std::optional<Resolution> fixedSize;
  std::optional<bool> vSync;
  WeakRef<Texture> cursorImage;
  bool cursorLocked = false;
};

}  // namespace pebblor
