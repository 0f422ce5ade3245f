#pragma once

#include <string_view>

#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/hold_button.h"
#include "runlogic/ui/framework/widgets/hover_caption.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/framework/widgets/small_panels.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "scenes/widgets/containers.h"
#include "scenes/widgets/controls.h"

// Widgets that carry the game's own components, fully wired. A `key` names a row of the interface texts; leave it empty
// where the game sets the text.
namespace pebblor::ui {

Widget<LocalizedLabel> Label(Parent parent, std::string_view key = {}, theme::Type type = theme::kBody);
/// A rule text with keywords. With `typed`, it has a typewriter.
Widget<KeywordLabel> RuleText(Parent parent, theme::Type type = theme::kBody, bool typed = false);
/// Without `typed`, it shows its texts at once.
Widget<TypewriterLabel> TypingLabel(Parent parent, theme::Type type = theme::kBody, bool typed = false);

/// Makes any widget a button, with a focus ring and a veil. Call it once the widget has its children.
Widget<UiButton> Pressable(const Element& widget);
Widget<UiButton> TextButton(Parent parent, std::string_view key = {}, Look look = Look::Primary);
/// With a glyph before the caption.
Widget<UiButton> TextButton(Parent parent, Glyph glyph, std::string_view key, Look look = Look::Primary);
Widget<UiButton> IconButton(Parent parent, Glyph glyph, Look look = Look::Secondary,
                            float size = theme::kControlHeight);
/// Words over or under an icon button that say what it does, there while the pointer is on it. The bubble ends at the
/// button's right edge, as the buttons in a screen's corners want.
Widget<HoverCaption> HoverWords(const Widget<UiButton>& button, std::string_view key, bool below = false);
/// Words under a display, such as a counter, that say what it shows, there while the pointer is on it. The bubble
/// starts at the display's left edge, as the counters in a screen's upper left corner want, and its words wrap.
Widget<HoverCaption> HoverNote(const Element& display, std::string_view key);
/// The same for a display of the bar above the map and the fight, its note hung from the bar's row: under the row, as
/// wide as the column of texts that starts below it; where it would hide the stop where the party stands, or one
/// within reach, wide and short beside the row instead.
Widget<HoverCaption> HoverNoteClearOfTheMap(const Element& display, const Element& bar, std::string_view key,
                                            float columnWidth);
/// A button that fills up while it is held. It has no instant target.
Widget<HoldButton> HoldToConfirm(Parent parent, std::string_view key = {}, Look look = Look::Primary);
Widget<UiToggle> GameSwitch(Parent parent);

/// Every prompt has this size, whatever it stands by, so that a player learns one look of the pad's buttons. It is
/// laid out at 1920x1080; smaller, as at 1280x720, the drawing of which button is meant gets too fine to read.
inline constexpr float kPromptSize = 48;

/// The gamepad button of an action, shown only to a player who uses one. Under a button, it sits beside the caption.
Widget<GamepadPrompt> Prompt(Parent parent, InputActionId action, float size = kPromptSize);
/// The same outside a small button, by its left or right edge: on its corner it would hide the button's glyph.
Widget<GamepadPrompt> PromptBeside(Parent button, InputActionId action, Anchor side);

/// Words over a control in a screen's lower right corner that say what it does, there while the pointer is on it. They
/// stand over the top of `stack`, the column that holds the control and what is read with it, so that they hide none
/// of that; the bubble ends at the column's right edge, and its words wrap.
Widget<HoverCaption> HoverNoteAbove(const Element& control, const Element& stack, std::string_view key);

/// Puts "More below ⌄" at the foot of a scroll column, shown while more of its content waits below what it shows: the
/// scroll bar alone went unseen, and the band that the column leaves empty above its foot read as the list's end.
/// `within`, for a column with something close below it, the sign stays inside the column's foot.
void SignMoreBelow(Widget<ScrollView> view, bool within = false);

/// Gives a panel component its way of showing and hiding, and the canvas group that this needs.
void Animate(Ref<UiPanel> panel, UiPanelAnimation kind = UiPanelAnimation::FadeAndScale);

}  // namespace pebblor::ui
