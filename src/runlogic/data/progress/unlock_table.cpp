/*
 * Loads the unlock groups and the compendium pages that gather them, and finds either by key.
 * LoadGroups must run before LoadUnlocks, because the links of a page are looked up in the map of
 * groups while its row is read.
 */
#include "runlogic/data/progress/unlock_table.h"

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/data/texts/ui_text_table.h"

namespace pebblor {

RowMap<UnlockGroup> UnlockTable::groups;
RowMap<UnlockDefinition> UnlockTable::definitions;

void UnlockTable::LoadGroups() {
  TableFile::Localized("unlock_groups").Fill(groups, [](const Record& record) {
    const auto group = New<UnlockGroup>();
    group->id = record.Id();
    group->key = record.Text(column::kKey);
    group->title = record.LocalTitle(Segments::All);
    group->description = record.OptionalLocalText(column::kDescription);
    // In this table the dweller column is a tick box, while LoadUnlocks reads the column of that
    // name as links to groups.
    group->completes = record.Checked(column::kDweller);
    return group;
  });
}

void UnlockTable::LoadUnlocks() {
  TableFile::Localized("unlocks", UiTextTable::kTextsName).Fill(definitions, [](const Record& record) {
    const auto unlock = New<UnlockDefinition>();
    unlock->id = record.Id();
    unlock->key = record.Text(column::kKey);
    unlock->title = record.LocalTitle(Segments::All);
    unlock->description = record.LocalText(column::kDescription);
    unlock->primaryGroups = record.Links(column::kGroups, groups);
    unlock->secondaryGroups = record.Links(column::kDweller, groups);
    return unlock;
  });
}

Ref<UnlockGroup> UnlockTable::Get(std::string_view key) { return groups.FirstWith(&UnlockGroup::key, key); }

Ref<UnlockDefinition> UnlockTable::GetDefinition(std::string_view key) {
  return definitions.FirstWith(&UnlockDefinition::key, key);
}

Ref<UnlockGroup> UnlockTable::FindPreferred(const List<Ref<UnlockGroup>>& rows) {
  // The outer loop runs over the keys, so their order decides and the order of the rows does not.
  // Given Creeper and then Pedlar, the result is Pedlar, whose key stands earlier in the list.
  // Sorting the keys differently would change which group wins.
  for (const std::string_view key : kPreferredGroupKeys) {
    if (const auto row = rows.Find([&](const auto& group) { return group->key == key; })) return row;
  }
  return nullptr;
}

}  // namespace pebblor
