/*
 * Stores pixels and loads pictures in stages. The factories only note a path or SVG text; Measure
 * reads the file and looks for a size in the SVG tag, and Decode makes the pixels. Width and
 * Height go through Measure and pixel access through Decode, so these const methods may load and
 * fill the mutable fields. A picture that fails at either stage becomes a placeholder, so it still
 * has a size and pixels.
 */
#include "engine/graphics/texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/text.h"

namespace pebblor {
namespace {

constexpr int kPlaceholderSize = 64;
constexpr int kPlaceholderSquare = 16;
constexpr int kMaxSize = 16384;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Clamping comes first, so 1.7 gives 255 instead of wrapping round; 0.2 gives 51.
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255)); }

/// A whole number of pixels in the document's root tag, or 0 when the size is given in some other way.
int SvgDimension(std::string_view svg, const std::string& attribute) {
  const std::size_t start = svg.find("<svg");
  if (start == std::string_view::npos) return 0;
  // If no '>' follows, the count is huge and substr takes the rest of the text.
  const std::string_view tag = svg.substr(start, svg.find('>', start) - start);
  // The leading space keeps "stroke-width=" from matching when "width" is sought.
  const std::size_t found = tag.find(" " + attribute + "=");
  if (found == std::string_view::npos) return 0;
  // The 3 covers the space, the equals sign and the opening quote. The limit keeps substr from
  // throwing when the tag ends there.
  const std::string_view value = tag.substr(std::min(found + attribute.size() + 3, tag.size()));
  return Clamp(TryParseInt(value.substr(0, value.find_first_of("\"'"))).value_or(0), 0, kMaxSize);
}

Surface DecodeToRgba(const std::string& encoded) {
  // SDL reads straight from this memory without copying it, so the string must outlive the stream.
  // IMG_Load_RW closes the stream itself because of the 1.
  SDL_RWops* stream = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
  const Surface loaded(stream ? IMG_Load_RW(stream, 1) : nullptr, SDL_FreeSurface);
  // RGBA32 means the byte order red, green, blue, alpha on every machine, which is how GetPixels
  // reads them.
  return {loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface};
}

}  // namespace

Texture::Texture(int width, int height, TextureFormat format) : format(format), width(width), height(height) {
  // Zero is allowed, since the factories start at 0 by 0 to mark a size not yet known.
  if (std::min(width, height) < 0 || std::max(width, height) > kMaxSize) {
    throw Error(fmt::format("A texture cannot measure {} by {}", width, height));
  }
  bytes.resize(static_cast<std::size_t>(width) * height * BytesPerPixel());
}

Ref<Texture> Texture::FromFile(const std::string& path) {
  auto texture = New<Texture>(0, 0);
  texture->name = Files::StemOf(path);
  texture->unreadPath = std::filesystem::path(path).is_absolute() ? path : Files::AssetPath(path);
  return texture;
}

Ref<Texture> Texture::FromSvg(std::string name, std::string svg) {
  auto texture = New<Texture>(0, 0);
  texture->name = std::move(name);
  texture->encoded = std::move(svg);
  return texture;
}

int Texture::Width() const {
  Measure();
  return width;
}

int Texture::Height() const {
  Measure();
  return height;
}

Color Texture::GetPixel(int x, int y) const { return GetPixels({x, y, 1, 1})[0]; }

List<Color> Texture::GetPixels(PixelRect block) const {
  CheckBlock(block);
  List<Color> pixels;
  for (int y = block.y; y < block.y + block.height; ++y) {
    for (int x = block.x; x < block.x + block.width; ++x) {
      // In an RGBA texture 100 pixels wide, (3, 2) is pixel 203 and starts at byte 812.
      const std::uint8_t* pixel = &bytes[static_cast<std::size_t>(y * width + x) * BytesPerPixel()];
      pixels.Add(format == TextureFormat::Rgba ? Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3])
                                               : Color::FromBytes(255, 255, 255, pixel[0]));
    }
  }
  return pixels;
}

