/*
 * Builds icons as SVG text from shape files and makes sprites of them. ComposeIcon writes the
 * plate first and then the glyphs in order, so later shapes lie on top, and paint is applied by
 * replacing the text #fff in the shapes. Plates, glyphs and spots share one grid of 64 units,
 * drawn at 192 pixels, or 3 pixels a unit. GlyphSprite and ColoredGlyphSprite keep their sprites
 * in a shared cache, while ComposeIcon makes a new one on each call.
 */
#include "scenes/art/glyphs.h"

#include <array>

#include "engine/core/enum_names.h"
#include "engine/core/files.h"
#include "engine/core/reset.h"
#include "engine/core/text.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "scenes/theme.h"

namespace pebblor {

// Ends the range at the last real glyph, which leaves Count out. As a specialisation it has to
// stand before anything that would instantiate the template for Glyph.
template <>
struct EnumRange<Glyph> {
  static constexpr int kMin = 0;
  static constexpr int kMax = static_cast<int>(Glyph::Count) - 1;
};

namespace {

constexpr int kGlyphCount = static_cast<int>(Glyph::Count);
constexpr int kIconPixels = 192;
/// Glyphs and plates are drawn on a square of this size.
constexpr float kGrid = 64;
constexpr Vec2 kMiddle{kGrid / 2, kGrid / 2};
constexpr float kRimWidth = 3.2f;

/// Where a glyph goes on a square plate.
struct Spot {
  // In grid units, where {32, 32} is the middle of the plate.
  Vec2 center;
  float scale;
};

/// By the number of glyphs.
constexpr Spot kSpots[3][3] = {{{{32, 32}, 0.66f}},
                               {{{25, 26}, 0.54f}, {{45, 44}, 0.38f}},
                               {{{32, 21}, 0.46f}, {{19, 45}, 0.35f}, {{45, 45}, 0.35f}}};

// Indexed by the glyph's enum value; an empty entry has not been asked for yet.
struct Cache {
  std::array<Ref<Sprite>, kGlyphCount> white;
  std::array<Ref<Sprite>, kGlyphCount> colored;
};

Resettable<Cache> cache;

/// How much room a plate has for glyphs, against a square one.
float RoomOn(Plate plate, int glyphCount) {
  switch (plate) {
    // With no plate edge to stay within, glyphs may grow: a lone one takes 0.66 * 1.36, about 0.9
    // of the grid.
    case Plate::None: return glyphCount == 1 ? 1.36f : 1.14f;
    case Plate::Square: return 1;
    case Plate::Diamond: return 0.76f;
    case Plate::Shield: return 0.8f;
    default: return 0.86f;
  }
}

std::string Html(Color color) { return "#" + color.ToHtmlRgb(); }

/// The elements inside the root of an SVG file.
std::string ReadShapes(const std::string& path) {
  const std::string svg = Files::Read(Files::AssetPath(path));
  // The first '>' has to be the end of the root tag, so a file must not begin with an XML
  // declaration or a comment.
  const std::size_t start = svg.find('>') + 1;
  return svg.substr(start, svg.rfind("</svg>") - start);
}

std::string ShapesOf(Glyph glyph) { return ReadShapes("art/glyphs/" + GlyphName(glyph) + ".svg"); }

std::string Placed(const std::string& shapes, const std::string& paint, Spot spot) {
  // Scaling works from the top left corner, so the corner is set back by half the scaled grid. For
  // {25, 26} at 0.54 that is 17.28, which puts the corner at {7.72, 8.72}.
  const Vec2 corner = spot.center - kMiddle * spot.scale;
  return fmt::format(R"svg(<g transform="translate({} {}) scale({})">{}</g>)svg", corner.x, corner.y, spot.scale,
                     Replace(shapes, "#fff", paint));
}

/// The rasteriser cannot outline a group, so the shapes are stamped all round their place instead.
std::string Rim(const std::string& shapes, Color color, Spot spot) {
  // Ten stamps stand 36 degrees apart. Their offset shrinks with the glyph, so at scale 0.5 the
  // rim is 1.6 units wide. The stamps also cover the middle, so the glyph itself has to be drawn
  // after them.
  constexpr int kStamps = 10;
  std::string stamps;
  for (int i = 0; i < kStamps; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / kStamps;
    const Vec2 offset = Vec2(std::cos(angle), std::sin(angle)) * kRimWidth * spot.scale;
    stamps += Placed(shapes, Html(color), {spot.center + offset, spot.scale});
  }
  return stamps;
}

std::string DrawPlate(Plate plate, Color color) {
  if (plate == Plate::None) return "";
  const std::string shapes = ReadShapes("art/plates/" + ToLower(EnumName(plate)) + ".svg");
  // The gradient runs from a lightened colour at the top to the plain one at 0.8 of the height,
  // 51.2 units down, and stays plain below.
  const std::string sheen =
      fmt::format(R"(<defs><linearGradient id="sheen" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{}">)"
                  R"(<stop offset="0" stop-color="{}"/><stop offset="0.8" stop-color="{}"/></linearGradient></defs>)",
                  kGrid, Html(Lerp(color, Color::kWhite, 0.22f)), Html(color));
  // The darker plate underneath shows as an edge. The upper one is smaller and sits 0.8 higher, so
  // on a shape that fills the grid the edge is 1.76 units at the top and 3.36 at the bottom.
  return sheen + Placed(shapes, Html(Lerp(color, theme::kInk, 0.3f)), {kMiddle, 1}) +
         Placed(shapes, "url(#sheen)", {kMiddle - Vec2(0, 0.8f), 0.92f});
}

// A glyph with a natural colour keeps it and gets a rim. Any other takes the recipe's colour
// without a plate, ink on a light plate, and paper over a darker copy of itself on a dark one.
std::string DrawGlyph(Glyph glyph, const IconRecipe& recipe, Spot spot) {
  const std::string shapes = ShapesOf(glyph);
  const bool bare = recipe.plate == Plate::None;
  if (const std::optional<Color> natural = NaturalColor(glyph)) {
    const Color lightRim = glyph == Glyph::Tar ? theme::kMist : theme::kPaper;
    // Without a plate the ground is unknown, and only Tar is treated as lying on a dark one.
    const bool darkGround = bare ? glyph == Glyph::Tar : !theme::IsLight(recipe.color);
    // The light rim is for a dark glyph on dark ground. Otherwise the rim is the glyph's own
    // colour, darkened.
    const Color rim = darkGround && !theme::IsLight(*natural) ? lightRim : Lerp(*natural, theme::kInk, 0.62f);
    return Rim(shapes, rim, spot) + Placed(shapes, Html(*natural), spot);
  }
  if (bare) return Placed(shapes, Html(recipe.color), spot);
  if (theme::IsLight(recipe.color)) return Placed(shapes, Html(theme::kInk), spot);
  return Placed(shapes, Html(Lerp(recipe.color, theme::kInk, 0.45f)), {spot.center + Vec2(0, 1.4f), spot.scale}) +
         Placed(shapes, Html(theme::kPaper), spot);
}

Ref<Sprite> ToSprite(std::string name, const std::string& shapes) {
  return Sprite::FromSvg(
      std::move(name),
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 {1} {1}">{2}</svg>)",
                  kIconPixels, kGrid, shapes));
}

}  // namespace

