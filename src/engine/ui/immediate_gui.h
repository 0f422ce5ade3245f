#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pebblor {

/// A component that draws immediate-mode windows. Each frame, after the late updates, every one that is active and
/// enabled has its `OnGUI` called, in the order in which they were enabled, inside a full-screen window of its own
/// without a background. What it throws is logged, and the windows it left open are closed.
class GuiBehaviour : public Component {
 public:
  virtual void OnGUI() = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// The pass of immediate-mode windows, drawn over everything else on the screen. Its coordinates are pixels from the
/// top left corner. The controls themselves are those of the Dear ImGui library, which the callers include.
class ImmediateGui {
 public:
  /// The size at which the text is rasterised; `SetFontSize` scales it.
  static constexpr float kBakedFontSize = 32;

  /// Lets the behaviours draw, and keeps their triangles for the screen. The frame calls it.
  static void RunPass();
  /// True while the pointer is over a control or a window that takes it.
  static bool WantsPointer();
  /// Sets the text size of the current window.
  static void SetFontSize(float pixels);

  /// From a rectangle of the screen's own, with its origin at the bottom left, and back.
  static Rect FromScreen(const Rect& rect);
  static Vec2 FromScreen(Vec2 point);
};

}  // namespace pebblor
