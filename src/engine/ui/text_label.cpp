/*
 * Parses a text into styled characters, lays them out on demand and paints them as glyph quads and
 * icons. Measuring, line queries and painting all pass through Characters(), which parses again
 * and drops the three cached layouts once the text or style has changed. Each layout also
 * remembers its room, so a resized rectangle is noticed when the lines are next asked for.
 */
#include "engine/ui/text_label.h"

#include <deque>

#include "engine/core/reset.h"
#include "engine/core/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"
#include "engine/ui/text/fonts.h"

namespace pebblor {
namespace {

constexpr float kWorldTextSize = 64;
// These are in ems.
constexpr float kOutlineWidth = 0.075f;
// A corner shifts right by its height above the baseline times this, so the baseline stays put: a
// corner 40 units up moves 8.
constexpr float kItalicSlant = 0.2f;
constexpr Rect kIconBox{0.07f, -0.18f, kIconAdvance - 0.14f, kIconAdvance - 0.14f};

Resettable<TextLabel::IconSource> iconSource;

// The share of the spare room that goes before the text. If the text is larger than its room the
// spare is negative, and a centred text sticks out equally at both ends.
float ShareBefore(Align align) { return align == Align::Start ? 0.0f : align == Align::End ? 1.0f : 0.5f; }

/// A character at its place on the baseline.
struct Inked {
  // Only a reference, so the character must stay where it is until the letters are painted.
  const StyledCharacter& character;
  Vec2 pen;
  float em;
  Color color;

