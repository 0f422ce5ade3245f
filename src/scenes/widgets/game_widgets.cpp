#include "scenes/widgets/game_widgets.h"

#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "scenes/widgets/containers.h"
#include "scenes/widgets/displays.h"

namespace pebblor::ui {
namespace {

/// Adds a component that is filled in before it wakes, even outside a prefab.
template <class C, class Wire>
Widget<C> AddWired(const Element& widget, Wire wire) {
  Ref<C> component;
  BuildThenWake(Unowned([&] {
    component = widget.Frame()->GetGameObject()->AddComponent<C>();
    wire(*component);
  }));
  return {component, widget.Frame(), widget.Inside()};
}

template <class C>
Widget<C> AddTextPanel(Parent parent, theme::Type type, bool typed) {
  const Widget<TextLabel> text = Text(parent, type).AlignY(Align::Start);
  return AddWired<C>(text, [&](C& panel) {
    panel.text = text;
    if (typed) panel.typewriter = text.Add<Typewriter>();
  });
}

std::string NameFor(std::string_view key) { return key.empty() ? "Button" : std::string(key); }

/// The bubble hangs from this corner of the control, above it at an upper corner and below it at a lower one, and
/// runs along the control's edge towards its other side. With a width, its words wrap at it; else they keep to a line.
/// The bubble stands at a corner of the control itself, or of `ground`, a larger element that holds it.
Widget<HoverCaption> AddHoverWords(const Element& control, std::string_view key, Anchor corner, float width = 0,
                                   Parent ground = nullptr) {
  constexpr float kBesideTheControl = 10;
  const bool below = corner == Anchor::BottomLeft || corner == Anchor::BottomRight;
  const bool fromTheRight = corner == Anchor::TopRight || corner == Anchor::BottomRight;
  const Widget<HoverCaption> words(control.Frame()->GetGameObject()->AddComponent<HoverCaption>(), control.Frame());
  words->key = std::string(key);
  const auto bubble = Chip(ground.transform ? ground : Parent(control), theme::kNight)
                          .Named("Caption")
                          .At(corner, {0, -kBesideTheControl});
  bubble.Pivot({fromTheRight ? 1.0f : 0.0f, below ? 1.0f : 0.0f});
  bubble->SetRaycastTarget(false);
  const auto label = Label(bubble, key, theme::kStrong);
  if (width > 0) {
    // The bubble holds the width, so that a place given another width rewraps the words.
    constexpr float kChipSidePadding = 16;
    bubble.Width(width + 2 * kChipSidePadding);
    // A chip is round at its ends, and a few lines of words in it would start on the curve: a box of several lines
    // rounds its corners no further in than the chip's padding, so that every line starts on the straight.
    bubble->shape->radius = kChipSidePadding;
    label.Grow();
  } else {
    label.OneLine();
  }
  words->label = label;
  words->bubble = bubble->GetGameObject();
  bubble.Hidden();
  return words;
}

Widget<UiButton> Captioned(Widget<Image> face, std::string_view key) {
  const Widget<LocalizedLabel> label = Label(face, key, theme::kStrong).OneLine();
  const Widget<UiButton> button = Pressable(face);
  button->label = label;
  return button;
}

/// Shows an action's button once the sprites have loaded.
class PromptAction final : public Component {
 public:
  void Start() override {
    const Ref<GamepadPrompt> prompt = GetComponent<GamepadPrompt>();
    if (!prompt->icon->sprite) prompt->SetAction(action);
  }

