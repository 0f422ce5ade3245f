/*
 * Splits, trims, parses and prints text, and converts between UTF-8 and code points. The splitting
 * functions share one loop that differs only in how a separator is found, and Replace is built
 * from Split and Join. Number parsing goes through one template, with the throwing forms wrapped
 * around the optional ones. All decoding passes through NextCodePoint and all encoding through
 * AppendUtf8, so both directions agree on what counts as a character.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <charconv>

#include "engine/core/error.h"

namespace pebblor {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

// With Keep, "a,,b" gives "a", "" and "b", and a separator at the end gives a last empty piece;
// Drop leaves the empty ones out.
template <class FindSeparator>
List<std::string> SplitWhere(std::string_view text, std::size_t separatorSize, EmptyPieces empty, FindSeparator find) {
  List<std::string> pieces;
  while (true) {
    // An empty separator would be found at offset 0 for ever, so it is not searched for and the
    // text stays one piece.
    const std::size_t end = separatorSize > 0 ? find(text) : kNowhere;
    const std::string_view piece = text.substr(0, end);
    if (!piece.empty() || empty == EmptyPieces::Keep) pieces.Add(std::string(piece));
    if (end == kNowhere) return pieces;
    text.remove_prefix(end + separatorSize);
  }
}

char LowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

template <class Number>
std::optional<Number> TryParseNumber(std::string_view text) {
  const std::string trimmed = Trim(text);
  // from_chars takes a minus but no plus, so a plus is skipped here. "+-5" keeps its plus and is
  // therefore refused.
  const char* first = trimmed.data() + (trimmed.starts_with('+') && !trimmed.starts_with("+-") ? 1 : 0);
  const char* last = trimmed.data() + trimmed.size();
  Number value{};
  const auto [end, failure] = std::from_chars(first, last, value);
  // Stopping short of the end refuses "12px"; a value out of the type's range fails too.
  return failure == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

template <class T>
T Require(std::optional<T> value, std::string_view text, std::string_view kind) {
  if (!value) throw Error(fmt::format("\"{}\" is not {}", text, kind));
  return *value;
}

/// The number of bytes in the character that starts with this one; 0 when none can.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0x80 to 0xBF only continue a character, and 0xC0 and 0xC1 could only start an overlong form of
  // ASCII.
  if (lead < 0xC2) return 0;
  return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
}

int EncodedLength(char32_t codePoint) {
  return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

// 0xD800 to 0xDFFF are the surrogates of UTF-16, which stand for no character of their own.
bool IsCharacter(char32_t codePoint) { return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF); }

}  // namespace

List<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
  return Split(text, std::string_view(&separator, 1), empty);
}

List<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
  return SplitWhere(text, separator.size(), empty, [&](std::string_view rest) { return rest.find(separator); });
}

List<std::string> SplitAny(std::string_view text, std::string_view separators, EmptyPieces empty) {
  // Any one of the separators is a single byte, hence the size of 1.
  return SplitWhere(text, 1, empty, [&](std::string_view rest) { return rest.find_first_of(separators); });
}

std::string Join(const List<std::string>& pieces, std::string_view separator) {
  std::string joined;
  for (int i = 0; i < pieces.Count(); ++i) joined.append(i > 0 ? separator : "").append(pieces[i]);
  return joined;
}

std::string Trim(std::string_view text, std::string_view characters) {
  return TrimEnd(TrimStart(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
  // When everything is trimmed the search gives npos, and substr throws for a start past the end;
  // the minimum turns that into an empty result.
  return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
  // When everything is trimmed, npos + 1 wraps to 0 and the result is empty.
  return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

std::string Replace(std::string_view text, std::string_view pattern, std::string_view replacement) {
  if (!Contains(text, pattern)) return std::string(text);
  // Empty pieces must be kept: "a--b" splits into "a", "" and "b", so each dash gets its
  // replacement.
  return Join(Split(text, pattern), replacement);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = LowerCase(c);
  return lower;
}

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = UpperCase(c);
  return upper;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // Given both ends, std::equal also refuses texts of different lengths.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return LowerCase(x) == LowerCase(y); });
}

std::optional<int> TryParseInt(std::string_view text) { return TryParseNumber<int>(text); }
std::optional<std::int64_t> TryParseInt64(std::string_view text) { return TryParseNumber<std::int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParseNumber<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return TryParseNumber<double>(text); }

std::optional<bool> TryParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

int ParseInt(std::string_view text) { return Require(TryParseInt(text), text, "a whole number"); }
float ParseFloat(std::string_view text) { return Require(TryParseFloat(text), text, "a number"); }

std::string ToText(int value) { return std::to_string(value); }
std::string ToText(std::int64_t value) { return std::to_string(value); }
std::string ToText(float value) { return fmt::format("{}", value); }
std::string ToText(double value) { return fmt::format("{}", value); }

char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
  if (offset >= text.size()) return kReplacementCharacter;
  // The offset moves past the lead byte before any check, so malformed input still advances by one
  // byte and loops over a text come to an end.
  const auto lead = static_cast<unsigned char>(text[offset++]);
  const int length = SequenceLength(lead);
  if (length == 1) return lead;
  if (length == 0 || offset + length - 1 > text.size()) return kReplacementCharacter;

  // The mask keeps the payload of the lead byte. For the bytes E2 82 AC the length is 3 and the
  // mask 0x0F, so 0x2, 0x02 and 0x2C join into 0x20AC.
  char32_t codePoint = lead & (0x7F >> length);
  for (int i = 0; i < length - 1; ++i) {
    const auto byte = static_cast<unsigned char>(text[offset + i]);
    // The offset still stands just after the lead, so the byte that broke the sequence is read
    // afresh by the next call.
    if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
    codePoint = codePoint << 6 | (byte & 0x3F);
  }
  // Refuses overlong forms: E0 80 80 decodes to 0, which needs one byte and not three.
  if (!IsCharacter(codePoint) || EncodedLength(codePoint) != length) return kReplacementCharacter;
  offset += length - 1;
  return codePoint;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
  constexpr char32_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  if (!IsCharacter(codePoint)) codePoint = kReplacementCharacter;
  const int followers = EncodedLength(codePoint) - 1;
  // The index is the number of bytes that follow: 0x20AC has two, so the lead is 0xE0 | 0x2, and
  // the loop adds 0x82 and 0xAC.
  text += static_cast<char>(kLeadMarks[followers] | codePoint >> (6 * followers));
  for (int i = followers - 1; i >= 0; --i) text += static_cast<char>(0x80 | (codePoint >> (6 * i) & 0x3F));
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codePoints;
  for (std::size_t offset = 0; offset < text.size();) codePoints += NextCodePoint(text, offset);
  return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t codePoint : codePoints) AppendUtf8(text, codePoint);
  return text;
}

// Each malformed byte that decodes to a replacement character counts as one.
int Utf8Length(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

}  // namespace pebblor
