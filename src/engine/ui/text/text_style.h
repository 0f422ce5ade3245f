#pragma once

namespace pebblor {

/// What decides the shapes and places of a text's letters.
struct TextStyle {
  /// The height of an em, in canvas units.
  float size = 28;
  bool bold = false;
  bool wrap = true;
  /// A text that overflows its rectangle shrinks, down to this share of its size.
  float minScale = 1;
  /// From one baseline to the next, in ems.
  float lineHeight = 1.25f;
  /// Whether tags are read.
  bool rich = true;
  /// A line too long for its room, where it may not wrap, is cut short and ends in an ellipsis.
  bool ellipsis = false;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace pebblor
