/*
 * Keeps unlock and seen flags for gear and seen flags for relics, by row id. Reset and AfterLoad
 * share AddMissingGear, which leaves existing entries alone, so after a load only rows without an
 * entry get defaults. The picks filter the locked gear by unlockState and draw from the current
 * run's random streams.
 */
#include "runlogic/save/sections/item_records.h"

#include "runlogic/data/events/tip_table.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_random.h"
#include "runlogic/save/archive.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_keys.h"
#include "runlogic/save/sections/tip_records.h"

namespace pebblor {
namespace {

bool StartsUnlocked(Ref<GearDefinition> gear) { return gear->unlockState == 1; }

/// Special gear that no pool offers is shown in the compendium only once it has been seen.
bool MustBeDiscovered(Ref<GearDefinition> gear) {
  return (gear->category == GearCategory::Unique || gear->category == GearCategory::Bound) && gear->unlockState <= 0;
}

}  // namespace

void ItemRecords::Reset() {
  gearUnlocked.Clear();
  gearSeen.Clear();
  relicSeen.Clear();
  AddMissingGear();
}

void ItemRecords::AfterLoad(Ref<SaveData> save) {
  AddMissingGear();
  // A save in which the Upgrades tip was shown also counts that tip's relic as seen, provided the
  // table has it.
  if (!save->tips->WasShown(TipId::Upgrades)) return;
  if (const auto relic = RelicTable::Get(save_keys::kFirstTipRelic)) MarkRelicSeen(relic);
}

void ItemRecords::AddMissingGear() {
  for (const auto& gear : GearTable::definitions) {
    gearUnlocked.TryAdd(gear->id, StartsUnlocked(gear));
    if (MustBeDiscovered(gear)) gearSeen.TryAdd(gear->id, false);
  }
}

void ItemRecords::Serialize(Archive& archive) {
  archive.Field("GearUnlocked", gearUnlocked);
  archive.Field("GearSeen", gearSeen);
  archive.Field("RelicSeen", relicSeen);
}

void ItemRecords::UnlockGear(Ref<GearDefinition> gear) {
  // Changes an existing entry only, whereas the two methods below add one if it is missing.
  if (bool* entry = gearUnlocked.Find(gear->id)) *entry = true;
}

void ItemRecords::MarkGearSeen(Ref<GearDefinition> gear) { gearSeen.Set(gear->id, true); }

void ItemRecords::MarkRelicSeen(Ref<RelicDefinition> relic) { relicSeen.Set(relic->id, true); }

bool ItemRecords::IsGearUnlocked(Ref<GearDefinition> gear) {
  return !gearUnlocked.TryAdd(gear->id, StartsUnlocked(gear)) && gearUnlocked.At(gear->id);
}

bool ItemRecords::IsGearSeen(Ref<GearDefinition> gear) { return gearSeen[gear->id]; }

bool ItemRecords::IsRelicSeen(Ref<RelicDefinition> relic) { return relicSeen[relic->id]; }

Ref<GearDefinition> ItemRecords::PickNextLockedGear() const {
  // Starting at 1 leaves out gear with an unlockState of 0 or less, which therefore stays locked
  // unless it is unlocked by other means.
  for (int level = 1; level <= kMaxGearLevel; ++level) {
    if (const auto gear = PickLockedGear(level)) return gear;
  }
  return nullptr;
}

Ref<GearDefinition> ItemRecords::PickLockedGear(int level) const {
  List<Ref<GearDefinition>> locked;
  for (const auto& [id, isUnlocked] : gearUnlocked) {
    const auto gear = GearTable::definitions.Find(id);
    // Ids whose row has left the table are skipped, and the level has to match exactly.
    if (!isUnlocked && gear && gear->unlockState == level) locked.Add(gear);
  }
  // Nothing is drawn for a level without locked gear, so the empty levels that PickNextLockedGear
  // passes do not move the stream.
  return locked.IsEmpty() ? nullptr : RunManager::Instance()->random->Take(RunStream::Gear, locked);
}

}  // namespace pebblor
