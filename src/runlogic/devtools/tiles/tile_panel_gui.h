#pragma once

#include <string>

#include "engine/core/list.h"
#include "engine/core/math.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Button;
class Prefab;
class TextLabel;
class Toggle;

/// The tile sandbox's panel is drawn anew each frame, control by control, at fixed rectangles measured in pixels
/// from the top left of the screen. This keeps one interface element for each control in drawing order, moves it to
/// its rectangle, and reports a click on it when the control is drawn next.
class TilePanelGui : public UiPanel {
 public:
  /// Each has a caption below it.
  Ref<Prefab> buttonPrefab;
  Ref<Prefab> togglePrefab;
  Ref<Prefab> labelPrefab;

  /// The size of the screen, in the panel's units.
  float Width() const;
  float Height() const;

  void BeginControls();
  /// Hides the controls that were not drawn this time.
  void EndControls();
  /// True when it was clicked since it was last drawn.
  bool DrawButton(Rect rect, const std::string& caption);
  /// Shows `value`, and gives what a click made of it.
  bool DrawToggle(Rect rect, bool value, const std::string& caption);
  void DrawLabel(Rect rect, const std::string& text);

 private:
  enum class Kind { Button, Toggle, Label };

  /// One drawn control, and what happened to it since.
  class Control : public Object {
   public:
    void OnClick() { clicked = true; }
    void OnToggled(bool) { clicked = true; }

    Kind kind = Kind::Label;
    Ref<RectTransform> frame;
    Ref<TextLabel> caption;
    Ref<Toggle> toggle;
    bool clicked = false;
  };

  Ref<Control> Next(Kind kind, Rect rect, const std::string& caption);
  Ref<Control> Make(Kind kind);

  List<Ref<Control>> controls;
  int drawn = 0;
};

}  // namespace pebblor
