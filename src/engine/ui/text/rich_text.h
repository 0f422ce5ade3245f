#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/text/text_style.h"

namespace pebblor {

/// A character, or an inline icon, with the effect of the tags around it.
struct StyledCharacter {
  char32_t codePoint = 0;
  float size = 0;
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;
  /// Not empty for an icon.
  std::string icon;
};

/// Reads <color=#RRGGBB>, <b>, <i> and <size=40> or <size=120%>, each up to its closing tag or the end, and <icon=name>
/// and <br>. Anything else in angle brackets stays in the text as it was written.
std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& style);

}  // namespace pebblor
