#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/scene/asset.h"

namespace pebblor {

enum class TextureFormat {
  Rgba,   ///< Four bytes a pixel, with straight alpha.
  Alpha,  ///< One byte a pixel: coverage, or the distance field of glyphs.
};

enum class TextureWrap { Clamp, Repeat };

/// A block of a texture's pixels, counted from its top left corner.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// A picture whose pixels can be read and changed. Rows run from the top, and so do texture coordinates: (0, 0) is the
/// top left corner. A picture from a file or from SVG text is decoded only when its pixels are first needed, so a run
/// without a window never pays for it. One that cannot be decoded is logged and becomes a magenta checkerboard.
class Texture : public Asset {
 public:
  /// A fully transparent texture.
  Texture(int width, int height, TextureFormat format = TextureFormat::Rgba);

  /// An SVG or PNG file, named after the file. A relative path starts at the assets folder.
  static Ref<Texture> FromFile(const std::string& path);
  /// An SVG document, drawn at its own width and height. Shapes, paths and gradients work; text, filters, masks and
  /// <use> do not.
  static Ref<Texture> FromSvg(std::string name, std::string svg);

  int Width() const;
  int Height() const;
  TextureFormat Format() const { return format; }

  Color GetPixel(int x, int y) const;
  /// The pixels of a block, row by row.
  List<Color> GetPixels(PixelRect block) const;
  void SetPixels(PixelRect block, const List<Color>& pixels);
  /// Overwrites a block with tightly packed bytes in the texture's format.
  void SetBytes(PixelRect block, std::span<const std::uint8_t> source);
  std::span<const std::uint8_t> Bytes() const;

  /// Grows with every change of the pixels, which tells a backend to upload them again.
  int Revision() const { return revision; }

  TextureWrap wrap = TextureWrap::Clamp;

 private:
  int BytesPerPixel() const { return format == TextureFormat::Rgba ? 4 : 1; }
  void Measure() const;
  void Decode() const;
  void BecomePlaceholder(const std::string& reason) const;
  void CheckBlock(PixelRect block) const;

  TextureFormat format;
  int revision = 0;
  mutable int width;
  mutable int height;
  mutable std::string unreadPath;
  mutable std::string encoded;
  mutable std::vector<std::uint8_t> bytes;
};

}  // namespace pebblor
