#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pebblor {

/// A component that draws immediate-mode windows. Each frame, after the late updates, every one that is active and
/// enabled has its `OnGUI` called, in the order in which they were enabled, inside one full-screen window without a
/// background that they share. What it throws is logged, and what it left open is closed.
class GuiBehaviour : public Component {
 public:
  virtual void OnGUI() = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// Draws through a callback, for a component that is a behaviour of another kind.
class GuiDrawer final : public GuiBehaviour {
 public:
  void OnGUI() override {
    if (draw) draw();
  }

  Callback<void()> draw;
};

/// The pass of immediate-mode windows, drawn over everything else on the screen. Its coordinates are pixels from the
/// top left corner. The controls themselves are those of the Dear ImGui library, which the callers include.
class ImmediateGui {
 public:
  /// The size at which the text is rasterised; `SetFontSize` scales it.
  static constexpr float kBakedFontSize = 32;

  /// Lets the behaviours draw, and keeps their triangles for the screen. The frame calls it.
  static void RunPass();
  /// True while the pointer is over a control or a pane of the windows, which then keep presses from the interface.
  static bool WantsPointer();
  /// Sets the text size of the current window.
  static void SetFontSize(float pixels);

  /// From a rectangle of the screen's own, with its origin at the bottom left, and back.
  static Rect FromScreen(const Rect& rect);
  static Vec2 FromScreen(Vec2 point);
};

}  // namespace pebblor
