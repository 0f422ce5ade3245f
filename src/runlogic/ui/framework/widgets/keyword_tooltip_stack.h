#pragma once

#include <string>

#include "engine/core/coroutine.h"
#include "engine/core/list.h"
#include "engine/core/ordered_map.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"

namespace pebblor {

class KeywordDefinition;
class RectTransform;
class TextLabel;

/// Explains one keyword.
class KeywordTooltipBox : public UiPanel {
 public:
  void SetKeyword(Ref<KeywordDefinition> row);

  Ref<TextLabel> title;
  Ref<TextLabel> description;
};

/// Explains the keywords of a panel's texts. It collects every keyword that the panel's labels report, and shows a box
/// for those of the label under the pointer or, when pinned, for all. Keywords beyond its boxes go unexplained.
class KeywordTooltipStack : public UiPanel {
 public:
  void Init();
  void RegisterCodexCallback();
  void OnCodexShown(bool open);

  /// The two handlers that a label or list reports to.
  void OnKeywordsChanged(KeywordRows rows) { Collect(*rows); }
  void OnKeywordTooltip(KeywordRows rows, bool show);
  KeywordTooltipHandler TooltipHandler() { return {this, &KeywordTooltipStack::OnKeywordTooltip}; }
  KeywordsChangedHandler ChangedHandler() { return {this, &KeywordTooltipStack::OnKeywordsChanged}; }

  /// Only keywords that were collected get a box.
  void ShowFor(const List<Ref<KeywordDefinition>>& rows);
  void ShowAllCollected();
  /// Shows these beside what is shown, collected anew: a list that forgets what it collected as one row loses the
  /// highlight must still explain the next row's words.
  void Explain(const List<Ref<KeywordDefinition>>& rows);
  void HideAll();
  void SetPinned(bool pin);
  bool IsPinned() const { return pinned; }
  /// Unpins, and forgets what was collected. The boxes stay until the next `Refresh`.
  void Clear();
  void Refresh();
  /// Both of those, as a panel needs before it shows something else.
  void Reset();
  /// Where the stack stands against the words that it explains: on their right, or else their left, level with their
  /// top; or under them, from their left edge, as under a card whose side has no room for it.
  enum class Side { Beside, Under };
  /// A stack that stands beside its words keeps there while it shows, as a card that pins it wants; the next words
  /// under the pointer, or a `Clear`, take their place.
  void StandBeside(Ref<RectTransform> words, Side side = Side::Beside);
  void LateUpdate() override;

  List<Ref<KeywordTooltipBox>> boxes;
  /// Whether the keywords that a keyword mentions are explained with it.
  bool followNested = true;
  /// Whether the boxes come up beside the words under the pointer, rather than where the stack was built: a stack that
  /// serves a whole screen from its corner stood far from the tag it explained.
  bool standsBesideItsWords = false;

 private:
  /// In pixels of a screen 1080 high: the room between the boxes and the words that they explain.
  static constexpr float kGapToTheWords = 12;
  static constexpr float kLaidOutHeight = 1080;

  static Ref<KeywordPanel> PanelOf(const KeywordRows& rows);
  /// Moves the stack, laid out, beside the words.
  void MoveBeside(const RectTransform& words);
  /// The stack's top left corner on the screen, against words with these corners, for a stack of this size.
  Vec2 CornerAgainst(Vec2 wordsLow, Vec2 wordsHigh, Vec2 size) const;
  void Collect(const List<Ref<KeywordDefinition>>& rows);
  bool ShowBox(Ref<KeywordDefinition> row);

  OrderedMap<std::string, Ref<KeywordDefinition>> collected;
  /// The key in each box that is in use, from the first box on.
  List<std::string> shownKeys;
  bool pinned = false;
  bool codexHooked = false;
  /// What the stack stands beside; a card laid out after it pinned the stack moves it again.
  Ref<RectTransform> beside;
  Side side = Side::Beside;
};

}  // namespace pebblor