void Texture::SetPixels(PixelRect block, const List<Color>& pixels) {
  std::vector<std::uint8_t> packed;
  for (const Color& pixel : pixels) {
    // An Alpha texture keeps only the alpha of each colour.
    if (format == TextureFormat::Rgba) packed.insert(packed.end(), {ToByte(pixel.r), ToByte(pixel.g), ToByte(pixel.b)});
    packed.push_back(ToByte(pixel.a));
  }
  SetBytes(block, packed);
}

void Texture::SetBytes(PixelRect block, std::span<const std::uint8_t> source) {
  // This also decodes the picture, so it must come before any use of width or bytes.
  CheckBlock(block);
  const std::size_t rowBytes = static_cast<std::size_t>(block.width) * BytesPerPixel();
  // A wrong count throws before anything is written, which also covers SetPixels.
  if (source.size() != rowBytes * block.height) throw Error("The pixels do not fill the block of texture " + name);
  for (int row = 0; row < block.height; ++row) {
    const std::size_t start = static_cast<std::size_t>((block.y + row) * width + block.x) * BytesPerPixel();
    std::copy_n(source.data() + row * rowBytes, rowBytes, bytes.data() + start);
  }
  ++revision;
}

std::span<const std::uint8_t> Texture::Bytes() const {
  Decode();
  return bytes;
}

void Texture::Measure() const {
  if (width > 0 && height > 0) return;
  if (!unreadPath.empty()) {
    // The path is cleared before reading, so a file is tried only once, even if that fails.
    const std::string path = std::exchange(unreadPath, {});
    encoded = Files::TryRead(path).value_or("");
    if (encoded.empty()) return BecomePlaceholder("nothing could be read from " + path);
  }
  width = SvgDimension(encoded, "width");
  height = SvgDimension(encoded, "height");
  // No path is left at this point, so Decode does not call back into Measure.
  if (width == 0 || height == 0) Decode();
}

void Texture::Decode() const {
  if (!unreadPath.empty()) Measure();
  // Tested after Measure, which may itself have decoded the picture or made the placeholder.
  if (!bytes.empty()) return;
  // The encoded data is given up here and freed once decoding ends.
  const Surface surface = DecodeToRgba(std::exchange(encoded, {}));
  if (!surface || surface->w == 0 || surface->h == 0) return BecomePlaceholder("it is no SVG or PNG picture");
  // The decoded size replaces the one read from the SVG tag.
  width = surface->w;
  height = surface->h;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * BytesPerPixel();
  bytes.resize(rowBytes * height);
  for (int row = 0; row < height; ++row) {
    // SDL may pad its rows, so pitch can exceed rowBytes and one copy of the whole block would
    // skew the picture.
    std::memcpy(&bytes[row * rowBytes], static_cast<const char*>(surface->pixels) + row * surface->pitch, rowBytes);
  }
}

void Texture::BecomePlaceholder(const std::string& reason) const {
  Log::Error("Cannot load the image \"{}\": {}", name, reason);
  width = height = kPlaceholderSize;
  // Pixels are appended, so bytes must be empty on entry, as it is in both callers.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Pixel (20, 0) lies in square 1 + 0, which is odd and so black; (20, 20) gives 2 and is
      // magenta.
      const std::uint8_t lit = (x / kPlaceholderSquare + y / kPlaceholderSquare) % 2 == 0 ? 255 : 0;
      if (format == TextureFormat::Rgba) bytes.insert(bytes.end(), {lit, 0, lit});
      bytes.push_back(255);
    }
  }
}

void Texture::CheckBlock(PixelRect block) const {
  Decode();
  // Subtracting instead of adding x and width avoids overflow with huge values. In a texture 64
  // wide, a block at x 60 may be at most 4 wide.
  if (std::min({block.x, block.y, block.width, block.height}) < 0 || block.width > width - block.x ||
      block.height > height - block.y) {
    throw Error("The block lies outside texture " + name);
  }
}

}  // namespace pebblor
