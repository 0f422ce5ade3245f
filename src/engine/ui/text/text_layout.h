#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/ui/text/rich_text.h"

namespace pebblor {

/// A text broken into lines.
struct TextLayout {
  struct Line {
    /// The characters from `begin` up to, but without, `end`.
    int begin = 0;
    int end = 0;
    /// Without spaces at the end, and with the ellipsis of a line that is cut.
    float width = 0;
    /// Down from the top of the text.
    float baseline = 0;
    /// The line's text goes on past `end`, and an ellipsis stands at the offset of `end` in its place.
    bool cut = false;
  };

  /// Lines break at spaces and after hyphens; a word that is too long for any line is split.
  static TextLayout Wrap(const std::vector<StyledCharacter>& characters, const TextStyle& style, float maxWidth,
                         float scale = 1);
  /// The largest layout that the style allows inside a box, or the smallest if none fits.
  static TextLayout Fit(const std::vector<StyledCharacter>& characters, const TextStyle& style, Vec2 box);
  /// What a line that is cut ends with, in the look of the line's first character.
  static StyledCharacter EllipsisOf(const std::vector<StyledCharacter>& characters, const Line& line);
  /// How many layouts have been made, for measurements.
  static int ShapingCount();

  std::vector<Line> lines;
  /// For each character, from the start of its line.
  std::vector<float> offsets;
  Vec2 size{0, 0};
  float scale = 1;
  bool splitsWord = false;
};

/// The width of an inline icon's slot, in ems.
inline constexpr float kIconAdvance = 1.2f;
/// What a line that is cut short ends with.
inline constexpr char32_t kEllipsis = U'\u2026';

}  // namespace pebblor
