/*
 * Draws styled controls on top of Dear ImGui, which supplies layout and input while the looks are
 * painted here through the window's draw list. Control settles a size, adds an ImGui item of that
 * size and paints over the item's rectangle. PaintAt and LabelAt add no item, so they neither take
 * clicks nor move the layout; TextField adds one and then puts the layout back. All of it needs an
 * ImGui frame under way, as it works on the current window and font.
 */
#include "runlogic/devtools/log_viewer/gui_style.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cfloat>

namespace pebblor::gui {
namespace {

// In bytes, with the closing zero, so a field holds at most 511 bytes of text.
constexpr int kLongestField = 512;

float FontSize(const GuiStyle& style) {
  return style.fontSize > 0 ? static_cast<float>(style.fontSize) : ImGui::GetFontSize();
}

ImU32 Packed(Color color) { return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a}); }

// FLT_MAX sets no limit to the width, and a wrapWidth of 0 turns wrapping off.
ImVec2 TextSize(const std::string& text, const GuiStyle& style, float wrapWidth) {
  return ImGui::GetFont()->CalcTextSizeA(FontSize(style), FLT_MAX, wrapWidth, text.c_str(), text.c_str() + text.size());
}

// Each axis is settled by itself: a positive request wins, then a positive fixed size, then the
// content. A request of 0 by 20 for a text measuring 50 by 18, with a picture at font size 16 and
// no fixed width, gives 66 by 20.
Vec2 SizeFor(Vec2 size, const GuiContent& content, const GuiStyle& style) {
  const Vec2 measured = Measure(content.text, style);
  const float imageSide = content.image ? FontSize(style) : 0;
  Vec2 result = size;
  if (result.x <= 0) result.x = style.fixedWidth > 0 ? style.fixedWidth : measured.x + imageSide;
  if (result.y <= 0) result.y = style.fixedHeight > 0 ? style.fixedHeight : std::max(measured.y, imageSide);
  // ImGui::InvisibleButton asserts that neither side is 0, so each is at least 1.
  return {std::max(result.x, 1.0f), std::max(result.y, 1.0f)};
}

/// Where a block of this size stands within the rectangle, by the style's alignment.
ImVec2 Aligned(ImVec2 min, ImVec2 max, ImVec2 block, GuiAlignment alignment) {
  switch (alignment) {
    case GuiAlignment::UpperLeft: return min;
    // A block larger than the rectangle overhangs both sides equally: 14 wide between 0 and 10, it
    // starts at -2.
    case GuiAlignment::MiddleCenter: return {(min.x + max.x - block.x) / 2, (min.y + max.y - block.y) / 2};
    case GuiAlignment::LowerLeft: return {min.x, max.y - block.y};
    case GuiAlignment::LowerCenter: return {(min.x + max.x - block.x) / 2, max.y - block.y};
  }
  // Reached only by a value that is none of the enumerators, which then counts as UpperLeft.
  return min;
}

// Moves min past a picture that stands at the left, so that DrawText starts beside it: in a
// rectangle of 100 by 20 the picture takes 20 by 20 and leaves 80 for the text. A picture without
// text is centred, unless the style puts it left, and leaves min alone.
void DrawImage(ImDrawList& list, ImVec2& min, ImVec2 max, const GuiContent& content, const GuiStyle& style) {
  if (!content.image) return;
  // Padding can exceed the rectangle, and the side is then 0 rather than negative.
  const float side = std::max(0.0f, std::min(max.x - min.x, max.y - min.y));
  if (style.imageLeft || !content.text.empty()) {
    list.AddImage(content.image.Get(), min, {min.x + side, min.y + side});
    min.x += side;
    return;
  }
  const ImVec2 corner = Aligned(min, max, {side, side}, GuiAlignment::MiddleCenter);
  list.AddImage(content.image.Get(), corner, {corner.x + side, corner.y + side});
}

void DrawText(ImDrawList& list, ImVec2 min, ImVec2 max, const std::string& text, const GuiStyle& style) {
  if (text.empty()) return;
  // The same wrap width goes into measuring and drawing, so the alignment fits the lines as drawn.
  const float wrap = style.wordWrap ? max.x - min.x : 0;
  const ImVec2 block = TextSize(text, style, wrap);
  const ImVec2 at = Aligned(min, max, block, style.alignment);
  const ImU32 colour = Packed(style.textColor);
  const char* end = text.c_str() + text.size();
  list.AddText(ImGui::GetFont(), FontSize(style), at, colour, text.c_str(), end, wrap);
  // Bold is the same text drawn again one pixel to the right. Measure does not count that pixel.
  if (style.bold) list.AddText(ImGui::GetFont(), FontSize(style), {at.x + 1, at.y}, colour, text.c_str(), end, wrap);
}

/// Paints a control's looks in a rectangle of the screen.
void Paint(ImVec2 min, ImVec2 max, const GuiContent& content, const GuiStyle& style, bool held) {
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const Ref<Texture>& background = held && style.activeBackground ? style.activeBackground : style.background;
  if (background) list.AddImage(background.Get(), min, max);
  // Clips to the whole rectangle, padding included, and within any clip already set. The pop below
  // must match it, or later drawing in the window stays clipped.
  if (style.clip) list.PushClipRect(min, max, true);
  ImVec2 inner{min.x + style.paddingLeft, min.y + style.paddingTop};
  const ImVec2 innerMax{max.x - style.paddingRight, max.y - style.paddingBottom};
  DrawImage(list, inner, innerMax, content, style);
  DrawText(list, inner, innerMax, content.text, style);
  if (style.clip) list.PopClipRect();
}

