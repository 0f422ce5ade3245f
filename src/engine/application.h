#pragma once

#include <cstddef>
#include <string>

#include "engine/core/list.h"

namespace pebblor {

class Backend;

/// Facts about the machine, for diagnostics. Memory is in megabytes; what is not known is 0.
struct SystemInfo {
  std::string operatingSystem;
  std::string deviceName;
  std::string graphicsDeviceName;
  int systemMemorySize = 0;
  int graphicsMemorySize = 0;
  int maxTextureSize = 0;
};

/// The running program: its frame loop, and the few services that it asks of the desktop. With no backend, as in most
/// tests, those services are played by a headless one.
class Application {
 public:
  static std::string Version();
  /// The command line, without the program's name.
  static const List<std::string>& Arguments();
  static void SetArguments(List<std::string> arguments);
  /// Whether the developer's buttons and tools are on offer.
  static bool IsDeveloper();
  static void SetDeveloper(bool developer);

  /// Ends the frame loop once this frame is over.
  static void Quit();
  static bool IsQuitRequested();
  /// Quits because the game cannot go on. The player shows the reason, and exits with a failure.
  static void Fail(std::string reason);
  /// Empty unless the game has failed.
  static const std::string& FailureReason();

  static bool HasFocus();
  /// For backends. The components of active objects hear of a change through OnApplicationFocus.
  static void ReportFocus(bool focused);

  /// The most frames a second; 0 means no limit.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int rate);

  /// Opens a web address in the browser. Anything but http and https is refused with a warning.
  static void OpenUrl(const std::string& url);
  static std::string Clipboard();
  static void SetClipboard(const std::string& text);
  static SystemInfo GetSystemInfo();
  /// The memory that the program holds, in bytes; 0 where the system does not tell.
  static std::size_t MemoryInUse();

  /// Chooses the backend, which must outlive its use; none goes back to the headless one.
  static void SetBackend(Backend* backend);
  static Backend& GetBackend();
  /// Takes the backend's events and advances the game by one frame, without drawing it.
  static void Step();
  /// Runs and draws frames until a quit is requested or, with a positive limit, that many have passed. Then the
  /// components of active objects get OnApplicationQuit.
  static void Run(int frameLimit = 0);
};

}  // namespace pebblor
