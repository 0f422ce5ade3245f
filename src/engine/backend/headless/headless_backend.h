#pragma once

#include <string>

#include "engine/backend/backend.h"
#include "engine/core/list.h"
#include "engine/core/time.h"

namespace pebblor {

/// No devices and no picture, and a clock that steps a sixtieth of a second as fast as it can.
class HeadlessBackend final : public Backend {
 public:
  /// The one that serves while the application has no other. The engine's reset renews it.
  static HeadlessBackend& Standard();

  /// From now on an interrupt or a request to terminate asks the game to quit, as the close of a window does, so that
  /// it ends as it does then, with what it saved on the disk. A second one ends the program at once.
  static void QuitOnSignals();

  void PollEvents() override;
  float WaitForNextFrame() override { return Time::kNominalFrame; }
  void Draw() override {}

  void OpenUrl(const std::string& url) override { openedUrls.Add(url); }
  std::string Clipboard() override { return clipboard; }
  void SetClipboard(const std::string& text) override { clipboard = text; }
  SystemInfo GetSystemInfo() override;

  /// What a browser would have been asked to show.
  List<std::string> openedUrls;

 private:
  std::string clipboard;
};

}  // namespace pebblor
