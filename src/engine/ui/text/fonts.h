#pragma once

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

/// The game's typeface, regular and bold. Each character comes from the first font that has it: the round Latin one,
/// the Korean one, then one for symbols.
class Fonts {
 public:
  /// How far a glyph's weight must rise to move its outline outwards by one em.
  static constexpr float kWeightPerEm = 4;

  /// How far a character moves the pen, in ems.
  static float Advance(char32_t codePoint, bool bold);
  static bool HasCharacter(char32_t codePoint);
  /// Renders the character when it is first asked for.
  static const GlyphImage& ImageOf(char32_t codePoint, bool bold);
};

}  // namespace pebblor
