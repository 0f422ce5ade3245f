#pragma once

#include "engine/core/color.h"
#include "engine/core/list.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Graphic;
class HoldButton;

/// A row of colour swatches.
class ColorSwatchRow : public UiPanel {
 public:
  void SetColors(const List<Color>& colors);

  List<Ref<Graphic>> graphics;
};

/// The legend of the cycle of item kinds: which kind beats which, in the order the cycle stands now, with a line that
/// introduces it and one for a success or a failure.
class KeyedListPanel : public UiPanel {
 public:
  void Show();
  void Refresh();
  void ShowIntro();
  void ShowResult(bool success);

  Ref<GameObject> introObject;
  Ref<ColorSwatchRow> rowA;
  Ref<GameObject> successObject;
  Ref<ColorSwatchRow> rowB;
  Ref<ColorSwatchRow> rowC;
  Ref<GameObject> failureObject;
  Ref<ColorSwatchRow> rowD;
  Ref<ColorSwatchRow> rowE;
};

/// Lets code press and release a hold button, as a gamepad's button does.
class HoldButtonPanel : public UiPanel {
 public:
  void SetHeld(bool held);

  Ref<HoldButton> holdButton;
};

}  // namespace pebblor
