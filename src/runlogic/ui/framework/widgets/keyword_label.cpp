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

/// An icon of a text that brings a keyword along.
struct ExplainedIcon {
  /// As the texts write it between brackets, in lower case.
  std::string_view token;
  std::string_view keyword;
};

/// The icon of a rarer item in a text, such as the star of [spark], brings the item's keyword along, which explains it
/// in a tooltip while the icon stays as it is; so does the dot of [item], which stands for an item of any kind, and the
/// mark of a [seal]. The three common items are taught by the guided run, and left out so that every face's tooltips
/// do not fill with them.
constexpr std::array<ExplainedIcon, 5> kExplainedIcons = {
    {{"spark", "Spark"}, {"tar", "Tar"}, {"ash", "Ash"}, {"item", "Item"}, {"seal", "SealedFace"}}};

/// The icons of what a run counts and holds, explained only where a label asks for every icon.
constexpr std::array<ExplainedIcon, 4> kCountedIcons = {
    {{"coin", "Coins"}, {"upgrade", "Upgrade"}, {"potion", "Potion"}, {"relic", "Relic"}}};

template <class Visit>
void ForEachExplainedIcon(bool everyIcon, Visit visit) {
  for (const ExplainedIcon& icon : kExplainedIcons) visit(icon);
  if (!everyIcon) return;
  for (const ExplainedIcon& icon : kCountedIcons) visit(icon);
}

Ref<KeywordDefinition> IconKeywordOf(std::string_view name, bool everyIcon) {
  Ref<KeywordDefinition> found;
  ForEachExplainedIcon(everyIcon, [&](const ExplainedIcon& icon) {
    if (!found && !name.empty() && std::tolower(name[0]) == icon.token[0] && name.substr(1) == icon.token.substr(1))
      found = KeywordTable::Get(icon.keyword);
  });
  return found;
}

/// Most tables draw their tokens as icons while they load, as the relics and the gear do: there the item's icon stands
/// where its token stood, and brings the same keyword along.
void AddKeywordsOfIcons(std::string_view text, SharedList<Ref<KeywordDefinition>>& shown, bool everyIcon) {
  ForEachExplainedIcon(everyIcon, [&](const ExplainedIcon& icon) {
    const std::string token = "[" + std::string(icon.token) + "]";
    if (!Contains(text, GameUtils::ReplaceTextTokens(token))) return;
    if (const auto row = KeywordTable::Get(icon.keyword)) shown.AddUnique(row);
  });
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

List<Ref<KeywordDefinition>> KeywordsIn(std::string_view ruleText) {
  SharedList<Ref<KeywordDefinition>> rows;
  for (const std::string& token : TokensOf(ruleText)) {
    const std::string name = Replace(Replace(token, "[", ""), "]", "");
    if (const auto row = KeywordTable::Get(name)) {
      rows.AddUnique(row);
    } else if (const auto icon = IconKeywordOf(name, /*everyIcon=*/false)) {
      rows.AddUnique(icon);
    }
  }
  AddKeywordsOfIcons(ruleText, rows, /*everyIcon=*/false);
  return rows;
}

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
      if (const auto icon = IconKeywordOf(name, explainsEveryIcon)) shownKeywords->AddUnique(icon);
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
  AddKeywordsOfIcons(ruleText, *shownKeywords, explainsEveryIcon);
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
