/*
 * Turns marked-up text into a flat list of characters, each carrying the look in force where it
 * stands. The parser walks the text once and hands what lies between a '<' and the next '>' to
 * ReadTag. That emits line breaks and icons itself and passes other tags to OpenTags, which tracks
 * what is open. A refused tag is read as plain characters, starting with its '<'.
 */
#include "engine/ui/text/rich_text.h"

#include "engine/core/text.h"

namespace pebblor {
namespace {

constexpr char32_t kObjectCharacter = 0xFFFC;
constexpr float kLargestSize = 1000;

/// The tags that are open at a place in the text.
class OpenTags {
 public:
  explicit OpenTags(const TextStyle& style) : style(style) {}

  /// Takes what stands between the angle brackets, and answers whether it is a tag.
  bool Apply(std::string_view name, std::string_view value) {
    if (name == "color") return Open(colors, Color::FromHtml(value));
    if (name == "size") return Open(sizes, ReadSize(value));
    if (name.starts_with('#')) return Open(colors, Color::FromHtml(name));
    if (name == "/color") return Close(colors);
    if (name == "/size") return Close(sizes);
    if (name == "b" || name == "/b") return Nest(boldDepth, name == "b");
    if (name == "i" || name == "/i") return Nest(italicDepth, name == "i");
    return false;
  }

  StyledCharacter Styled(char32_t codePoint, std::string_view icon = {}) const {
    return {.codePoint = codePoint,
            .size = sizes.empty() ? style.size : sizes.back(),
            .bold = style.bold || boldDepth > 0,
            .italic = italicDepth > 0,
            .color = colors.empty() ? std::nullopt : std::optional(colors.back()),
            .icon = std::string(icon)};
  }

 private:
  template <class T>
  static bool Open(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  template <class T>
  static bool Close(std::vector<T>& stack) {
    // A closing tag with nothing open is swallowed too, not shown. Each kind has its own stack, so
    // tags of different kinds may overlap.
    if (!stack.empty()) stack.pop_back();
    return true;
  }

  static bool Nest(int& depth, bool opens) {
    // Stops at zero, so a stray closing tag does not cancel a later opening one.
    depth = std::max(depth + (opens ? 1 : -1), 0);
    return true;
  }

  // A percentage is of the style's size, not of the enclosing tag's: at size 28, "120%" gives 33.6
  // even inside <size=40>. Zero, negative, unreadable and too large sizes make the tag plain text.
  std::optional<float> ReadSize(std::string_view value) const {
    const bool percent = value.ends_with('%');
    if (percent) value.remove_suffix(1);
    const float size = TryParseFloat(value).value_or(0) * (percent ? style.size / 100 : 1);
    return size > 0 && size <= kLargestSize ? std::optional(size) : std::nullopt;
  }

  const TextStyle& style;
  std::vector<Color> colors;
  std::vector<float> sizes;
  int boldDepth = 0;
  int italicDepth = 0;
};

bool ReadTag(std::string_view tag, OpenTags& tags, std::vector<StyledCharacter>& characters) {
  const std::size_t equals = tag.find('=');
  const std::string_view name = tag.substr(0, equals);
  const std::string value = equals == std::string_view::npos ? "" : Trim(tag.substr(equals + 1), "\"");
  if (name == "br") {
    characters.push_back(tags.Styled('\n'));
  } else if (name == "icon" && !value.empty()) {
    characters.push_back(tags.Styled(kObjectCharacter, value));
  } else {
    return tags.Apply(name, value);
  }
  return true;
}

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& style) {
  std::vector<StyledCharacter> characters;
  OpenTags tags(style);
  for (std::size_t offset = 0; offset < text.size();) {
    // In "1 < 2 <b>x" the first '<' pairs with the only '>', and " 2 <b" is refused. Just that '<'
    // is consumed, so the real <b> is still found.
    const std::size_t end = style.rich && text[offset] == '<' ? text.find('>', offset) : std::string_view::npos;
    if (end != std::string_view::npos && ReadTag(text.substr(offset + 1, end - offset - 1), tags, characters)) {
      offset = end + 1;
    } else if (const char32_t codePoint = NextCodePoint(text, offset); codePoint != '\r') {
      characters.push_back(tags.Styled(codePoint == '\t' ? ' ' : codePoint));
    }
  }
  return characters;
}

}  // namespace pebblor
