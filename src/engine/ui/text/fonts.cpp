#include "engine/ui/text/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <unordered_map>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/reset.h"
#include "engine/graphics/texture.h"

namespace pebblor {
namespace {

constexpr int kPixelsPerEm = 64;
/// How many pixels the distance field reaches to each side of the outline. The canvas shader counts on it.
constexpr int kSpread = 8;
static_assert(Fonts::kWeightPerEm == kPixelsPerEm / (2.0f * kSpread));
constexpr int kPageSize = 2048;
constexpr float kFallbackAdvance = 0.5f;

constexpr char kSystemFonts[] = "/usr/share/fonts/truetype";

/// What texts are drawn in until the program chooses.
List<FontFiles> PlainFonts() { return {{"dejavu", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}}; }

char32_t KeyOf(char32_t codePoint, bool bold) { return codePoint << 1 | (bold ? 1 : 0); }

/// The open font files and what has been measured in them. Only a new choice of fonts changes its answers, so it
/// outlives resets.
class Typeface {
 public:
  /// A character's place in one of the fonts. Index 0 is the box that stands for a missing one.
  struct Glyph {
    FT_Face face = nullptr;
    FT_UInt index = 0;
    float advance = kFallbackAdvance;
  };

  static Typeface& Instance() {
    static Typeface typeface;
    return typeface;
  }

  const Glyph& Find(char32_t codePoint, bool bold) {
    if (!isOpen) Open();
    const auto [entry, isNew] = glyphs.try_emplace(KeyOf(codePoint, bold));
    if (isNew) entry->second = Measure(codePoint, bold ? boldFaces : regularFaces);
    return entry->second;
  }

  /// The fonts are opened when a character is first asked for, so that the program may choose them before.
  /// False when the fonts were chosen already.
  bool Choose(const List<FontFiles>& fonts) {
    if (fonts == chosen) return false;
    chosen = fonts;
    Close();
    return true;
  }

 private:
  Typeface() {
    if (FT_Init_FreeType(&library) != 0) throw Error("FreeType cannot be started");
    FT_Property_Set(library, "bsdf", "spread", &kSpread);
  }
  ~Typeface() { FT_Done_FreeType(library); }

  void Open() {
    for (const FontFiles& files : chosen) {
      Open(files.folder, files.regular, regularFaces);
      Open(files.folder, files.bold, boldFaces);
    }
    isOpen = true;
  }

  void Close() {
    for (FT_Face face : regularFaces) FT_Done_Face(face);
    for (FT_Face face : boldFaces) FT_Done_Face(face);
    regularFaces.clear();
    boldFaces.clear();
    glyphs.clear();
    isOpen = false;
  }

  /// A copy among the assets comes before the system's.
  void Open(const std::string& folder, const std::string& file, std::vector<FT_Face>& faces) {
    for (const std::string& place : {Files::AssetPath("fonts"), Files::Combine(kSystemFonts, folder)}) {
      FT_Face face = nullptr;
      if (FT_New_Face(library, Files::Combine(place, file).c_str(), 0, &face) != 0) continue;
      FT_Set_Pixel_Sizes(face, 0, kPixelsPerEm);
      faces.push_back(face);
      return;
    }
    Log::Error("The font {} is missing", file);
  }

  static Glyph Measure(char32_t codePoint, const std::vector<FT_Face>& faces) {
    Glyph glyph;
    for (FT_Face face : faces) {
      glyph = {face, FT_Get_Char_Index(face, codePoint)};
      if (glyph.index != 0) break;
    }
    if (glyph.face && FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_SCALE) == 0) {
      glyph.advance = static_cast<float>(glyph.face->glyph->advance.x) / glyph.face->units_per_EM;
    }
    return glyph;
  }

  FT_Library library = nullptr;
  List<FontFiles> chosen = PlainFonts();
  bool isOpen = false;
  std::vector<FT_Face> regularFaces;
  std::vector<FT_Face> boldFaces;
  std::unordered_map<char32_t, Glyph> glyphs;
};

/// The distance fields of the characters painted so far, packed in rows on pages.
class Atlas {
 public:
  const GlyphImage& Find(char32_t codePoint, bool bold) {
    const auto [entry, isNew] = images.try_emplace(KeyOf(codePoint, bold));
    if (isNew) entry->second = Render(Typeface::Instance().Find(codePoint, bold));
    return entry->second;
  }

 private:
  GlyphImage Render(const Typeface::Glyph& glyph) {
    // The field is taken from a bitmap, since the one from outlines has seams where a font's contours overlap.
    if (!glyph.face || FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return {};
    const FT_GlyphSlot slot = glyph.face->glyph;
    if (slot->bitmap.rows == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return {};

    const Vec2Int size(slot->bitmap.width, slot->bitmap.rows);
    const Vec2Int corner = Reserve(size);
    page->SetBytes({corner.x, corner.y, size.x, size.y}, {slot->bitmap.buffer, std::size_t(size.x * size.y)});
    const Vec2 bottomLeft(slot->bitmap_left, slot->bitmap_top - size.y);
    return {page, Rect::FromMinMax(Vec2(corner) / float(kPageSize), Vec2(corner + size) / float(kPageSize)),
            Rect::FromMinMax(bottomLeft / float(kPixelsPerEm), (bottomLeft + Vec2(size)) / float(kPixelsPerEm))};
  }

  Vec2Int Reserve(Vec2Int size) {
    if (cursor.x + size.x > kPageSize) cursor = {0, rowBottom};
    if (!page || cursor.y + size.y > kPageSize) {
      page = New<Texture>(kPageSize, kPageSize, TextureFormat::Alpha);
      cursor = {0, 0};
      rowBottom = 0;
    }
    rowBottom = std::max(rowBottom, cursor.y + size.y + 1);
    return std::exchange(cursor, {cursor.x + size.x + 1, cursor.y});
  }

  std::unordered_map<char32_t, GlyphImage> images;
  Ref<Texture> page;
  Vec2Int cursor{0, 0};
  int rowBottom = 0;
};

Resettable<Atlas> atlas;

}  // namespace

void Fonts::Use(const List<FontFiles>& fonts) {
  // The characters painted so far may come from another font now.
  if (Typeface::Instance().Choose(fonts)) *atlas = Atlas();
}

float Fonts::Advance(char32_t codePoint, bool bold) { return Typeface::Instance().Find(codePoint, bold).advance; }

bool Fonts::HasCharacter(char32_t codePoint) { return Typeface::Instance().Find(codePoint, false).index != 0; }

const GlyphImage& Fonts::ImageOf(char32_t codePoint, bool bold) { return atlas->Find(codePoint, bold); }

}  // namespace pebblor
