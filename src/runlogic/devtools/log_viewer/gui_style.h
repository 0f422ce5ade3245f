#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/graphics/texture.h"

namespace pebblor {

/// What a control shows: a picture, a text, or both, and the hint under the pointer.
struct GuiContent {
  Ref<Texture> image;
  std::string text;
  std::string tooltip;
};

enum class GuiAlignment { UpperLeft, MiddleCenter, LowerLeft, LowerCenter };

/// How a control of the immediate-mode windows looks. A size of 0 leaves it to the content.
struct GuiStyle {
  Ref<Texture> background;
  /// While the control is held.
  Ref<Texture> activeBackground;
  Color textColor = Color::kBlack;
  GuiAlignment alignment = GuiAlignment::UpperLeft;
  int fontSize = 0;
  int border = 0;
  int margin = 0;
  float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
  float fixedWidth = 0;
  float fixedHeight = 0;
  bool clip = false;
  bool wordWrap = false;
  bool bold = false;
  /// The picture stands left of the text rather than in the middle.
  bool imageLeft = false;
};

/// The scroll bars of a pane: their thickness, 0 for none.
struct GuiSkin {
  float verticalBarWidth = 0;
  float horizontalBarHeight = 0;
};

/// The drawing of one control at the layout's cursor. Each answers whether it was clicked.
namespace gui {

/// A control of this size; a size of 0 takes the style's fixed size, then the content's.
bool Control(const char* id, Vec2 size, const GuiContent& content, const GuiStyle& style, bool clickable);
inline bool Button(const char* id, Vec2 size, const GuiContent& content, const GuiStyle& style) {
  return Control(id, size, content, style, true);
}
inline void Box(const char* id, Vec2 size, const GuiContent& content, const GuiStyle& style) {
  Control(id, size, content, style, false);
}
void Label(const char* id, Vec2 size, const std::string& text, const GuiStyle& style);
/// Paints a control at a rectangle of the current window's content, from its top left corner, out of the layout.
void PaintAt(const Rect& rect, const GuiContent& content, const GuiStyle& style);
/// A label at a rectangle of the current window's content, out of the layout.
void LabelAt(const char* id, const Rect& rect, const std::string& text, const GuiStyle& style);
/// The width and height that a text takes in a style.
Vec2 Measure(const std::string& text, const GuiStyle& style);
/// A text field over a rectangle; answers the text as it now stands.
std::string TextField(const char* id, const Rect& rect, const std::string& text, const GuiStyle& style);
/// The last control's rectangle, from the window's top left corner.
Rect LastRect();

void Space(float width);
/// The next control stands right of the last.
void SameRow();

}  // namespace gui

}  // namespace pebblor
