#include "runlogic/ui/framework/widgets/keyword_label.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "engine/core/text.h"
#include "engine/ui/text_label.h"
#include "engine/ui/typewriter.h"
#include "runlogic/data/texts/keyword_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"

namespace pebblor {
namespace {

constexpr std::string_view kRunEnd = "</color>";
/// Marks a coloured run that is to end with its word.
constexpr char kOpenRunMark = '@';
constexpr std::string_view kWordSeparators = " .,\n";
constexpr int kMostOpenRuns = 100;

/// The distinct bracketed tokens, brackets included, in the order of their first appearance.
List<std::string> TokensOf(std::string_view text) {
  List<std::string> tokens;
  for (size_t open = text.find('['); open != text.npos;) {
    const size_t close = text.find(']', open);
    if (close == text.npos) break;
    tokens.AddUnique(std::string(text.substr(open, close - open + 1)));
    open = text.find('[', close);
  }
  return tokens;
}

/// The icon of a rarer item in a text, such as the star of [spark], brings the item's keyword along, which explains it
/// in a tooltip while the icon stays as it is; so does the dot of [item], which stands for an item of any kind. The
/// three common items are taught by the guided run, and left out so that every face's tooltips do not fill with them.
constexpr std::array<std::string_view, 4> kExplainedItems = {"Spark", "Tar", "Ash", "Item"};

Ref<KeywordDefinition> ItemKeywordOf(std::string_view name) {
  for (std::string_view item : kExplainedItems) {
    if (name.size() == item.size() && std::tolower(name[0]) == std::tolower(item[0]) &&
        name.substr(1) == item.substr(1))
      return KeywordTable::Get(item);
  }
  return nullptr;
}

/// Most tables draw their tokens as icons while they load, as the relics and the gear do: there the item's icon stands
/// where its token stood, and brings the same keyword along.
void AddKeywordsOfItemIcons(std::string_view text, SharedList<Ref<KeywordDefinition>>& shown) {
  for (std::string_view item : kExplainedItems) {
    std::string token = "[" + std::string(item) + "]";
    token[1] = static_cast<char>(std::tolower(token[1]));
    if (!Contains(text, GameUtils::ReplaceTextTokens(token))) continue;
    if (const auto row = KeywordTable::Get(item)) shown.AddUnique(row);
  }
}

void CloseRunsAtWordEnds(std::string& text) {
  for (int closed = 0; closed < kMostOpenRuns; ++closed) {
    const size_t mark = text.find(kOpenRunMark);
    if (mark == text.npos) return;
    text.insert(std::min(text.find_first_of(kWordSeparators, mark), text.size()), kRunEnd);
    text.erase(mark, 1);
  }
}

}  // namespace

void KeywordPanel::SetHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed) {
  onTooltip = tooltip;
  onChanged = changed;
}

void KeywordLabel::SetText(std::string_view ruleText) {
  if (!text) text = GetComponent<TextLabel>();
  std::string shown = GameUtils::ReplaceTextTokens(ExpandKeywords(ruleText, /*keepShown=*/false));
  typewriter ? typewriter->ShowText(std::move(shown)) : text->SetText(std::move(shown));
}

void KeywordLabel::AppendText(std::string_view ruleText) {
  const std::string addition = ExpandKeywords(ruleText, /*keepShown=*/true);
  text->SetText(text->GetText() + addition);
}

std::string KeywordLabel::ExpandKeywords(std::string_view ruleText, bool keepShown) {
  std::string expanded(ruleText);
  if (!keepShown) ClearKeywords();
  for (const std::string& token : TokensOf(ruleText)) {
    const std::string name = Replace(Replace(token, "[", ""), "]", "");
    const auto row = KeywordTable::Get(name);
    if (!row) {
      if (const auto item = ItemKeywordOf(name)) shownKeywords->AddUnique(item);
      continue;
    }
    shownKeywords->Add(row);
    const std::string run = "<color=#" + TrimStart(GameUtils::ColorToHex(keywordColor), "#") + ">" + row->extraText;
    if (GameUtils::IsKindOneOrFour(GameManager::Instance()->languageIndex)) {
      expanded = Replace(expanded, token, run + kOpenRunMark);
      CloseRunsAtWordEnds(expanded);
    } else {
      expanded = Replace(expanded, token, run + std::string(kRunEnd));
    }
  }
  AddKeywordsOfItemIcons(ruleText, *shownKeywords);
  NotifyChanged();
  return expanded;
}

void KeywordLabel::Replay() {
  if (typewriter) typewriter->ShowText(text->GetText());
}

void KeywordLabel::SetTextEnabled(bool enable) { text->SetEnabled(enable); }

void KeywordLabel::InsertKeyword(Ref<KeywordDefinition> row, int index) {
  if (row) InsertKeywords({row}, index);
}

void KeywordLabel::InsertKeywords(List<Ref<KeywordDefinition>> rows, int index) {
  if (index < 0) index = shownKeywords->Count();
  for (const auto& row : rows) shownKeywords->Insert(index++, row);
  NotifyChanged();
}

void KeywordList::SetKeywords(List<std::string> newKeys) {
  ClearRows();
  keys = std::move(newKeys);
  for (const std::string& key : keys) {
    if (const auto row = KeywordTable::Get(key)) shownKeywords->Add(row);
  }
  NotifyChanged();
}

void KeywordList::Refresh() {
  if (!keys.IsEmpty()) SetKeywords(keys);
}

void KeywordList::Clear() {
  ClearRows();
  keys.Clear();
}

void KeywordList::SetActiveIfChanged(bool shown) {
  if (container) container->SetActive(shown);
  NotifyShown(shown);
}

void KeywordList::HideContainer() {
  if (container) container->SetActive(false);
}

}  // namespace pebblor