  Rect Placed(const Rect& box) const { return Rect::FromMinMax(pen + box.Min() * em, pen + box.Max() * em); }
};

void PaintLetters(Painter& painter, const std::vector<Inked>& letters, std::optional<Color> outline) {
  std::vector<DrawVertex> corners;
  Ref<Texture> page;
  for (const Inked& letter : letters) {
    const GlyphImage& image = Fonts::ImageOf(letter.character.codePoint, letter.character.bold);
    if (!image.texture) continue;
    // The gathered corners belong to the old page, so they are drawn with it before the new one
    // takes over.
    if (image.texture != page) {
      painter.DrawQuads(std::exchange(page, image.texture), DrawMode::Glyph, corners);
      corners.clear();
    }
    // The rim fades with its letter: an outline alpha of 0.8 on a half transparent letter gives
    // 0.4.
    const Color color = outline ? outline->WithAlpha(outline->a * letter.color.a) : letter.color;
    Painter::AppendQuad(corners, letter.Placed(image.box), image.uv, color);
    // These are the corners of the quad just appended. A rim of 0.075 ems takes 0.075 * 4 = 0.3 of
    // weight.
    for (DrawVertex& corner : std::span(corners).last(4)) {
      if (outline) corner.weight = kOutlineWidth * Fonts::kWeightPerEm;
      if (letter.character.italic) corner.position.x += (corner.position.y - letter.pen.y) * kItalicSlant;
    }
  }
  painter.DrawQuads(page, DrawMode::Glyph, corners);
}

void PaintIcon(Painter& painter, const Inked& icon) {
  // Without a source the sprite is empty, and the icon shows as a magenta box like one that has no
  // picture.
  const InlineIcon found = *iconSource ? (*iconSource)(icon.character.icon) : InlineIcon{};
  const Rect rect = icon.Placed(kIconBox);
  if (found.sprite) {
    painter.DrawSprite(*found.sprite, rect, found.tinted ? icon.color : Color::kWhite.WithAlpha(icon.color.a));
  } else {
    painter.FillRounded(rect, 0, Color::kMagenta, Color::kBlack);
  }
}

}  // namespace

Ref<TextLabel> TextLabel::CreateInWorld(std::string name, Ref<Transform> parent, float emSize) {
  const Ref<Canvas> canvas = Canvas::CreateInWorld(std::move(name), parent, Vec2(kWorldTextSize), emSize);
  canvas->GetRectTransform()->SetSizeDelta({0, 0});
  const auto label = canvas->GetGameObject()->AddComponent<TextLabel>();
  label->SetStyle({.size = kWorldTextSize, .bold = true});
  label->alignX = Align::Center;
  return label;
}

void TextLabel::SetIconSource(IconSource source) { *iconSource = source; }

void TextLabel::SetText(std::string newText) {
  // Comes before the comparison, so that setting the same text again still reveals all of it.
  visibleCharacters = kAllCharacters;
  if (newText == text) return;
  text = std::move(newText);
  // An empty value differs from every style, which forces the next Characters() to parse.
  parsedStyle.reset();
  NoteLayoutChanged();
}

void TextLabel::SetStyle(const TextStyle& value) {
  if (value == style) return;
  style = value;
  NoteLayoutChanged();
}

void TextLabel::NoteLayoutChanged() {
  if (!IsAlive()) return;
  if (RectTransform* element = RectTransform::Cast(GetTransform().Get())) element->NoteLayoutChanged();
}

std::string TextLabel::PlainText() {
  std::string plain;
  for (const StyledCharacter& character : Characters()) {
    if (character.icon.empty()) AppendUtf8(plain, character.codePoint);
  }
  return plain;
}

int TextLabel::CharacterCount() { return static_cast<int>(Characters().size()); }

char32_t TextLabel::CharacterAt(int index) { return Characters().at(index).codePoint; }

const std::vector<StyledCharacter>& TextLabel::Characters() {
  if (parsedStyle != style) {
    parsedStyle = style;
    characters = ParseRichText(text, style);
    unwrapped = wrapped = fitted = std::nullopt;
  }
  return characters;
}

const TextLayout& TextLabel::Wrapped(std::optional<Cached>& cache, float width) {
  // Called for its effect: it may empty the very cache passed in, so it must run before the check
  // below.
  Characters();
  if (!cache || cache->room.x != width) cache = {{width, kInfinity}, TextLayout::Wrap(characters, style, width)};
  return cache->layout;
}

const TextLayout& TextLabel::Lines() {
  Characters();
  const Vec2 room = GetRectTransform()->Size();
  if (!fitted || fitted->room != room) fitted = {room, TextLayout::Fit(characters, style, room)};
  return fitted->layout;
}

float TextLabel::PreferredWidth() { return Wrapped(unwrapped, kInfinity).size.x; }

float TextLabel::PreferredHeight(float width) {
  // A width that holds the longest line changes nothing, so the unwrapped layout answers and the
  // wrapped one is kept for narrower widths. Both are measured at full scale, whatever the style's
  // minScale.
  return (width >= PreferredWidth() ? Wrapped(unwrapped, kInfinity) : Wrapped(wrapped, width)).size.y;
}

void TextLabel::Paint(Painter& painter, const Rect& rect) {
  const TextLayout& layout = Lines();
  const float top = rect.YMax() - (rect.height - layout.size.y) * ShareBefore(alignY);
  // The ellipses of cut lines, which the letters refer to while they are painted.
  std::deque<StyledCharacter> ellipses;
  std::vector<Inked> letters;
  const auto ink = [&](const StyledCharacter& character, float offset, const TextLayout::Line& line) {
    const float left = rect.x + (rect.width - line.width) * ShareBefore(alignX);
    // A tag's colour replaces the label's but is still faded by the label's alpha.
    const Color shade = character.color ? character.color->WithAlpha(character.color->a * color.a) : color;
    const Inked inked{character, {left + offset, top - line.baseline}, character.size * layout.scale, shade * tint};
    if (!character.icon.empty()) {
      PaintIcon(painter, inked);
    } else if (character.codePoint > ' ') {
      letters.push_back(inked);
    }
  };
  for (const TextLayout::Line& line : layout.lines) {
    for (int i = line.begin; i < std::min(line.end, visibleCharacters); ++i)
      ink(characters[i], layout.offsets[i], line);
    if (line.cut && line.end < visibleCharacters) {
      // A deque does not move its elements as it grows at the end, so the references held by
      // earlier letters stay valid.
      ellipses.push_back(TextLayout::EllipsisOf(characters, line));
      ink(ellipses.back(), layout.offsets[line.end], line);
    }
  }
  // All rims go first, so that none covers a neighbouring letter.
  if (outlineColor.a > 0) PaintLetters(painter, letters, outlineColor);
  PaintLetters(painter, letters, std::nullopt);
}

}  // namespace pebblor
