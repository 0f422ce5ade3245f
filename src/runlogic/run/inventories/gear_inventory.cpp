/*
 * Supplies a run with gear, from table row to attached item. A refill or a saved run fills the
 * pool; seeded draws take rows out of it for offers, while the unseeded picks only look. AddGear
 * is the one place where a row becomes gear: it updates the pool, the owned and seen lists and the
 * save together, and the other ways of adding go through it. The stored texts live in the profile
 * values of the save, apart from the pool.
 */
#include "runlogic/run/inventories/gear_inventory.h"

#include "engine/core/text.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/rules/gear.h"
#include "runlogic/rules/gear_factory.h"
#include "runlogic/run/current_save.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/item_keys.h"
#include "runlogic/run/random_pick.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/run_record.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/item_records.h"
#include "runlogic/save/sections/profile_values.h"

namespace pebblor {
namespace {

using Rows = List<Ref<GearDefinition>>;

bool IsUnlocked(Ref<GearDefinition> row) { return CurrentSave()->itemRecords->IsGearUnlocked(row); }

bool IsRestricted(Ref<GearDefinition> row) { return row->flagD; }

bool IsBonus(Ref<GearDefinition> row) { return row->pickFlag; }

bool BelongsInPool(Ref<GearDefinition> row) {
  // A row with a negative unlockState needs the unlockable flag to get in: -1 with the flag
  // passes, -1 without it does not. notInPool bars a row in either case, and the save must list it
  // as unlocked too.
  return (row->unlockState >= 0 || row->unlockable) && !row->notInPool && IsUnlocked(row);
}

/// Moves up to `count` rows out of the candidates.
Rows DrawSeeded(Rows& candidates, int count) {
  Rows drawn;
  // Ends early when the candidates run out, so a count of 3 with two candidates gives two rows.
  while (drawn.Count() < count && !candidates.IsEmpty()) {
    drawn.Add(RunManager::Instance()->random->Take(RunStream::Gear, candidates));
  }
  return drawn;
}

// A row with the key "k" is stored under "gear_k". Renaming a row therefore cuts it off from the
// text saved earlier.
std::string StoredValueKey(Ref<GearDefinition> row) {
  return fmt::format("{}_{}", GearInventory::kStoredValueKeyPrefix, row->key);
}

}  // namespace

void GearInventory::ResetAfterRun() {
  RefillPool();
  lastGained = nullptr;
}

// Replaces the pool instead of adding to it, so rows that were offered or gained earlier in the
// run can come up again.
void GearInventory::RefillPool() {
  EnsureDefaultStoredValue();
  pool = GearTable::definitions.Rows().Where(BelongsInPool);
  eligibleRows = pool;
}

List<std::string> GearInventory::PoolKeys() const {
  return pool.Map([](Ref<GearDefinition> row) { return row->key; });
}

// Takes the saved keys as they are, without testing the unlock state again. Unknown keys are
// skipped, and eligibleRows is left alone.
void GearInventory::RestorePool(Ref<RunRecord> record) {
  pool.Clear();
  for (const std::string& key : record->gearPoolNames) {
    if (const Ref<GearDefinition> row = GearTable::Get(key)) pool.AddUnique(row);
  }
}

void GearInventory::RemoveFromPool(const Rows& rows) {
  for (Ref<GearDefinition> row : rows) pool.Remove(row);
}

Rows GearInventory::DrawOffers(int count, const GearOfferFilter& filter) {
  const auto fits = [&](Ref<GearDefinition> row) {
    return (filter.allowRestricted || !IsRestricted(row)) && (filter.allowBonus || !IsBonus(row)) &&
           !filter.excluded.Contains(row);
  };
  // Only rows that pass the filter count: with ten rows in the pool but two that fit, a request
  // for three brings a refill.
  if (pool.CountIf(fits) < count) RefillPool();
  Rows candidates = pool.Where(fits);
  const Rows offers = DrawSeeded(candidates, count);
  RemoveFromPool(offers);
  return offers;
}

Rows GearInventory::DrawBonusOffers(int count) {
  // Tests the unlock again because a restored pool has not been through BelongsInPool.
  Rows candidates = pool.Where([](Ref<GearDefinition> row) { return IsBonus(row) && IsUnlocked(row); });
  const Rows offers = DrawSeeded(candidates, count);
  // The draw has moved its rows out of the candidates, so what remains is the rest. Of three bonus
  // rows, drawing two removes both from the pool, while drawing all three removes none.
  if (!candidates.IsEmpty()) RemoveFromPool(offers);
  return offers;
}

Ref<GearDefinition> GearInventory::PickRestrictedRow() {
  Rows candidates =
      GearTable::definitions.Rows().Where([](Ref<GearDefinition> row) { return IsRestricted(row) && IsUnlocked(row); });
  // The empty case is caught first because First needs a row. The pool is not involved, so the
  // same row can be picked again.
  return candidates.IsEmpty() ? nullptr : DrawSeeded(candidates, 1).First();
}

template <class Test>
Ref<GearDefinition> GearInventory::PickWhere(Test fits) {
  // One fitting row is enough to prevent the refill. The result is none if nothing fits even
  // afterwards.
  if (!pool.Any(fits)) RefillPool();
  return PickOrNone(pool.Where(fits));
}

Ref<GearDefinition> GearInventory::PickRandomRow(int minTier, bool allowBonus) {
  return PickWhere([=](Ref<GearDefinition> row) { return row->price >= minTier && (allowBonus || !IsBonus(row)); });
}

Ref<GearDefinition> GearInventory::PickRowTierAtMost(int maxTier) {
  return PickWhere([=](Ref<GearDefinition> row) { return row->price <= maxTier && !IsBonus(row); });
}

// Strictly above: a minTier of 2 asks for a price of at least 3.
Ref<GearDefinition> GearInventory::PickRowTierAbove(int minTier) { return PickRandomRow(minTier + 1, false); }

Ref<GearDefinition> GearInventory::PickAnyPoolRow() {
  return PickWhere([](Ref<GearDefinition>) { return true; });
}

// Needs an existing row; the two methods that take a key check for that before they call it.
Ref<Gear> GearInventory::AddGear(Ref<GearDefinition> row) {
  const Ref<Gear> gear = GearFactory::Create(row);
  gear->definition = row;
  owned.Add(gear);
  lastGained = gear;
  seenRows.AddUnique(row);
  pool.Remove(row);
  CurrentSave()->itemRecords->MarkGearSeen(row);
  return gear;
}

Ref<Gear> GearInventory::AddGearById(std::string_view key) {
  const Ref<GearDefinition> row = GearTable::Get(key);
  return row ? AddGear(row) : nullptr;
}

void GearInventory::AddGearToDie(std::string_view key, Ref<Die> die, bool silent) {
  const Ref<GearDefinition> row = GearTable::Get(key);
  if (!row) return;
  AddGear(row)->AttachTo(die, silent);
  // Only this way of adding also unlocks the row in the save; AddGear by itself just marks it as
  // seen.
  if (row->unlockable) CurrentSave()->itemRecords->UnlockGear(row);
}

int GearInventory::CountAttachedGear() const {
  return DiceInventory::Instance()->party.CountIf([](Ref<Die> die) {
    return die->gear && die->gear->definition->notInPool && die->gear->definition->category != GearCategory::Bound;
  });
}

std::string GearInventory::GetStoredValue(Ref<GearDefinition> row) const {
  return row ? CurrentSave()->profile->values.Get(StoredValueKey(row)) : std::string();
}

void GearInventory::SetStoredValue(Ref<GearDefinition> row, std::string_view value, bool onlyIfMissing) {
  auto& values = CurrentSave()->profile->values;
  const std::string key = StoredValueKey(row);
  // The test is for the key and not for the text, so with onlyIfMissing even an empty stored value
  // is kept.
  if (!onlyIfMissing || !values.Contains(key)) values.Set(key, std::string(value));
}

// With a stored value of 4, "+{stored}" becomes "+4". Without a stored value the text comes back
// with its token, and without a row the result is empty.
std::string GearInventory::ApplyStoredValue(Ref<GearDefinition> row, std::string_view text) const {
  if (!row) return {};
  const std::string* value = CurrentSave()->profile->values.Find(StoredValueKey(row));
  return value ? Replace(text, kStoredValueToken, *value) : std::string(text);
}

void GearInventory::EnsureDefaultStoredValue() {
  const Ref<GearDefinition> row = GearTable::Get(item_keys::kHeirloomGear);
  // Runs at every refill, so it must not overwrite: the last argument keeps a value saved in an
  // earlier run.
  if (row) SetStoredValue(row, item_keys::kHeirloomStartValue, true);
}

}  // namespace pebblor
