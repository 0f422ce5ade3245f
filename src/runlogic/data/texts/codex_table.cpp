#include "runlogic/data/texts/codex_table.h"

#include "engine/core/error.h"
#include "engine/core/ref.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/framework/game_utils.h"

namespace pebblor {

RowMap<CodexEntry> CodexTable::entries;

namespace {

/// A page is found, and its picture named, by its key: a second row of one key would hide a page and draw its picture
/// under another page's name. A reload meets each key again under its own row's id, which is no clash.
void RequireOwnKey(const CodexEntry& entry) {
  const Ref<CodexEntry> holder = CodexTable::entries.FirstWith(&CodexEntry::key, entry.key);
  if (holder && holder->id != entry.id) {
    throw Error(fmt::format("the record \"{}\" has the key \"{}\" already", holder->id, entry.key));
  }
}

}  // namespace

void CodexTable::Load() {
  TableFile::Localized("codex").Fill(entries, [](const Record& record) {
    const auto entry = New<CodexEntry>();
    entry->id = record.Id();
    entry->place = record.Link(column::kPlace, PlaceTable::places);
    entry->key = record.Text(column::kKey);
    RequireOwnKey(*entry);
    entry->title = record.OptionalLocalText(column::kTitle);
    entry->subtitle = record.OptionalLocalText(column::kSubtitle);
    entry->text = GameUtils::ReplaceTextTokens(record.OptionalLocalText(column::kText));
    return entry;
  });
}

Ref<CodexEntry> CodexTable::Get(Ref<PlaceDefinition> place, std::string_view category) {
  return entries.FirstWith(&CodexEntry::key, fmt::format("{}{}{}", place->key, kKeySeparator, category));
}

}  // namespace pebblor