// Fewer than three words leave no glyph and fail. More than three glyphs pass here and are refused
// only by ComposeIcon.
IconRecipe IconRecipe::Parse(std::string_view text) {
  const auto fail = [&] { return Error(fmt::format("\"{}\" is not a plate, a colour and glyphs", text)); };
  const List<std::string> words = Split(text, ' ', EmptyPieces::Drop);
  if (words.Count() < 3 || !Color::FromHtml(words[1])) throw fail();
  IconRecipe recipe{ParseEnum<Plate>(words[0], true), *Color::FromHtml(words[1])};
  for (int i = 2; i < words.Count(); ++i) {
    const std::optional<Glyph> glyph = GlyphNamed(words[i]);
    if (!glyph) throw fail();
    recipe.glyphs.Add(*glyph);
  }
  return recipe;
}

Ref<Sprite> ComposeIcon(std::string name, const IconRecipe& recipe) {
  const int count = recipe.glyphs.Count();
  if (count < 1 || count > std::ssize(kSpots)) throw Error("The icon '" + name + "' needs one to three glyphs");
  const float room = RoomOn(recipe.plate, count);
  std::string shapes = DrawPlate(recipe.plate, recipe.color);
  for (int i = 0; i < count; ++i) {
    const Spot& spot = kSpots[count - 1][i];
    // The room scales both the size and the distance from the middle. The first of two glyphs on a
    // diamond moves from {25, 26} to {26.68, 27.44}, and its scale falls from 0.54 to 0.41.
    shapes += DrawGlyph(recipe.glyphs[i], recipe, {kMiddle + (spot.center - kMiddle) * room, spot.scale * room});
  }
  return ToSprite(std::move(name), shapes);
}

