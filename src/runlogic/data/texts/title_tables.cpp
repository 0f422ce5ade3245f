/*
 * Loads two unrelated tables: titles and texts for the die categories, and titles that carry a
 * tag, a number and a die class. The first is built row by row under raw ids; the second passes
 * its records through ReadTaggedTitle. Get and PickRandom search the second map, so its Load must
 * come before them.
 */
#include "runlogic/data/texts/title_tables.h"

#include "engine/core/ref.h"
#include "runlogic/actions/effect_param.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/rules/rule_utils.h"

namespace pebblor {

namespace {

// Gives null for a record that is not marked ready, before its other cells are read. The number
// and the die class share one parameter cell, from which each is taken by its own tag.
Ref<TaggedTitle> ReadTaggedTitle(const Record& record) {
  if (!record.Checked(column::kReady)) return nullptr;
  const auto title = New<TaggedTitle>();
  title->id = record.Id();
  // The translation of a title is kept under the header that the statuses' texts have.
  const std::string translated = record.Translation(column::kText);
  // Tokens are replaced in whichever text is used, the translation or the title's first segment.
  title->title = GameUtils::ReplaceTextTokens(translated.empty() ? record.Title(Segments::First) : translated);
  title->tag = record.Parsed(record.Option(column::kTag), EnumNamed<TitleTag>);
  const std::string parameters = record.Text(column::kParams);
  const auto className = GameUtils::GetTaggedValue<std::string>(parameters, EffectParam::kDieClass);
  title->dieClass = record.Parsed(className, DieCatalogue::ParseDieClass);
  title->value = GameUtils::GetTaggedValue<int>(parameters, EffectParam::kAmount);
  return title;
}

}  // namespace

RowMap<TitledKind> TitledKindTable::kinds;
RowMap<TaggedTitle> TaggedTitleTable::titles;

void TitledKindTable::Load() {
  const TableFile file("titled_kinds");
  file.ForEach([](const Record& record) {
    const auto kind = New<TitledKind>();
    kind->title = record.Title(Segments::First);
    kind->text = record.Text(column::kText);
    // The raw id both names the category and serves as the map's key, so a search in this map must
    // keep the separators.
    kind->kind = static_cast<int>(EnumNamed<DieCategory>(record.RawId()));
    kinds.Add(record.RawId(), kind);
  });
  file.LogCount(kinds.Count());
}

void TaggedTitleTable::Load() { TableFile::Localized("tagged_titles").FillQuietly(titles, ReadTaggedTitle); }

Ref<TaggedTitle> TaggedTitleTable::Get(std::string_view id) { return titles.Find(id); }

Ref<TaggedTitle> TaggedTitleTable::PickRandom() { return PickOne(titles.Rows()); }

}  // namespace pebblor
