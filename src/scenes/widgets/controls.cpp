/*
 * Builds each control in two steps: first a picture from faces, fields and boxes, then an engine
 * component on the same game object, added by `AddControl`. The handle that comes back also holds
 * the picture's frame and inside, so the knobs, markers and texts built next land in the control
 * and are wired into the component's fields. A switch or slider takes its starting value last,
 * once its parts exist, through a setter that does not notify.
 */
#include "scenes/widgets/controls.h"

#include "scenes/widgets/containers.h"
#include "scenes/widgets/displays.h"

namespace pebblor::ui {
namespace {

constexpr float kLip = 6;
constexpr float kControlRadius = 20;
constexpr float kFieldWidth = 280;
constexpr float kFieldHeight = 56;
constexpr float kFieldInset = 18;

Color FaceColor(Parent parent, Look look) {
  if (look == Look::Primary) return theme::kGold;
  if (look == Look::Danger) return theme::kBad;
  return IsOnCream(parent) ? theme::kSand : theme::kTwilight;
}

Color GrooveColor(Parent parent) { return IsOnCream(parent) ? theme::kSand : theme::kTwilight; }

// The target is the graphic already on the widget's frame, so the picture has to be built first.
// The slider's empty element has none to offer, and its target is set afterwards.
template <class Control>
Widget<Control> AddControl(const Element& widget) {
  const Ref<Control> control = widget.Frame()->GetGameObject()->AddComponent<Control>();
  control->targetGraphic = widget.Frame()->GetComponent<Graphic>();
  return {control, widget.Frame(), widget.Inside()};
}

Widget<Image> Knob(Parent parent, float size) {
  const Widget<Image> knob = Box(parent, theme::kPaper).Named("Knob").Size(size, size);
  knob->shape = {
      .radius = theme::kRound, .rimWidth = 2, .rimColor = theme::kInk.WithAlpha(0.2f), .shade = 0.05f, .shadow = 6};
  return knob;
}

/// The light box of a dropdown or an input field.
Widget<Image> Field(Parent parent, std::string name) {
  const Widget<Image> field = RowCard(parent, std::move(name)).Pad({kFieldInset, 0});
  field->shape->radius = 16;
  return field.Colored(theme::kPaper).Height(kFieldHeight).MinWidth(kFieldWidth);
}

// The buttons come back in the order of the options, so a button's place in the list is its
// option's index.
List<Ref<Button>> BuildOptionList(Ref<RectTransform> parent, const Dropdown& dropdown) {
  constexpr int kMostRowsShown = 9;
  constexpr float kRowHeight = 48;
  const Widget<Image> card = Card(parent, "Options").Pad(theme::kSmallGap).Gap(0);
  card->shape->shade = 0;
  Parent rows = card;
  // Nine options stand straight in the card; a tenth puts all of them in a scroll column at least
  // 9 * 48 = 432 high.
  if (dropdown.Options().Count() > kMostRowsShown) {
    rows = ScrollColumn(card).Gap(0).MinHeight(kMostRowsShown * kRowHeight);
  }

  List<Ref<Button>> buttons;
  for (int i = 0; i < dropdown.Options().Count(); ++i) {
    const Widget<Image> row = RowCard(rows, "Option").Pad({12, 0}).Height(kRowHeight);
    row->shape = {.radius = 14};
    row->color = i == dropdown.Value() ? theme::kGold : theme::kCream;
    Text(row, theme::kStrong, dropdown.Options()[i]).OneLine();
    buttons.Add(Clickable(row));
  }
  return buttons;
}

}  // namespace

Widget<Image> ButtonFace(Parent parent, Look look, std::string name) {
  constexpr float kLeastWidth = 160;
  const Widget<Image> face = Chip(parent, FaceColor(parent, look)).Named(std::move(name));
  face->shape = {.radius = kControlRadius, .shade = 0.05f, .lip = kLip};
  LayoutHints hints = face.Frame()->GetLayout();
  // Clears only the alignment and hands the other hints back as they were, so that the parent's
  // layout places the face.
  hints.align.reset();
  face.Frame()->SetLayout(hints);
  // The bottom padding adds the lip, 8 + 6 = 14 against 8 at the top, which keeps the content
  // centred on the part above the lip.
  return face.Pad({28, 8, 28, 8 + kLip}).Gap(12).MinWidth(kLeastWidth).MinHeight(theme::kControlHeight);
}

Widget<Image> RoundFace(Parent parent, Glyph glyph, Look look, float size) {
  const Widget<Image> face = ButtonFace(parent, look, GlyphName(glyph)).Size(size, size).Pad({0, 0, 0, kLip});
  face->shape->radius = size * 0.36f;
  Icon(face, size * 0.5f, glyph);
  return face;
}

Widget<Button> Clickable(const Element& widget) { return AddControl<Button>(widget); }

Widget<Button> PlainButton(Parent parent, std::string caption, Look look) {
  const Widget<Image> face = ButtonFace(parent, look, caption);
  Text(face, theme::kStrong, std::move(caption)).OneLine();
  return Clickable(face);
}

Widget<Selectable> Hoverable(const Element& widget) { return AddControl<Selectable>(widget); }

Widget<Toggle> Switch(Parent parent, bool on) {
  constexpr Vec2 kSize{84, 46};
  constexpr float kInset = 5;
  const Widget<Toggle> toggle =
      AddControl<Toggle>(Box(parent, GrooveColor(parent), theme::kRound).Named("Switch").Size(kSize));
  toggle->offMarker = Knob(toggle, kSize.y - 2 * kInset).At(Anchor::Left, {kInset, 0});
  // On is a gold layer over the off knob, with a knob of its own at the right, so no knob has to
  // travel.
  toggle->onMarker = Box(toggle, theme::kGold, theme::kRound).Fill();
  Knob(toggle->onMarker, kSize.y - 2 * kInset).At(Anchor::Right, {kInset, 0});
  toggle->SetOnWithoutNotify(on);
  return toggle;
}

Widget<Slider> SliderBar(Parent parent, float value) {
  constexpr float kKnobSize = 36;
  constexpr float kTrackHeight = 14;
  const Widget<Slider> slider = AddControl<Slider>(Empty(parent, "Slider").MinWidth(kFieldWidth).Height(kKnobSize + 8));
  slider->swell = 0;
  // The track is inset by half a knob, 18, at either end, so that a knob centred on its end stays
  // within the slider: one 280 wide has a track of 244.
  slider->track = Box(slider, GrooveColor(parent), theme::kRound).Height(kTrackHeight).FillWidth(kKnobSize / 2);
  slider->fill = Box(slider->track, theme::kGold, theme::kRound).Fill();
  const Widget<Image> knob = Knob(slider->track, kKnobSize);
  slider->handle = knob;
  slider->targetGraphic = knob;
  slider->SetValueWithoutNotify(value);
  return slider;
}

Widget<Dropdown> DropdownBox(Parent parent, const List<std::string>& options) {
  const Widget<Dropdown> dropdown = AddControl<Dropdown>(Field(parent, "Dropdown"));
  dropdown->caption = Text(dropdown, theme::kStrong).OneLine().Grow();
  Icon(dropdown, 24, Glyph::ChevronDown);
  dropdown->buildList = BuildOptionList;
  dropdown->AddOptions(options);
  return dropdown;
}

Widget<InputField> TextInput(Parent parent, std::string placeholder) {
  const Widget<InputField> input = AddControl<InputField>(Field(parent, "Input"));
  input->swell = 0;
  const Widget<> window = Empty(input, "Window").FillWidth(kFieldInset).FillHeight().Masked();
  input->placeholder = Text(window, theme::kBody, std::move(placeholder)).OneLine().Fill().Colored(theme::kFadedInk);
  // Unlike the placeholder, the label hangs from the window's left edge without filling it, and
  // the window masks what runs past. The caret is the label's child, so it moves along with it.
  input->label = Text(window, theme::kStrong).OneLine().At(Anchor::Left);
  input->caret = Box(input->label, theme::kKeyword, 1).At(Anchor::Left).Size(3, 32);
  input->caret->SetEnabled(false);
  return input;
}

}  // namespace pebblor::ui