Ref<Sprite> GlyphSprite(Glyph glyph) {
  // A reference into the cache, so the assignment below fills the entry. Glyph::Count is out of
  // range, and at() throws for it.
  Ref<Sprite>& sprite = cache->white.at(static_cast<int>(glyph));
  if (!sprite) sprite = ToSprite(GlyphName(glyph), ShapesOf(glyph));
  return sprite;
}

Ref<ParticleSystem> GlyphParticles(Ref<Transform> parent, const ParticleSettings& settings, Glyph glyph, Color color) {
  const auto particles = GameObject::Create(GlyphName(glyph), parent)->AddComponent<ParticleSystem>();
  particles->settings = settings;
  particles->texture = GlyphSprite(glyph)->texture;
  particles->SetStartColor(color);
  return particles;
}

Ref<Sprite> ColoredGlyphSprite(Glyph glyph) {
  if (!NaturalColor(glyph)) return GlyphSprite(glyph);
  Ref<Sprite>& sprite = cache->colored.at(static_cast<int>(glyph));
  // The recipe names no colour, because DrawGlyph does not read it for a bare glyph that has a
  // natural one.
  if (!sprite) sprite = ComposeIcon(GlyphName(glyph), {.plate = Plate::None, .glyphs = {glyph}});
  return sprite;
}

// A glyph listed here gains a rim in every composed icon and an entry of its own among the
// coloured sprites.
std::optional<Color> NaturalColor(Glyph glyph) {
  switch (glyph) {
    case Glyph::Ember: return theme::kEmber;
    case Glyph::Dew: return theme::kDew;
    case Glyph::Moss: return theme::kMoss;
    case Glyph::Spark: return theme::kSpark;
    case Glyph::Tar: return theme::kTar;
    case Glyph::Ash: return theme::kAsh;
    case Glyph::Coin: return theme::kGold;
    default: return std::nullopt;
  }
}

// Each capital but the first gets an underscore before it, so ArrowUpLeft becomes arrow_up_left.
std::string GlyphName(Glyph glyph) {
  std::string name;
  for (char letter : EnumName(glyph)) {
    if (letter >= 'A' && letter <= 'Z' && !name.empty()) name += '_';
    name += letter;
  }
  return ToLower(name);
}

std::optional<Glyph> GlyphNamed(std::string_view name) {
  // Numbers are turned away before the enum parser sees them, so that 3 cannot stand for Spark by
  // its position.
  if (TryParseInt(name)) return std::nullopt;
  return TryParseEnum<Glyph>(Replace(name, "_", ""), true);
}

}  // namespace pebblor
