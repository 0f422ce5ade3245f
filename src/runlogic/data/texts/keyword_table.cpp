/*
 * Reads the localized keyword table into two maps, then links keywords to the ones they nest. A
 * keyword that stands in both maps is one shared object, so a change made through either shows in
 * both. Linking waits until the whole table is read, because a row may nest one that comes after
 * it. The party's dice are put into a description only when GetResolvedText is called, since the
 * party differs from run to run.
 */
#include "runlogic/data/texts/keyword_table.h"

#include "engine/core/error.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "engine/core/text.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/framework/utilities/csv_reader.h"
#include "runlogic/run/inventories/dice_inventory.h"

namespace pebblor {

namespace {

/// Unlike elsewhere, a translated row decides all of a keyword's texts: a language may leave one empty on purpose.
std::string ReadText(const Record& record, std::string_view textColumn) {
  // There are three cases: no translated row gives the record's own text, a translated row without
  // the column throws, and an empty translated cell is returned empty.
  if (!record.Translations()) return record.Text(textColumn);
  if (!record.Translations()->Contains(textColumn)) {
    throw Error(fmt::format("its translated row has no column \"{}\"", textColumn));
  }
  return record.Translation(textColumn);
}

Ref<KeywordDefinition> ReadKeyword(const Record& record) {
  const auto keyword = New<KeywordDefinition>();
  keyword->id = record.Id();
  // The raw name keeps its text tokens, while the name below has them replaced. The extra text is
  // stored unreplaced too.
  keyword->rawName = ReadText(record, column::kName);
  keyword->name = GameUtils::ReplaceTextTokens(keyword->rawName);
  keyword->description = GameUtils::ReplaceTextTokens(ReadText(record, column::kDescription));
  keyword->extraText = ReadText(record, column::kExtraText);
  keyword->key = record.Text(column::kKey);
  keyword->hiddenInTooltips = record.Checked(column::kHidden);
  keyword->extraFlag = record.Checked(column::kFlag);
  keyword->nestedIds = record.Ids(column::kNested);
  keyword->category = record.Parsed(record.OptionOrEmpty(column::kCategory), EnumNamed<KeywordCategory>);
  return keyword;
}

}  // namespace

// Keywords may nest each other, and their references would then form a ring. This function breaks
// it by emptying the list.
RowMap<KeywordDefinition> KeywordTable::keywords([](KeywordDefinition& keyword) { keyword.nested.Clear(); });
RowMap<KeywordDefinition> KeywordTable::compendiumKeywords;

std::string KeywordDefinition::GetResolvedText() const {
  if (!Contains(description, kDicePlaceholder)) return description;
  // Outside a run there is no party to name: it reads as a party without a Geode does.
  constexpr std::string_view kNoParty = "-";
  const std::string titles =
      DiceInventory::HasInstance() ? DiceInventory::Instance()->Class5TitlesText() : std::string(kNoParty);
  return Replace(description, kDicePlaceholder, titles);
}

void KeywordTable::Load() {
  TableFile::Localized("keywords").ForEach([](const Record& record) {
    const bool included = record.Checked(column::kInclude);
    const auto keyword = ReadKeyword(record);
    // The two flags are independent. A row with only this one is in the compendium but is not
    // found by Get, and a row with neither is still read, then dropped.
    if (record.Checked(column::kListed)) compendiumKeywords.Add(keyword->id, keyword);
    if (included) keywords.Add(keyword->id, keyword);
  });
  LinkNestedKeywords();
}

void KeywordTable::LinkNestedKeywords() {
  for (const auto& keyword : keywords) {
    // Clearing first lets the linking run again without listing a keyword twice.
    keyword->nested.Clear();
    for (const std::string& id : keyword->nestedIds) {
      // Ids without an included keyword are skipped: if the ids are a and b and only b is
      // included, the list holds just b.
      if (const auto nested = keywords.Find(id)) keyword->nested.Add(nested);
    }
  }
}

Ref<KeywordDefinition> KeywordTable::Get(std::string_view key) {
  return keywords.FirstWith(&KeywordDefinition::key, key);
}

}  // namespace pebblor
