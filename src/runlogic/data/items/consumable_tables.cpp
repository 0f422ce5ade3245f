/*
 * Fills two separate catalogues, the consumables and the pool entries, from their own table files,
 * and looks rows up by key. Each Load turns every record into a row, which the row map stores
 * under the record's id. Get does not use that id: it walks the rows in file order and returns the
 * first with the given key, or null. Both Load methods must have run before a lookup can find
 * anything.
 */
#include "runlogic/data/items/consumable_tables.h"

#include "engine/core/ref.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/rules/rule_utils.h"

namespace pebblor {

RowMap<ConsumableDefinition> ConsumableTable::consumables;
RowMap<ConsumablePoolEntry> ConsumablePoolTable::entries;

void ConsumableTable::Load() {
  TableFile::Localized("consumables").Fill(consumables, [](const Record& record) {
    const auto consumable = New<ConsumableDefinition>();
    consumable->id = record.Id();
    consumable->title = record.LocalTitle(Segments::FirstOrEmpty);
    consumable->key = record.Text(column::kKey);
    // The translation is chosen first and the tokens are replaced after, so tokens in a translated
    // text are replaced too.
    consumable->description = GameUtils::ReplaceTextTokens(record.LocalText(column::kDescription));
    return consumable;
  });
}

Ref<ConsumableDefinition> ConsumableTable::Get(std::string_view key) {
  return consumables.FirstWith(&ConsumableDefinition::key, key);
}

Ref<ConsumableDefinition> ConsumableTable::PickRandom() { return PickOne(consumables.Rows()); }

void ConsumablePoolTable::Load() {
  // Loaded without a text table, so these titles and descriptions come straight from the records,
  // and their tokens are left in place.
  TableFile("consumable_pool").Fill(entries, [](const Record& record) {
    const auto entry = New<ConsumablePoolEntry>();
    entry->title = record.Title(Segments::FirstOrEmpty);
    entry->key = record.Text(column::kKey);
    entry->description = record.Text(column::kDescription);
    entry->value = record.Int(column::kValue);
    // The option's name is turned into a ConsumableKind by ParseKind, so the names in the table
    // must match the enum's.
    entry->kind = record.Parsed(record.Option(column::kKind), ParseKind);
    return entry;
  });
}

Ref<ConsumablePoolEntry> ConsumablePoolTable::Get(std::string_view key) {
  return entries.FirstWith(&ConsumablePoolEntry::key, key);
}

ConsumableKind ConsumablePoolTable::ParseKind(std::string_view name) { return EnumNamed<ConsumableKind>(name); }

}  // namespace pebblor
