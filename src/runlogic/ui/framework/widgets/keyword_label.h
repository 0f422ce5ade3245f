#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class KeywordDefinition;
class TextLabel;
class Typewriter;

/// The keywords of a label or list. It is their own list, so a receiver that keeps it sees later changes.
using KeywordRows = Ref<SharedList<Ref<KeywordDefinition>>>;
/// Shows or hides the tooltips of these keywords.
using KeywordTooltipHandler = Callback<void(KeywordRows, bool show)>;
using KeywordsChangedHandler = Callback<void(KeywordRows)>;

/// A panel that has keywords, and asks for their tooltips while the pointer is over it.
class KeywordPanel : public UiPanel, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  void SetHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed);
  /// The owner calls this as it shows or hides.
  void NotifyShown(bool shown) { onTooltip(shownKeywords, shown); }

  void OnPointerEnter(PointerEvent&) override { NotifyShown(true); }
  void OnPointerExit(PointerEvent&) override { NotifyShown(false); }

  const KeywordRows shownKeywords = New<SharedList<Ref<KeywordDefinition>>>();

 protected:
  void NotifyChanged() { onChanged(shownKeywords); }

 private:
  KeywordTooltipHandler onTooltip;
  KeywordsChangedHandler onChanged;
};

/// Shows a rule text, with each "[key]" of a keyword replaced by that keyword in colour. In the languages that add
/// endings to words, the colour runs on to the end of the word: "[Ember]s".
class KeywordLabel : public KeywordPanel {
 public:
  void SetText(std::string_view ruleText);
  /// Adds to the text and the keywords, without typing or replacing text tokens.
  void AppendText(std::string_view ruleText);
  std::string ExpandKeywords(std::string_view ruleText, bool keepShown);
  /// Types the text again, if there is a typewriter.
  void Replay();
  void SetTextEnabled(bool enable);
  void SetKeywordColor(Color color) { keywordColor = color; }

  /// A negative index appends.
  void InsertKeyword(Ref<KeywordDefinition> row, int index);
  void InsertKeywords(List<Ref<KeywordDefinition>> rows, int index);
  void ClearKeywords() { shownKeywords->Clear(); }

  /// The text on its own object, unless the scene names one.
  Ref<TextLabel> text;
  Ref<Typewriter> typewriter;
  /// Also explains the icons of coins, upgrade points, potions and relics. A die's sheet leaves them out, so that its
  /// tooltips stay few; the short lines of a choice have the room.
  bool explainsEveryIcon = false;

 private:
  Color keywordColor{1, 0, 1, 1};
};

/// The keywords that a label showing this rule text would explain, in the same order, its icons' among them.
List<Ref<KeywordDefinition>> KeywordsIn(std::string_view ruleText);

/// Keywords without a running text.
class KeywordList : public KeywordPanel {
 public:
  void SetKeywords(List<std::string> newKeys);
  /// Looks the same keys up again.
  void Refresh();
  void Clear();
  void ClearRows() { shownKeywords->Clear(); }

  /// Switches the container rather than its own object, and the tooltips with it.
  void SetActiveIfChanged(bool shown) override;
  void HideContainer();

  Ref<GameObject> container;

 private:
  List<std::string> keys;
};

}  // namespace pebblor
