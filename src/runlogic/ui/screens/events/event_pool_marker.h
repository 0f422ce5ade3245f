#pragma once

#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Image;
class RunEventPool;
class TextLabel;

/// One event pool of a place, drawn where it lies on the place's picture.
class EventPoolMarker final : public UiPanel {
 public:
  /// The frame grows by this much while the marker is highlighted.
  static constexpr float kHighlightScale = 1.03f;

  /// Hides both state objects and forgets the pool.
  void Reset();
  /// Shows the pool's title and the place's picture of that number.
  void Bind(Ref<RunEventPool> row, int pictureNumber);
  void SetHighlighted(bool on);

  Ref<TextLabel> title;
  Ref<Image> picture;
  Ref<GameObject> highlight;
  Ref<GameObject> visitedMarker;
  /// Left off while highlighted, so that the frame keeps its size.
  Ref<Component> frameBehaviour;
  Ref<RectTransform> frame;
  Ref<RunEventPool> pool;

 private:
  bool highlighted = false;
};

}  // namespace pebblor
