#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/ui/painter.h"

namespace pebblor {

class RectTransform;

enum class CanvasSpace { Screen, World };

/// The root of an interface: it lays out, paints and hit-tests the elements below it, parents before children.
///
/// On the screen it always measures kReferenceSize and, like the camera's picture, is scaled to fit the middle of the
/// window; the world positions of its elements are then screen pixels. A canvas inside another one is only a way to
/// lift its elements: with a positive sorting order they come after the rest, and escape any mask.
class Canvas final : public DrawSurface {
 public:
  static constexpr Vec2 kReferenceSize{1920, 1080};

  /// An element under a screen point.
  struct Hit {
    Ref<RectTransform> element;
    /// From the camera; 0 on the screen.
    float distance = 0;
  };

  static Ref<Canvas> CreateOnScreen(std::string name, Ref<Transform> parent = nullptr, int sortingOrder = 0);
  /// A sign in the world, readable from -Z: `size` canvas units across `worldWidth`.
  static Ref<Canvas> CreateInWorld(std::string name, Ref<Transform> parent, Vec2 size, float worldWidth);
  /// The outermost canvas at or above a transform.
  static Ref<Canvas> RootOf(Ref<Transform> transform);
  /// The topmost element of all canvases that takes the pointer at a screen point.
  static std::optional<Hit> HitTestAll(Vec2 screenPoint);
  /// For the frame loop: fits every canvas to the screen and brings its layout up to date.
  static void UpdateAll();

  Ref<RectTransform> GetRectTransform() const;
  /// Screen pixels to one canvas unit.
  float ScaleFactor() const;

  const DrawList& GetDrawList() override;
  bool IsScreenSpace() const override { return space == CanvasSpace::Screen; }
  Mat4 ModelMatrix() const override;
  int SortingOrder() const override { return sortingOrder; }
  /// Inside another canvas, a positive order lifts its elements above the rest.
  void SetSortingOrder(int order);
  /// Something below has changed how it looks or where it is: the elements are gathered anew when next asked for.
  void ForgetShown() { shownKnown = false; }

  CanvasSpace space = CanvasSpace::Screen;
  /// In the world: keeps turning to face the main camera.
  bool faceCamera = false;

  void OnEnable() override;
  void OnDisable() override;

 private:
  /// An element and how it appears. Painting and hit testing both read these, so they cannot disagree.
  struct Shown {
    // Held, so that an element destroyed since the gathering tests false rather than leaving a dangling pointer.
    Ref<RectTransform> element;
    Placement placement;
    bool takesPointer;
  };
  /// The same on the way down, where nothing is destroyed.
  struct Reached {
    RectTransform* element;
    Placement placement;
    bool takesPointer;
  };

  bool IsRoot() const;
  void Refresh();
  void FitToScreen();
  /// Gathers the elements anew if anything below has changed since the last time.
  void Gather();
  void GatherElement(Reached entry, std::vector<Reached>& lifted);
  std::optional<Hit> HitTest(Vec2 screenPoint);

  int sortingOrder = 0;
  std::vector<Shown> shown;
  /// The places in `shown` of the elements that stop the pointer, so that a canvas with none needs no test at all.
  std::vector<std::size_t> pointerTargets;
  /// Whether `shown` is up to date, and the pose of the canvas it was gathered at.
  bool shownKnown = false;
  Mat4 shownAt{1};
  DrawList drawList;
};

}  // namespace pebblor
