/*
 * Builds scrolling areas from ImGui child windows and offers painting and measuring helpers for
 * them. Begin pushes two style values and opens a child that End closes and pops again, so the
 * calls must pair up and nest.
 */
#include "runlogic/devtools/log_viewer/log_viewer_panes.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>

namespace pebblor::pane {

void Begin(const char* id, const Rect& rect, const GuiStyle* style, const GuiSkin& skin, Vec2 scroll) {
  ImGui::SetCursorPos({rect.x, rect.y});
  if (style && style->background) {
    // Drawn into the parent's list before the child opens, so the image lies beneath the content
    // and does not scroll with it.
    const ImVec2 min = ImGui::GetCursorScreenPos();
    ImGui::GetWindowDrawList()->AddImage(style->background.Get(), min, {min.x + rect.width, min.y + rect.height});
  }
  ImGuiWindowFlags flags = ImGuiWindowFlags_NoBackground;
  // ImGui has one thickness for both bars, so the larger wins: 12 and 8 give 12.
  const float bar = std::max(skin.verticalBarWidth, skin.horizontalBarHeight);
  if (bar <= 0) flags |= ImGuiWindowFlags_NoScrollbar;
  if (skin.horizontalBarHeight > 0) flags |= ImGuiWindowFlags_HorizontalScrollbar;
  ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, std::max(bar, 1.0f));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  // ImGui takes a negative value as leaving that axis alone, so it is raised to zero.
  ImGui::SetNextWindowScroll({std::max(scroll.x, 0.0f), std::max(scroll.y, 0.0f)});
  // A size of zero would make the child fill the remaining room, hence the minimum of 1.
  ImGui::BeginChild(id, {std::max(rect.width, 1.0f), std::max(rect.height, 1.0f)}, false, flags);
}

Vec2 End() {
  // Must be read before EndChild, while the child is still the current window.
  const Vec2 scroll{ImGui::GetScrollX(), ImGui::GetScrollY()};
  ImGui::EndChild();
  ImGui::PopStyleVar(2);
  return scroll;
}

void Background(const GuiStyle& style, Vec2 size) {
  if (!style.background) return;
  const ImVec2 min = ImGui::GetCursorScreenPos();
  ImGui::GetWindowDrawList()->AddImage(style.background.Get(), min, {min.x + size.x, min.y + size.y});
}

void BoxAt(const char* id, const Rect& rect, const GuiContent& content, const GuiStyle& style) {
  gui::PaintAt(rect, content, style);
}

void FlexibleSpace(float rowWidth, float trailingWidth) {
  const float used = ImGui::GetCursorPosX();
  // A row of 400 with 100 used and 60 trailing gets a gap of 240.
  gui::Space(rowWidth - used - trailingWidth);
}

float WrappedHeight(const std::string& text, const GuiStyle& style, float width) {
  const float fontSize = style.fontSize > 0 ? static_cast<float>(style.fontSize) : ImGui::GetFontSize();
  // Kept above zero, because ImGui does not wrap at all at a width of zero.
  const float wrap = std::max(1.0f, width - style.paddingLeft - style.paddingRight);
  const ImVec2 block =
      ImGui::GetFont()->CalcTextSizeA(fontSize, FLT_MAX, wrap, text.c_str(), text.c_str() + text.size());
  return std::max(block.y + style.paddingTop + style.paddingBottom, 1.0f);
}

}  // namespace pebblor::pane
