#pragma once

#include <string>

#include "engine/core/coroutine.h"
#include "engine/core/list.h"
#include "engine/core/ordered_map.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"

namespace pebblor {

class KeywordDefinition;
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
  /// Unpins, and forgets what was collected. The boxes stay until the next `Refresh`.
  void Clear();
  void Refresh();
  /// Both of those, as a panel needs before it shows something else.
  void Reset();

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
  /// Moves the stack, laid out, beside the panel's words.
  void StandBeside(Ref<KeywordPanel> panel);
  void Collect(const List<Ref<KeywordDefinition>>& rows);
  bool ShowBox(Ref<KeywordDefinition> row);

  OrderedMap<std::string, Ref<KeywordDefinition>> collected;
  /// The key in each box that is in use, from the first box on.
  List<std::string> shownKeys;
  bool pinned = false;
  bool codexHooked = false;
};

}  // namespace pebblor