  InputActionId action{};
};

}  // namespace

Widget<LocalizedLabel> Label(Parent parent, std::string_view key, theme::Type type) {
  const Widget<TextLabel> text = Text(parent, type);
  return AddWired<LocalizedLabel>(text, [&](LocalizedLabel& label) {
    label.text = text;
    label.key = key;
    if (key.empty()) label.SetText({});
  });
}

Widget<KeywordLabel> RuleText(Parent parent, theme::Type type, bool typed) {
  const Widget<KeywordLabel> label = AddTextPanel<KeywordLabel>(parent, type, typed);
  label->SetKeywordColor(InkAt(parent, theme::Tone::Accent));
  return label;
}

Widget<TypewriterLabel> TypingLabel(Parent parent, theme::Type type, bool typed) {
  return AddTextPanel<TypewriterLabel>(parent, type, typed);
}

Widget<UiButton> Pressable(const Element& widget) {
  return AddWired<UiButton>(widget, [&](UiButton& button) {
    button.button = Clickable(widget);
    button.disabledOverlay = Veil(widget.Frame());
    button.selectedMarker = FocusRing(widget.Frame());
  });
}

Widget<UiButton> TextButton(Parent parent, std::string_view key, Look look) {
  return Captioned(ButtonFace(parent, look, NameFor(key)), key);
}

Widget<UiButton> TextButton(Parent parent, Glyph glyph, std::string_view key, Look look) {
  const Widget<Image> face = ButtonFace(parent, look, NameFor(key));
  Icon(face, kButtonGlyphSize, glyph);
  return Captioned(face, key);
}

Widget<UiButton> IconButton(Parent parent, Glyph glyph, Look look, float size) {
  return Pressable(RoundFace(parent, glyph, look, size));
}

Widget<HoverCaption> HoverWords(const Widget<UiButton>& button, std::string_view key, bool below) {
  return AddHoverWords(button, key, below ? Anchor::BottomRight : Anchor::TopRight);
}

Widget<HoverCaption> HoverNote(const Element& display, std::string_view key) {
  // Room for a sentence or two on a few lines, rather than one line across the top of the screen.
  constexpr float kNoteWidth = 460;
  const Widget<HoverCaption> note = AddHoverWords(display, key, Anchor::BottomLeft, kNoteWidth);
  // A display in a grid or a row has neighbours drawn after it, which would hide the part of the note over them.
  note->bubble->AddComponent<Canvas>()->SetSortingOrder(1);
  return note;
}

Widget<HoverCaption> HoverNoteClearOfTheMap(const Element& display, const Element& bar, std::string_view key,
                                            float columnWidth) {
  constexpr float kNoteWidth = 460;
  constexpr float kBesideTheBar = 10;
  // Along the top the map keeps no stop.
  constexpr float kWideAndShort = 1180;
  const Widget<HoverCaption> note = AddHoverWords(display, key, Anchor::BottomLeft, kNoteWidth, bar);
  note->bubble->AddComponent<Canvas>()->SetSortingOrder(1);
  // Under the bar the note is as wide as the column below it, which starts at the bar's left edge: over it, the note
  // hides whole lines of the column's words, where a wider one left their last letters in sight, and it keeps off
  // what stands beside the column.
  note->places = {{.anchor = {0, 0}, .pivot = {0, 1}, .offset = {0, -kBesideTheBar}, .width = columnWidth},
                  {.anchor = {1, 1}, .pivot = {0, 1}, .offset = {kBesideTheBar, 0}, .width = kWideAndShort}};
  return note;
}

void SignMoreBelow(Widget<ScrollView> view, bool within) {
  constexpr std::string_view kMoreBelowKey = "ReportMoreBelow";
  constexpr float kSignHeight = 32;
  constexpr float kSignIcon = 28;
  const auto sign = Row(view.Frame(), "More below").Height(kSignHeight).Gap(theme::kSmallGap);
  sign.At(Anchor::Bottom).ClickThrough();
  Label(sign, kMoreBelowKey, theme::kCaption);
  Icon(sign, kSignIcon, Glyph::ChevronDown);
  SignMoreBelow(view, sign, within);
}

Widget<HoldButton> HoldToConfirm(Parent parent, std::string_view key, Look look) {
  const Widget<Image> face = ButtonFace(parent, look, NameFor(key));
  Hoverable(face);
  return AddWired<HoldButton>(face, [&](HoldButton& button) {
    button.fill = Box(face, Color::kWhite.WithAlpha(0.5f), face->shape->radius).Named("Fill").Fill();
    button.fill->SetFillAmount(0);
    button.hint = Icon(face, kButtonGlyphSize, Glyph::Hourglass);
    button.label = Label(face, key, theme::kStrong).OneLine();
  });
}

Widget<UiToggle> GameSwitch(Parent parent) {
  const Widget<Toggle> toggle = Switch(parent);
  return AddWired<UiToggle>(toggle, [&](UiToggle& panel) { panel.toggle = toggle; });
}

Widget<GamepadPrompt> Prompt(Parent parent, InputActionId action, float size) {
  const Widget<Image> icon = Icon(parent, size).Named("Prompt");
  return AddWired<GamepadPrompt>(icon, [&](GamepadPrompt& prompt) {
    prompt.icon = icon;
    icon.Add<PromptAction>()->action = action;
  });
}

Widget<GamepadPrompt> PromptBeside(Parent button, InputActionId action, Anchor side) {
  // An inset leads inwards from the edge, so a negative one of the prompt's width and a gap leads out of the button.
  return Prompt(button, action).At(side, {-(kPromptSize + theme::kSmallGap), 0});
}

Widget<HoverCaption> HoverNoteAbove(const Element& control, const Element& stack, std::string_view key) {
  constexpr float kNoteWidth = 420;
  return AddHoverWords(control, key, Anchor::TopRight, kNoteWidth, stack);
}

void Animate(Ref<UiPanel> panel, UiPanelAnimation kind) {
  panel->animationKind = kind;
  panel->canvasGroup = Widget<UiPanel>(panel).Fader();
}

}  // namespace pebblor::ui
