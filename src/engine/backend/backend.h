#pragma once

#include <string>

#include "engine/application.h"

namespace pebblor {

/// What the engine runs on: the source of time and device events, and the place where frames are shown.
class Backend {
 public:
  virtual ~Backend() = default;

  /// Hands over the device and window events since the last call.
  virtual void PollEvents() = 0;
  /// Waits, if need be, until the next frame is due, and tells how many seconds have passed since the last.
  virtual float WaitForNextFrame() = 0;
  virtual void Draw() = 0;

  virtual void OpenUrl(const std::string& url) = 0;
  virtual std::string Clipboard() = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  virtual SystemInfo GetSystemInfo() = 0;
};

}  // namespace pebblor
