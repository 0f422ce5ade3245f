#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text_layout.h"

namespace pebblor {

/// What an <icon=name> tag shows.
struct InlineIcon {
  Ref<Sprite> sprite;
  /// Whether it takes the colour of the text around it.
  bool tinted = false;
};

/// A UTF-8 text with the tags of rich_text.h. It is shaped again only when the text, the style or the room changes.
class TextLabel final : public Graphic, public ILayoutContent {
 public:
  static constexpr int kAllCharacters = std::numeric_limits<int>::max();
  using IconSource = InlineIcon (*)(std::string_view name);

  /// A centred text on a canvas of its own, one em being `emSize` in the world. It reads from -Z.
  static Ref<TextLabel> CreateInWorld(std::string name, Ref<Transform> parent, float emSize);
  static void SetIconSource(IconSource source);

  const std::string& GetText() const { return text; }
  /// All of the new text is visible.
  void SetText(std::string newText);
  /// The text as it reads: without tags or icons.
  std::string PlainText();
  /// Tags do not count; an icon counts as one.
  int CharacterCount();
  char32_t CharacterAt(int index);
  /// The lines as they are painted in the present rectangle.
  const TextLayout& Lines();

  float PreferredWidth() override;
  float PreferredHeight(float width) override;
  void Paint(Painter& painter, const Rect& rect) override;

  const TextStyle& GetStyle() const { return style; }
  void SetStyle(const TextStyle& value);

  // Only painting reads these, so they need no setter.
  Align alignX = Align::Start;
  Align alignY = Align::Center;
  /// A rim round the letters, for a text that stands on the world rather than on a panel.
  Color outlineColor;
  /// The characters after this many keep their room but are not painted.
  int visibleCharacters = kAllCharacters;

 private:
  /// A layout and the room it was made for.
  struct Cached {
    Vec2 room;
    TextLayout layout;
  };

  /// Tells the layouts that the room this text needs may have changed.
  void NoteLayoutChanged();
  const std::vector<StyledCharacter>& Characters();
  const TextLayout& Wrapped(std::optional<Cached>& cache, float width);

  std::string text;
  TextStyle style;
  /// The style that the characters were parsed with; none when they are stale.
  std::optional<TextStyle> parsedStyle;
  std::vector<StyledCharacter> characters;
  std::optional<Cached> unwrapped;
  std::optional<Cached> wrapped;
  std::optional<Cached> fitted;
};

}  // namespace pebblor
