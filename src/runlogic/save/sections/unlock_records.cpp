/*
 * Holds an owned flag per perk, and relies on Reset or AfterLoad to make the entries that Unlock
 * and Lock change.
 */
#include "runlogic/save/sections/unlock_records.h"

#include "runlogic/data/progress/perk_table.h"
#include "runlogic/save/archive.h"

namespace pebblor {

void UnlockRecords::Reset() {
  unlocked.Clear();
  AfterLoad();
}

void UnlockRecords::AfterLoad() {
  // Loaded flags are kept, so a perk new to the save starts out locked.
  for (const auto& perk : PerkTable::perks) unlocked.TryAdd(perk->id, false);
}

void UnlockRecords::Serialize(Archive& archive) { archive.Field("Unlocked", unlocked); }

// An unfilled map answers false without a lookup.
bool UnlockRecords::GetValue(Ref<PerkDefinition> perk) const { return !unlocked.IsEmpty() && unlocked.Get(perk->id); }

void UnlockRecords::Unlock(Ref<PerkDefinition> perk) {
  if (bool* entry = unlocked.Find(perk->id)) *entry = true;
}

void UnlockRecords::Lock(Ref<PerkDefinition> perk) {
  if (bool* entry = unlocked.Find(perk->id)) *entry = false;
}

}  // namespace pebblor
