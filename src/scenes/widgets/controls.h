#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "scenes/art/glyphs.h"
#include "scenes/widgets/widget.h"

namespace pebblor::ui {

inline constexpr float kButtonGlyphSize = 30;

enum class Look {
  Primary,    ///< Gold: the one thing to do next.
  Secondary,  ///< Stands back.
  Danger,     ///< Red: it destroys something.
};

/// What a button looks like, without any behaviour: a centred row for its glyph and caption.
Widget<Image> ButtonFace(Parent parent, Look look, std::string name = "Button");
/// A round face that shows a glyph.
Widget<Image> RoundFace(Parent parent, Glyph glyph, Look look = Look::Secondary, float size = theme::kControlHeight);

/// Makes any widget a bare engine button. The game's own buttons are in game_widgets.h.
Widget<Button> Clickable(const Element& widget);
/// A bare engine button with a caption that needs no translation.
Widget<Button> PlainButton(Parent parent, std::string caption, Look look = Look::Secondary);
/// Makes a widget swell under the pointer, for one whose own component handles the click.
Widget<Selectable> Hoverable(const Element& widget);

Widget<Toggle> Switch(Parent parent, bool on = false);
Widget<Slider> SliderBar(Parent parent, float value = 0);
Widget<Dropdown> DropdownBox(Parent parent, const List<std::string>& options = {});
Widget<InputField> TextInput(Parent parent, std::string placeholder = {});

}  // namespace pebblor::ui
