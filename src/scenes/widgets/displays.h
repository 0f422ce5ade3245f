#pragma once

#include <string>

#include "engine/ui/typewriter.h"
#include "scenes/art/glyphs.h"
#include "scenes/widgets/widget.h"

namespace pebblor::ui {

/// The colour of a text at a place.
Color InkAt(Parent place, theme::Tone tone = theme::Tone::Plain);

/// A text that the game sets, or that needs no translation. It wraps, and shrinks if it still does not fit. Any glyph
/// can stand in it, as in <icon=ember>.
Widget<TextLabel> Text(Parent parent, theme::Type type = theme::kBody, std::string text = {});
/// A text with a typewriter, starting at the top.
Widget<Typewriter> TypedText(Parent parent, theme::Type type = theme::kBody);
/// An outlined text in the world, `emSize` high, that faces the camera.
Widget<TextLabel> WorldText(Parent parent, float emSize, std::string text = {});

/// A square for a sprite. Without one it shows nothing.
Widget<Image> Icon(Parent parent, float size = theme::kIcon, Ref<Sprite> sprite = nullptr);
/// A glyph in the ink of its place or, for an item or the coin, in its own colour.
Widget<Image> Icon(Parent parent, float size, Glyph glyph);

/// A glyph and a number on a pill. The handle's component is the number.
Widget<TextLabel> Counter(Parent parent, Glyph glyph, std::string text = {}, theme::Type type = theme::kStrong);
/// A counter of coins.
Widget<TextLabel> Price(Parent parent, std::string text = {});
/// A bar in a groove. The handle's component is the bar: set its fill amount.
Widget<Image> Meter(Parent parent, Color color = theme::kGold, float height = 20);

}  // namespace pebblor::ui