/// From a rectangle of the window's content to one of the screen.
ImVec2 OnScreen(float x, float y) {
  // Subtracting the scroll makes a painted rectangle move with the content: with 30 scrolled, y
  // 100 lands 70 below the window's top. LastRect does the reverse.
  const ImVec2 origin = ImGui::GetWindowPos();
  return {origin.x + x - ImGui::GetScrollX(), origin.y + y - ImGui::GetScrollY()};
}

/// The layout's cursor and line, which a control placed out of the flow must leave as they were.
struct LineState {
  // Saving happens here and restoring in the destructor, so the object must be a named local that
  // outlives the item. The window is declared before the data because the data is read from it.
  LineState() : window(*ImGui::GetCurrentWindow()), data(window.DC) {}
  ~LineState() {
    ImGuiWindowTempData& now = window.DC;
    now.CursorPos = data.CursorPos;
    now.CursorPosPrevLine = data.CursorPosPrevLine;
    // This extent feeds the window's content size, so restoring it keeps the placed control from
    // enlarging the scroll area.
    now.CursorMaxPos = data.CursorMaxPos;
    now.PrevLineSize = data.PrevLineSize;
    now.CurrLineSize = data.CurrLineSize;
    now.PrevLineTextBaseOffset = data.PrevLineTextBaseOffset;
    now.CurrLineTextBaseOffset = data.CurrLineTextBaseOffset;
  }

  ImGuiWindow& window;
  struct Saved {
    explicit Saved(const ImGuiWindowTempData& from)
        : CursorPos(from.CursorPos),
          CursorPosPrevLine(from.CursorPosPrevLine),
          CursorMaxPos(from.CursorMaxPos),
          PrevLineSize(from.PrevLineSize),
          CurrLineSize(from.CurrLineSize),
          PrevLineTextBaseOffset(from.PrevLineTextBaseOffset),
          CurrLineTextBaseOffset(from.CurrLineTextBaseOffset) {}
    ImVec2 CursorPos, CursorPosPrevLine, CursorMaxPos, PrevLineSize, CurrLineSize;
    float PrevLineTextBaseOffset, CurrLineTextBaseOffset;
  } data;
};

}  // namespace

bool Control(const char* id, Vec2 size, const GuiContent& content, const GuiStyle& style, bool clickable) {
  const Vec2 resolved = SizeFor(size, content, style);
  const ImVec2 extent{resolved.x, resolved.y};
  // Either branch adds an item, and the rectangle, active and hover queries below refer to that
  // last item. Dummy returns nothing, so the comma supplies false.
  const bool clicked = clickable ? ImGui::InvisibleButton(id, extent) : (ImGui::Dummy(extent), false);
  Paint(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), content, style, clickable && ImGui::IsItemActive());
  // The format string keeps percent signs in the hint as plain text.
  if (!content.tooltip.empty() && ImGui::IsItemHovered()) ImGui::SetTooltip("%s", content.tooltip.c_str());
  return clicked;
}

void PaintAt(const Rect& rect, const GuiContent& content, const GuiStyle& style) {
  const ImVec2 min = OnScreen(rect.x, rect.y);
  Paint(min, {min.x + rect.width, min.y + rect.height}, content, style, false);
}

void Label(const char* id, Vec2 size, const std::string& text, const GuiStyle& style) {
  Control(id, size, {nullptr, text, {}}, style, false);
}

void LabelAt(const char* id, const Rect& rect, const std::string& text, const GuiStyle& style) {
  PaintAt(rect, {nullptr, text, {}}, style);
}

// Measures without wrapping, even for a style that wraps, and adds the padding to both axes.
Vec2 Measure(const std::string& text, const GuiStyle& style) {
  const ImVec2 block = TextSize(text, style, 0);
  return {block.x + style.paddingLeft + style.paddingRight, block.y + style.paddingTop + style.paddingBottom};
}

std::string TextField(const char* id, const Rect& rect, const std::string& text, const GuiStyle& style) {
  std::array<char, kLongestField> buffer{};
  // Copying adds no closing zero; the zero-filled buffer and the byte held back supply it.
  text.copy(buffer.data(), buffer.size() - 1);
  const LineState line;
  // The field is one frame high and stands at the rectangle's bottom: with a height of 30 and a
  // frame of 20 it starts 10 lower. A lower rectangle starts it at the top.
  ImGui::SetCursorPos({rect.x, rect.y + std::max(0.0f, rect.height - ImGui::GetFrameHeight())});
  // A packed colour of 0 is fully transparent, so whatever was painted beneath stays visible.
  ImGui::PushStyleColor(ImGuiCol_FrameBg, 0);
  ImGui::PushStyleColor(ImGuiCol_Text, Packed(style.textColor));
  ImGui::SetNextItemWidth(rect.width);
  ImGui::InputText(id, buffer.data(), buffer.size());
  ImGui::PopStyleColor(2);
  return buffer.data();
}

Rect LastRect() {
  const ImVec2 origin = ImGui::GetWindowPos();
  const ImVec2 min = ImGui::GetItemRectMin();
  const ImVec2 max = ImGui::GetItemRectMax();
  const float scrollX = ImGui::GetScrollX();
  const float scrollY = ImGui::GetScrollY();
  return {min.x - origin.x + scrollX, min.y - origin.y + scrollY, max.x - min.x, max.y - min.y};
}

// The empty item has no height, and SameLine adds no spacing, so the next control starts exactly
// this much further right. A negative width counts as 0.
void Space(float width) {
  ImGui::Dummy({std::max(width, 0.0f), 0});
  ImGui::SameLine(0, 0);
}

void SameRow() { ImGui::SameLine(0, 0); }

}  // namespace pebblor::gui
