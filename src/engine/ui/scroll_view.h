#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace pebblor {

/// Moves a content that is larger than its parent, the viewport, by wheel and by dragging, and keeps it within reach
/// whoever else moves it. The content's anchored position is (0, 0) when its top left corner meets the viewport's.
class ScrollView final : public Component, public IDragHandler, public IScrollHandler {
 public:
  /// (0, 0) shows the content's bottom left corner, (1, 1) its top right one.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  /// Moves no further than it must to show a descendant of the content.
  void ScrollTo(Ref<RectTransform> item);
  /// Turns a row of children a page on (`forward`) or back, so that a page starts at a child's edge: on, the first
  /// child that is not wholly in view comes to the left edge; back, the page that ends just before the first child in
  /// view. At either end it goes no further than the content reaches.
  void TurnPage(bool forward);

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnScroll(PointerEvent& event) override;

  Ref<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;
  /// Marks the visible share along its parent, the bar, which is active only while there is more to see. Optional.
  Ref<RectTransform> thumb;
  /// Raised with the normalised position in each frame in which that has changed.
  Event<void(Vec2)> onValueChanged;

  void LateUpdate() override;

 private:
  Vec2 Overflow() const;
  /// How far the view is from the content's left and top edges.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  void ShowThumb();

  Vec2 reported{-1, -1};
  /// How far the offset moves for each unit that the pointer is dragged.
  Vec2 dragRate{0, 0};
};

}  // namespace pebblor
