/*
 * Reads the gear table into definitions and works out the price and description that depend on the
 * state of the run. ReadGear skips records that are not cleared for use and derives the category
 * and the all-coins mark from the columns. Load stores the rows by id, while Get searches them by
 * key. GetPrice and GetDescription consult the managers at each call, so their results can change
 * while the row stays the same.
 */
#include "runlogic/data/items/gear_table.h"

#include "engine/core/ref.h"
#include "engine/core/text.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/run_manager.h"

namespace pebblor {

namespace {

Ref<GearDefinition> ReadGear(const Record& record) {
  // All three boxes must be ticked. The check comes before the other columns are read, so an
  // unfinished row is skipped without its remaining cells having to be valid.
  if (!record.Checked(column::kInclude) || !record.Checked(column::kReady) || !record.Checked(column::kReleased)) {
    return nullptr;
  }
  const auto gear = New<GearDefinition>();
  gear->id = record.Id();
  gear->title = record.LocalTitle(Segments::First);
  gear->description = GameUtils::ReplaceTextTokensAlt(record.LocalText(column::kDescription));
  gear->extraText = record.LocalText(column::kExtraText);
  gear->key = record.Text(column::kKey);
  gear->icon = record.Text(column::kIcon);
  gear->price = record.Int(column::kPrice, 0);
  gear->notInPool = record.Checked(column::kNotInPool);
  gear->unlockState = ParseInt(record.Option(column::kUnlockState));
  gear->flagB = record.Checked(column::kFirstThrow);
  gear->flagC = record.Checked(column::kLastThrow);
  gear->flagD = record.Checked(column::kRestricted);
  gear->unlockable = record.Checked(column::kUnlockable);
  gear->pickFlag = record.Checked(column::kBonus);
  record.Checked(column::kReviewed);
  // A price of 999 is a mark and not an amount: with 35 coins in the run, GetPrice gives 35. A
  // price of 998 is charged as it stands.
  gear->priceIsAllCoins = gear->price == GearDefinition::kAllCoinsPrice;
  if (gear->notInPool) gear->category = GearCategory::Unique;
  // Comes after the pool check so that Bound wins when this gear is also marked as not in the
  // pool.
  if (gear->id == GearTable::kBoundGearId) gear->category = GearCategory::Bound;
  return gear;
}

}  // namespace

RowMap<GearDefinition> GearTable::definitions;

int GearDefinition::GetPrice() const { return priceIsAllCoins ? RunManager::Instance()->coins : price; }

std::string GearDefinition::GetDescription() {
  // The stored value belongs to a save, so without a current save the description is returned with
  // nothing filled in.
  return GameManager::Instance()->currentSave ? GearInventory::Instance()->ApplyStoredValue(this, description)
                                              : description;
}

void GearTable::Load() { TableFile::Localized("gear").FillQuietly(definitions, ReadGear); }

Ref<GearDefinition> GearTable::Get(std::string_view key) { return definitions.FirstWith(&GearDefinition::key, key); }

}  // namespace pebblor
