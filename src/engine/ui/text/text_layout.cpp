#include "engine/ui/text/text_layout.h"

#include <algorithm>

#include "engine/core/reset.h"
#include "engine/ui/text/fonts.h"

namespace pebblor {
namespace {

using Characters = std::vector<StyledCharacter>;

/// How far the baseline lies below the middle of a line, in ems: half the height of a capital.
constexpr float kBaselineBelowMiddle = 0.35f;
/// A text must still fit the size that it asked for after that has been through a layout's sums.
constexpr float kSlack = 0.05f;
constexpr int kFittingSteps = 6;

Resettable<int> shapingCount;

float AdvanceOf(const StyledCharacter& character) {
  if (character.codePoint == '\n') return 0;
  return character.size * (character.icon.empty() ? Fonts::Advance(character.codePoint, character.bold) : kIconAdvance);
}

bool AllowsBreakBefore(const Characters& characters, int index) {
  const char32_t before = characters[index - 1].codePoint;
  // A minus sign, unlike a hyphen, follows a space and belongs to its number.
  return before == ' ' || (before == '-' && index >= 2 && characters[index - 2].codePoint != ' ');
}

/// Fills one line from `begin` on, and notes its characters' offsets.
TextLayout::Line FillLine(TextLayout& layout, const Characters& characters, int begin, float maxWidth) {
  TextLayout::Line line{.begin = begin, .end = begin};
  std::optional<TextLayout::Line> atLastBreak;
  for (float pen = 0; line.end < std::ssize(characters);) {
    const StyledCharacter& character = characters[line.end];
    if (line.width > 0 && AllowsBreakBefore(characters, line.end)) atLastBreak = line;
    layout.offsets[line.end] = pen;
    pen += AdvanceOf(character) * layout.scale;
    if (character.codePoint != ' ' && character.codePoint != '\n') {
      if (pen > maxWidth + kSlack && line.width > 0) {
        layout.splitsWord = layout.splitsWord || !atLastBreak;
        return atLastBreak.value_or(line);
      }
      line.width = pen;
    }
    ++line.end;
    if (character.codePoint == '\n') break;
  }
  return line;
}

/// Keeps as much of the line as leaves room for an ellipsis within the width, without the spaces before it.
void CutToWidth(TextLayout& layout, const Characters& characters, TextLayout::Line& line, float maxWidth) {
  const auto offsets = layout.offsets.begin();
  const float ellipsis = AdvanceOf(TextLayout::EllipsisOf(characters, line)) * layout.scale;
  // The offsets grow along a line, so the last character that still leaves room is found by halving.
  int end = static_cast<int>(
      std::upper_bound(offsets + line.begin + 1, offsets + line.end, maxWidth + kSlack - ellipsis) - offsets - 1);
  while (end > line.begin && characters[end - 1].codePoint == ' ') --end;
  line.end = end;
  line.width = layout.offsets[end] + ellipsis;
  line.cut = true;
}

}  // namespace

TextLayout TextLayout::Wrap(const Characters& characters, const TextStyle& style, float maxWidth, float scale) {
  ++*shapingCount;
  TextLayout layout{.offsets = std::vector<float>(characters.size()), .scale = scale};
  for (int begin = 0; begin < std::ssize(characters);) {
    Line line = FillLine(layout, characters, begin, style.wrap ? maxWidth : kInfinity);
    const int next = line.end;
    if (style.ellipsis && line.width > maxWidth + kSlack) CutToWidth(layout, characters, line, maxWidth);
    float em = 0;
    for (int i = line.begin; i < line.end; ++i) em = std::max(em, characters[i].size * scale);
    line.baseline = layout.size.y + em * (style.lineHeight / 2 + kBaselineBelowMiddle);
    layout.size = {std::max(layout.size.x, line.width), layout.size.y + em * style.lineHeight};
    layout.lines.push_back(line);
    begin = next;
  }
  return layout;
}

TextLayout TextLayout::Fit(const Characters& characters, const TextStyle& style, Vec2 box) {
  const auto fits = [&](const TextLayout& layout) {
    return !layout.splitsWord && layout.size.x <= box.x + kSlack && layout.size.y <= box.y + kSlack;
  };
  TextLayout best = Wrap(characters, style, box.x);
  if (style.minScale >= 1 || fits(best)) return best;

  best = Wrap(characters, style, box.x, style.minScale);
  float tooLarge = 1;
  for (int step = 0; step < kFittingSteps; ++step) {
    TextLayout attempt = Wrap(characters, style, box.x, (best.scale + tooLarge) / 2);
    if (fits(attempt)) {
      best = std::move(attempt);
    } else {
      tooLarge = attempt.scale;
    }
  }
  return best;
}

StyledCharacter TextLayout::EllipsisOf(const Characters& characters, const Line& line) {
  const StyledCharacter& first = characters[line.begin];
  return {.codePoint = kEllipsis, .size = first.size, .bold = first.bold, .italic = first.italic, .color = first.color};
}

int TextLayout::ShapingCount() { return *shapingCount; }

}  // namespace pebblor
