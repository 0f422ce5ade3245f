#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/backend.h"
#include "engine/graphics/screen.h"

namespace pebblor {

struct DesktopOptions {
  std::string title;
  /// Keeps the window at this size, whatever the game asks for.
  std::optional<Resolution> fixedSize;
  /// For screenshots: the clock steps as the headless one does, there is no sound, and nothing is drawn until a
  /// picture is saved.
  bool stills = false;
};

/// A window drawn with OpenGL, the keyboard, mouse and gamepads, the sound device, and the real clock.
class DesktopBackend final : public Backend {
 public:
  /// Throws when there is no display or no OpenGL 3.3.
  explicit DesktopBackend(const DesktopOptions& options);
  ~DesktopBackend() override;

  void PollEvents() override;
  float WaitForNextFrame() override;
  void Draw() override;

  void OpenUrl(const std::string& url) override;
  std::string Clipboard() override;
  void SetClipboard(const std::string& text) override;
  SystemInfo GetSystemInfo() override;

  /// Waits until the player has dismissed the message.
  static void ShowError(const std::string& title, const std::string& message);

  /// A picture of the game as it stands, in rows of RGB from the top, which can be written later.
  struct Picture {
    std::vector<std::uint8_t> pixels;
    int width = 0;
    int height = 0;
  };

  /// Draws the game as it stands into a PNG file. Throws when that cannot be written.
  void SaveScreenshot(const std::string& path);
  /// Draws the game as it stands and keeps the picture, for a caller that decides later whether to write it.
  Picture TakePicture();
  /// Writes a kept picture into a PNG file. Throws when that cannot be written.
  static void SavePicture(Picture& picture, const std::string& path);

 private:
  struct Devices;

  std::unique_ptr<Devices> devices;
  bool stills;
  double lastFrameTime;
};

}  // namespace pebblor
