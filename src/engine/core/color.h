/*
 * Defines a colour as four floats, with arithmetic that treats all four channels alike, opacity
 * included. No channel is clamped here, so sums and differences may leave the range from 0 to 1.
 * Interpolation relies on this, since the difference between its two colours is often negative.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pebblor {

/// Hue, saturation and value, each from 0 to 1.
struct Hsv {
  float hue = 0;
  float saturation = 0;
  float value = 0;
};

/// Red, green, blue and opacity, each normally from 0 to 1. A default one is transparent black.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
            static_cast<float>(a) / 255};
  }
  /// From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // Bits above the lowest 24 are dropped, so red needs no mask after its shift: 0xFFA500 gives
    // 255, 165 and 0.
    const int bits = static_cast<int>(rgb & 0xFFFFFF);
    return FromBytes(bits >> 16, (bits >> 8) & 0xFF, bits & 0xFF).WithAlpha(alpha);
  }
  static Color FromHsv(float hue, float saturation, float value);
  /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic name such as "red".
  static std::optional<Color> FromHtml(std::string_view text);

  Hsv ToHsv() const;
  /// "RRGGBB", without a leading '#'.
  std::string ToHtmlRgb() const;
  std::string ToHtmlRgba() const;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  // The factor scales opacity too: opaque white times 0.5 has an alpha of 0.5.
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  // Compares the floats exactly, so a colour that went through rounding may differ from its
  // source.
  bool operator==(const Color&) const = default;

  // Only declared here, because Color is still incomplete inside its own body; the definitions
  // follow the struct.
  static const Color kClear, kWhite, kBlack, kGray, kRed, kGreen, kBlue, kYellow, kCyan, kMagenta;
};

inline constexpr Color Color::kClear{0, 0, 0, 0};
inline constexpr Color Color::kWhite{1, 1, 1};
inline constexpr Color Color::kBlack{0, 0, 0};
inline constexpr Color Color::kGray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::kRed{1, 0, 0};
inline constexpr Color Color::kGreen{0, 1, 0};
inline constexpr Color Color::kBlue{0, 0, 1};
inline constexpr Color Color::kYellow{1, 0.92f, 0.016f};
inline constexpr Color Color::kCyan{0, 1, 1};
inline constexpr Color Color::kMagenta{1, 0, 1};

constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
// Limits t and not the channels, so a t of 1.5 gives the same as 1.
constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, t < 0 ? 0 : t > 1 ? 1 : t); }

}  // namespace pebblor
