/*
 * Builds the elements that only show something. Texts and glyph icons take their ink from the
 * surface under their parent through `InkAt`, once, when they are built, so moving one to another
 * surface later does not recolour it. A counter or meter returns a handle with the component of an
 * inner part but the frame of the outer one, so that sizing and placing it act on the whole.
 */
#include "scenes/widgets/displays.h"

#include "engine/ui/canvas.h"
#include "scenes/widgets/containers.h"

namespace pebblor::ui {
namespace {

// The flag is set for a glyph without a colour of its own. An unknown name gives an empty icon.
InlineIcon FindInlineIcon(std::string_view name) {
  const std::optional<Glyph> glyph = GlyphNamed(name);
  return glyph ? InlineIcon{ColoredGlyphSprite(*glyph), !NaturalColor(*glyph)} : InlineIcon{};
}

}  // namespace

Color InkAt(Parent place, theme::Tone tone) {
  const bool onCream = IsOnCream(place);
  if (tone == theme::Tone::Faded) return onCream ? theme::kFadedInk : theme::kMist;
  if (tone == theme::Tone::Accent) return onCream ? theme::kKeyword : theme::kGold;
  return onCream ? theme::kInk : theme::kCream;
}

Widget<TextLabel> Text(Parent parent, theme::Type type, std::string text) {
  TextLabel::SetIconSource(FindInlineIcon);
  const Widget<TextLabel> label(Empty(parent, "Text").Add<TextLabel>());
  label->SetStyle({.size = type.size, .bold = type.bold, .minScale = theme::kSmallestTextScale});
  label->color = InkAt(parent, type.tone);
  label->SetText(std::move(text));
  return label;
}

Widget<Typewriter> TypedText(Parent parent, theme::Type type) {
  const Widget<TextLabel> label = Text(parent, type).AlignY(Align::Start);
  const Widget<Typewriter> typewriter(label.Add<Typewriter>());
  typewriter->label = label;
  return typewriter;
}

Widget<TextLabel> WorldText(Parent parent, float emSize, std::string text) {
  TextLabel::SetIconSource(FindInlineIcon);
  const Widget<TextLabel> label(TextLabel::CreateInWorld("Text", parent.transform, emSize));
  label->GetComponent<Canvas>()->faceCamera = true;
  label->SetText(std::move(text));
  return label.Colored(theme::kCream).Outlined();
}

Widget<Image> Icon(Parent parent, float size, Ref<Sprite> sprite) {
  const Widget<Image> icon = Box(parent, Color::kWhite).Named("Icon").Size(size, size);
  // Drops the rounded rectangle that `Box` set up, so that the sprite is all the icon draws.
  icon->shape.reset();
  icon->sprite = sprite;
  icon->preserveAspect = true;
  return icon;
}

Widget<Image> Icon(Parent parent, float size, Glyph glyph) {
  // White leaves a glyph's own colours as they are; the others are tinted with the ink.
  return Icon(parent, size, ColoredGlyphSprite(glyph)).Colored(NaturalColor(glyph) ? Color::kWhite : InkAt(parent));
}

Widget<TextLabel> Counter(Parent parent, Glyph glyph, std::string text, theme::Type type) {
  const float em = type.size;
  // The padding grows with the type: at a size of 20 it is 7 at the left, 13 at the right and 4
  // above and below, beside a glyph of 25.
  const Widget<Image> chip = Chip(parent).Named("Counter").Pad({em * 0.35f, em * 0.2f, em * 0.65f, em * 0.2f});
  Icon(chip, em * 1.25f, glyph);
  return {Text(chip, type, std::move(text)).OneLine(), chip};
}

Widget<TextLabel> Price(Parent parent, std::string text) {
  return Counter(parent, Glyph::Coin, std::move(text)).Named("Price");
}

Widget<Image> Meter(Parent parent, Color color, float height) {
  constexpr float kLeastWidth = 120;
  const Widget<Image> groove = Box(parent, IsOnCream(parent) ? theme::kSand : theme::kNight, theme::kRound);
  groove.Named("Meter").Height(height).MinWidth(kLeastWidth);
  const Widget<Image> bar = Box(groove, color, theme::kRound).Named("Bar").Fill();
  bar->shape->shade = 0.12f;
  return {bar, groove};
}

}  // namespace pebblor::ui
