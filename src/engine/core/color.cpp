/*
 * Converts colours between RGB, HSV and HTML text. FromHtml takes a leading '#' as the sign of hex
 * digits and looks up everything else in a table of names. Text that fits neither gives an empty
 * optional.
 */
#include "engine/core/color.h"

#include <charconv>

#include "engine/core/math.h"
#include "engine/core/text.h"

namespace pebblor {
namespace {

struct NamedColor {
  std::string_view name;
  std::uint32_t rgb;
};

// "green" is darker here than Color::kGreen, which equals "lime".
constexpr NamedColor kNamedColors[] = {
    {"black", 0x000000},  {"white", 0xFFFFFF},  {"grey", 0x808080},   {"gray", 0x808080},  {"red", 0xFF0000},
    {"green", 0x008000},  {"blue", 0x0000FF},   {"yellow", 0xFFFF00}, {"cyan", 0x00FFFF},  {"magenta", 0xFF00FF},
    {"orange", 0xFFA500}, {"purple", 0x800080}, {"lime", 0x00FF00},   {"brown", 0xA52A2A}, {"silver", 0xC0C0C0},
};

std::optional<Color> FromHexDigits(std::string_view digits) {
  const std::size_t count = digits.size();
  if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;
  const std::size_t width = count < 6 ? 1 : 2;
  int channels[] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < count / width; ++i) {
    const char* first = digits.data() + i * width;
    unsigned value = 0;
    // Parsing may stop early, so "1G" is refused by where it ended.
    if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
    // A single digit is doubled: A is 10, and 10 * 0x11 is 170, or AA.
    channels[i] = static_cast<int>(width == 1 ? value * 0x11 : value);
  }
  return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

int ToByte(float channel) { return RoundToInt(Clamp01(channel) * 255); }

}  // namespace

Color Color::FromHsv(float hue, float saturation, float value) {
  // At hue 0 with full saturation and value, phases 5, 3 and 1 give 1, 0 and 0, which is red.
  const auto channel = [&](float phase) {
    const float sector = Repeat(phase + hue * 6, 6);
    return value * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
  };
  return {channel(5), channel(3), channel(1)};
}

std::optional<Color> Color::FromHtml(std::string_view text) {
  if (text.starts_with('#')) return FromHexDigits(text.substr(1));
  for (const auto& [name, rgb] : kNamedColors) {
    if (EqualsIgnoreCase(text, name)) return Hex(rgb);
  }
  return std::nullopt;
}

Hsv Color::ToHsv() const {
  const float value = std::max({r, g, b});
  const float range = value - std::min({r, g, b});
  // Greys have no hue, and the divisions below need a range above zero.
  if (range <= 0 || value <= 0) return {0, 0, value};
  // Magenta gives a sector of -1, which Repeat wraps round to a hue of 5/6.
  const float sector = value == r ? (g - b) / range : value == g ? 2 + (b - r) / range : 4 + (r - g) / range;
  return {Repeat(sector / 6, 1), range / value, value};
}

std::string Color::ToHtmlRgb() const { return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b)); }
std::string Color::ToHtmlRgba() const { return fmt::format("{}{:02X}", ToHtmlRgb(), ToByte(a)); }

}  // namespace pebblor
