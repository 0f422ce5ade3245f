#pragma once

#include <optional>

#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace pebblor {

class Texture;

struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 60;

  bool operator==(const Resolution&) const = default;
};

/// A size and window mode that the game has asked for.
struct DisplayMode {
  int width = 0;
  int height = 0;
  bool fullScreen = false;
};

/// The picture that the game draws to. Without a window it measures 1920 by 1080 until told otherwise.
class Screen {
 public:
  /// In pixels.
  static int Width();
  static int Height();
  static Vec2 Size();

  /// The sizes that the display offers, smallest first. Never empty.
  static List<Resolution> Resolutions();
  static Resolution CurrentResolution();
  /// The size changes at once and the window follows before the next frame. A full screen is a borderless window over
  /// the desktop, to which the picture is scaled.
  static void SetResolution(int width, int height, bool fullScreen);
  static bool IsFullScreen();
  static void SetFullScreen(bool fullScreen);
  static bool VSync();
  static void SetVSync(bool on);

  /// For backends: the mode asked for since the last call, and what the window and the display really are.
  static std::optional<DisplayMode> TakeRequest();
  static void ReportSize(int width, int height);
  static void ReportResolutions(List<Resolution> resolutions);
  /// A window whose size was fixed at its start keeps it whatever the game asks for.
  static void ReportSizeFixed(bool fixed);
  static bool IsSizeFixed();
};

/// The mouse pointer.
class Cursor {
 public:
  static bool IsVisible();
  static void SetVisible(bool visible);
  /// A locked pointer stays where it is, and reports only how far the mouse moves.
  static bool IsLocked();
  static void SetLocked(bool locked);
  /// The hot spot is in pixels from the image's top left corner. No image means the system's arrow.
  static void SetImage(Ref<Texture> image, Vec2 hotSpot);
  static Ref<Texture> Image();
  static Vec2 HotSpot();
};

}  // namespace pebblor
