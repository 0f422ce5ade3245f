#include "runlogic/data/texts/codex_table.h"

#include <string>

#include "engine/core/error.h"
#include "engine/core/ordered_map.h"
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

/// The ids of the rows by their keys, so that each record is checked at once however long the table grows.
using IdsByKey = OrderedMap<std::string, std::string>;

/// A page is found, and its picture named, by its key: a second row of one key would hide a page and draw its picture
/// under another page's name. A reload meets each key again under its own row's id, which is no clash.
void RequireOwnKey(const CodexEntry& entry, IdsByKey& idsByKey) {
  if (const std::string* holder = idsByKey.Find(entry.key)) {
    if (*holder != entry.id)
      throw Error(fmt::format("the record \"{}\" has the key \"{}\" already", *holder, entry.key));
  } else if (!CodexTable::entries.Contains(entry.id)) {
    // A record whose id is taken is dropped, and holds no key.
    idsByKey.Add(entry.key, entry.id);
  }
}

}  // namespace

void CodexTable::Load() {
  IdsByKey idsByKey;
  for (const Ref<CodexEntry>& entry : entries) idsByKey.TryAdd(entry->key, entry->id);
  TableFile::Localized("codex").Fill(entries, [&idsByKey](const Record& record) {
    const auto entry = New<CodexEntry>();
    entry->id = record.Id();
    entry->place = record.Link(column::kPlace, PlaceTable::places);
    entry->key = record.Text(column::kKey);
    RequireOwnKey(*entry, idsByKey);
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
