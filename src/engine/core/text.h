#pragma once

#include <fmt/core.h>

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/list.h"

// Helpers for UTF-8 texts. None depends on a locale; letter case means that of ASCII.
namespace pebblor {

enum class EmptyPieces { Keep, Drop };

/// An empty text gives one empty piece, unless those are dropped.
List<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);
List<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty = EmptyPieces::Keep);
/// Splits at each of the given characters.
List<std::string> SplitAny(std::string_view text, std::string_view separators, EmptyPieces empty = EmptyPieces::Keep);
std::string Join(const List<std::string>& pieces, std::string_view separator);

inline constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

std::string Trim(std::string_view text, std::string_view characters = kWhiteSpace);
std::string TrimStart(std::string_view text, std::string_view characters = kWhiteSpace);
std::string TrimEnd(std::string_view text, std::string_view characters = kWhiteSpace);
/// Replaces every occurrence, from left to right. An empty pattern changes nothing.
std::string Replace(std::string_view text, std::string_view pattern, std::string_view replacement);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
/// Empty, or nothing but white space.
inline bool IsBlank(std::string_view text) { return text.find_first_not_of(kWhiteSpace) == std::string_view::npos; }

/// These accept white space around the value, a sign, and nothing else.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> TryParseBool(std::string_view text);
/// These throw where the ones above give nothing.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);

/// The shortest text that reads back as the same number: "2", "0.1".
std::string ToText(int value);
std::string ToText(std::int64_t value);
std::string ToText(float value);
std::string ToText(double value);
/// Prints by a pattern: "D2" or "00" (padded), "F1" or "0.0" (fixed), "0.##" (up to two decimals), "N0" or "#,0"
/// (thousands marked), "P0" (per cent), "X2" (hexadecimal).
std::string FormatNumber(double value, std::string_view pattern);

/// One argument of FormatText: a text, a number or a truth value.
struct TextArgument {
  TextArgument(std::string text) : text(std::move(text)) {}
  TextArgument(std::string_view text) : text(text) {}
  TextArgument(const char* text) : text(text) {}
  TextArgument(bool value) : text(value ? "True" : "False") {}
  TextArgument(float value) : text(ToText(value)), number(value) {}
  TextArgument(double value) : text(ToText(value)), number(value) {}
  template <std::integral T>
  TextArgument(T value) : text(std::to_string(value)), number(static_cast<double>(value)) {}

  std::string text;
  std::optional<double> number;
};

/// Fills a pattern known only at run time: "{0}", "{1:00}" (see FormatNumber), "{0,-8}" (padded), "{{" and "}}".
/// Throws on a malformed pattern or a missing argument. For a pattern in the code, use fmt::format.
std::string FormatTextList(std::string_view pattern, const List<TextArgument>& arguments);
template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... args) {
  List<TextArgument> arguments;
  (arguments.Add(TextArgument(args)), ...);
  return FormatTextList(pattern, arguments);
}

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Reads the character at the offset and moves past it. A malformed byte reads as the replacement character.
char32_t NextCodePoint(std::string_view text, std::size_t& offset);
void AppendUtf8(std::string& text, char32_t codePoint);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
/// Counts characters, not bytes.
int Utf8Length(std::string_view text);

}  // namespace pebblor
