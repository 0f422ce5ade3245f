// The run-time patterns of text.h: FormatNumber and FormatText, whose "{0:이가}" adds the Korean particle that fits.

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"
#include "engine/core/korean_particles.h"
#include "engine/core/text.h"

namespace pebblor {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;
// Bounds the digits that FormatNumber takes from a pattern and the places that Print scales by, so
// a large count in a pattern can't ask for a huge power of ten.
constexpr int kMostDigits = 20;
constexpr int kWidestField = 1000;

// How Print lays a number out. The prefix and suffix are views into the pattern or a literal, so a
// style must not outlive the pattern it was read from.
struct NumberStyle {
  int wholeDigits = 1;
  int fewestDecimals = 0;
  int mostDecimals = 0;
  bool markThousands = false;
  std::string_view prefix;
  std::string_view suffix;
};

int CountOf(std::string_view text, char wanted) {
  return static_cast<int>(std::count(text.begin(), text.end(), wanted));
}

/// Reads a pattern that is a picture of the number, such as "x#,0.0#".
NumberStyle StyleOfPicture(std::string_view pattern) {
  const std::size_t first = pattern.find_first_of("0#.");
  const std::size_t last = pattern.find_last_of("0#");
  // A lone "." is no picture: at least one 0 or # is needed. Throwing here also keeps `last + 1`
  // below from wrapping round.
  if (last == kNowhere) throw Error(fmt::format("\"{}\" is not a number pattern", pattern));
  const std::string_view picture = pattern.substr(first, last + 1 - first);
  const std::string_view whole = picture.substr(0, picture.find('.'));
  const std::string_view decimals = picture.substr(whole.size());
  // For "x#,0.0#" the whole part is "#,0" and the decimals are ".0#": one whole digit at least,
  // one to two decimals, thousands marked, prefix "x", no suffix.
  return {.wholeDigits = CountOf(whole, '0'),
          .fewestDecimals = CountOf(decimals, '0'),
          .mostDecimals = CountOf(decimals, '0') + CountOf(decimals, '#'),
          .markThousands = Contains(whole, ","),
          .prefix = pattern.substr(0, first),
          .suffix = pattern.substr(last + 1)};
}

std::string Print(double value, const NumberStyle& style) {
  if (style.suffix.ends_with('%')) value *= 100;
  const int places = std::min(style.mostDecimals, kMostDigits);
  const double scaled = std::round(std::abs(value) * std::pow(10, places));
  // The number is printed as one integer, scaled by 10 to the places and padded with zeros so that
  // at least one whole digit is left. 0.05 with two places becomes 5, then "005", which splits
  // into "0" and "05".
  const std::string digits = fmt::format("{:0{}.0f}", scaled, places + std::max(style.wholeDigits, 1));

  std::string whole = digits.substr(0, digits.size() - places);
  // Zeros at the end go until the fewest decimals are left: 2.5 under "0.0#" gives "50", which
  // shrinks to "5".
  std::string decimals = digits.substr(whole.size());
  while (std::ssize(decimals) > style.fewestDecimals && decimals.ends_with('0')) decimals.pop_back();
  if (style.markThousands) {
    // Goes from right to left, so an inserted comma doesn't shift the places still to come:
    // "1234567" becomes "1234,567", then "1,234,567".
    for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(at, ",");
  }
  // A value that rounds to zero gets no minus sign: -0.001 with two places prints as "0.00".
  const bool negative = value < 0 && scaled > 0;
  return fmt::format("{}{}{}{}{}{}", negative ? "-" : "", style.prefix, whole, decimals.empty() ? "" : ".", decimals,
                     style.suffix);
}

/// Fills what stands between a pair of braces.
std::string FillField(std::string_view field, const List<TextArgument>& arguments) {
  const std::size_t colon = field.find(':');
  // Without a colon, substr(0, npos) takes the whole field. "0,-8:N0" gives the places "0" and
  // "-8" and the form "N0".
  const List<std::string> place = Split(field.substr(0, colon), ',');
  const TextArgument& argument = arguments[ParseInt(place[0])];
  const std::string_view form = colon != kNowhere ? field.substr(colon + 1) : std::string_view();
  std::string text = argument.text;
  // A particle is tried first and is added to the argument's own text. Failing that, the form is a
  // number pattern, and an argument without a number keeps its text as it is.
  if (const std::optional<std::string> particle = KoreanParticle(argument.text, form)) {
    text += *particle;
  } else if (colon != kNowhere && argument.number) {
    text = FormatNumber(*argument.number, form);
  }

  // Clamping comes before abs, which would overflow on the lowest int.
  const int width = place.Count() > 1 ? std::clamp(ParseInt(place[1]), -kWidestField, kWidestField) : 0;
  const int padding = std::max(std::abs(width) - Utf8Length(text), 0);
  // A positive width puts the spaces in front, a negative one behind: "ab" in "{0,5}" gets three
  // spaces before it. Text wider than the field isn't cut.
  return text.insert(width < 0 ? text.size() : 0, padding, ' ');
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
  if (pattern.empty() || !std::isfinite(value)) return ToText(value);
  const std::optional<int> given = TryParseInt(pattern.substr(1));
  // Letter patterns are a letter with an optional count. "000" also parses as a count, but '0'
  // matches no case, so it falls through to the pictures.
  if (given || pattern.size() == 1) {
    const int digits = std::clamp(given.value_or(0), 0, kMostDigits);
    // A letter alone means two decimals, while "D" and "X" alone ask for no least number of
    // digits.
    const int places = given ? digits : 2;
    switch (ToUpper(pattern).front()) {
      case 'D': return Print(value, {.wholeDigits = digits});
      case 'F': return Print(value, {.fewestDecimals = places, .mostDecimals = places});
      case 'N': return Print(value, {.fewestDecimals = places, .mostDecimals = places, .markThousands = true});
      // The suffix is what makes Print multiply by 100, so 0.256 under "P1" gives "25.6%".
      case 'P': return Print(value, {.fewestDecimals = places, .mostDecimals = places, .suffix = "%"});
      case 'X': {
        // The cast keeps the low 32 bits, so -1 prints as "ffffffff".
        const std::string hex = fmt::format("{:0{}x}", static_cast<std::uint32_t>(std::llround(value)), digits);
        return pattern.front() == 'X' ? ToUpper(hex) : hex;
      }
    }
  }
  return Print(value, StyleOfPicture(pattern));
}

std::string FormatTextList(std::string_view pattern, const List<TextArgument>& arguments) {
  std::string text;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const char c = pattern[at];
    if (c != '{' && c != '}') {
      // Doubled braces stand for one: "{{{0}}}" puts the first argument between a single pair.
      text += c;
    } else if (at + 1 < pattern.size() && pattern[at + 1] == c) {
      text += pattern[++at];
    } else {
      const std::size_t close = pattern.find('}', at);
      if (c == '}' || close == kNowhere) throw Error(fmt::format("Unpaired brace in \"{}\"", pattern));
      text += FillField(pattern.substr(at + 1, close - at - 1), arguments);
      // Skips the field that was just filled. Its text isn't scanned again, so braces within an
      // argument come out unchanged.
      at = close;
    }
  }
  return text;
}

}  // namespace pebblor
