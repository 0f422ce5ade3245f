#pragma once

#include <string>

#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace pebblor {

class Texture;

/// Where a character's distance field is kept, and where it goes.
struct GlyphImage {
  /// None for a character that leaves no mark.
  Ref<Texture> texture;
  Rect uv;
  /// In ems from the pen's position on the baseline.
  Rect box;
};

/// One font in its regular and bold cuts. The files are looked for among the assets' fonts, then in the folder of
/// this name among the system's fonts.
struct FontFiles {
  std::string folder;
  std::string regular;
  std::string bold;

  bool operator==(const FontFiles&) const = default;
};

/// The typeface of every text, regular and bold. Each character comes from the first font of the list that has it.
/// The program chooses the list as it starts; until then it is one plain sans-serif font of the system.
class Fonts {
 public:
  /// How far a glyph's weight must rise to move its outline outwards by one em.
  static constexpr float kWeightPerEm = 4;

  /// Replaces the list of fonts. The choice outlives resets, as the program's start makes it once.
  static void Use(const List<FontFiles>& fonts);

  /// How far a character moves the pen, in ems.
  static float Advance(char32_t codePoint, bool bold);
  static bool HasCharacter(char32_t codePoint);
  /// Renders the character when it is first asked for.
  static const GlyphImage& ImageOf(char32_t codePoint, bool bold);
};

}  // namespace pebblor
