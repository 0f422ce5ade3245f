#pragma once

#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class CellOverlay;
class Image;
class KeywordLabel;
class TextLabel;

/// What the overlay on an inspected cell is and does: its picture, the title of its kind and its own rule text.
class CellOverlayInfoPanel final : public UiPanel {
 public:
  /// Keeps what it showed when there is no overlay. The notes on the symbols of its words stand beside it.
  void Show(Ref<CellOverlay> overlay);
  /// Put away, it takes the notes on its words along.
  void SetActiveIfChanged(bool shown) override;

  Ref<Image> icon;
  Ref<TextLabel> titleLabel;
  Ref<KeywordLabel> descriptionLabel;
};

}  // namespace pebblor
