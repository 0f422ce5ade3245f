/*
 * Fills the trait map from its table, passing each description through token replacement. Dice and
 * upgrades look up their traits here while they are read, so this Load has to come before theirs.
 */
#include "runlogic/data/dice/die_trait_table.h"

#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/framework/game_utils.h"

namespace pebblor {

RowMap<DieTrait> DieTraitTable::traits;

void DieTraitTable::Load() {
  TableFile::Localized("die_traits").Fill(traits, [](const Record& record) {
    const auto trait = New<DieTrait>();
    trait->title = record.LocalTitle(Segments::FirstOrEmpty);
    trait->description = GameUtils::ReplaceTextTokens(record.LocalText(column::kDescription));
    trait->flagA = record.Checked(column::kFlagA);
    trait->flagB = record.Checked(column::kFlagB);
    // These two are read as formula results, unlike the ticked boxes above.
    trait->formulaFlagA = record.FormulaBool(column::kFirstThrow);
    trait->formulaFlagB = record.FormulaBool(column::kLastThrow);
    return trait;
  });
}

}  // namespace pebblor
