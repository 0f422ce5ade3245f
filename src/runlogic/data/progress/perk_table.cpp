/*
 * Fills the perk catalogue from the "perks" table, then serves lookups by key and the list of
 * perks on sale. Both read the map that Load fills, so Load has to come first.
 */
#include "runlogic/data/progress/perk_table.h"

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/framework/game_utils.h"

namespace pebblor {

RowMap<PerkDefinition> PerkTable::perks;

void PerkTable::Load() {
  TableFile::Localized("perks").Fill(perks, [](const Record& record) {
    const auto perk = New<PerkDefinition>();
    perk->id = record.Id();
    perk->title = record.LocalTitle(Segments::FirstOrEmpty);
    perk->description = GameUtils::ReplaceTextTokens(record.LocalText(column::kDescription));
    perk->key = record.Text(column::kKey);
    perk->cost = record.Int(column::kCost);
    perk->formulaCost = record.FormulaInt(column::kMetaCost);
    // The ticks in the row replace the defaults of true, so a perk is on sale only if both columns
    // are ticked.
    perk->listFlagA = record.Checked(column::kListed);
    perk->listFlagB = record.Checked(column::kReady);
    return perk;
  });
}

Ref<PerkDefinition> PerkTable::Get(std::string_view key) { return perks.FirstWith(&PerkDefinition::key, key); }

List<Ref<PerkDefinition>> PerkTable::ListRows() {
  // A perk that lacks either flag is left out here, yet Get still finds it by key.
  return perks.Rows().Where([](const auto& perk) { return perk->listFlagA && perk->listFlagB; });
}

}  // namespace pebblor
