#pragma once

#include <string>

#include "engine/core/math.h"
#include "runlogic/devtools/log_viewer/gui_style.h"

/// The areas of the log viewer's screen: fixed rectangles that scroll their content and may show scroll bars.
namespace pebblor::pane {

/// Opens an area at a rectangle of the window, with the style's background, scrolled to `scroll`.
void Begin(const char* id, const Rect& rect, const GuiStyle* style, const GuiSkin& skin, Vec2 scroll);
/// Closes the area and answers where it is scrolled now.
Vec2 End();

/// Paints a style's background at the cursor, under the controls that follow.
void Background(const GuiStyle& style, Vec2 size);
/// A box at a rectangle of the window, leaving the cursor where it was.
void BoxAt(const char* id, const Rect& rect, const GuiContent& content, const GuiStyle& style);
/// The room that pushes what follows to the end of a row of this width.
void FlexibleSpace(float rowWidth, float trailingWidth);
/// How tall a text stands when it wraps at this width.
float WrappedHeight(const std::string& text, const GuiStyle& style, float width);

}  // namespace pebblor::pane
