/*
 * Upgrades a die and carries its gear, sealed faces and level to and from a save record.
 * ApplyUpgradeRow sets level, trait and faces together, for a chosen, random or restored upgrade
 * alike. Loading handles gear, then seals, then the level, and applies the level silently so that
 * no upgrade event is logged again.
 */
#include "engine/core/random.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/rules/gear.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/save/save_record.h"

namespace pebblor {
namespace {

constexpr std::string_view kGearKey = "gear";
constexpr std::string_view kSealedKey = "sealed";
constexpr std::string_view kLevelKey = "level";

}  // namespace

bool Die::CanBeUpgraded() const { return flags.upgradesEnabled && !definition->upgrades.IsEmpty() && level < 1; }

// Zero returns the die to its definition and logs nothing. A number without an upgrade row changes
// nothing.
void Die::ApplyUpgrade(int number, bool silent) {
  if (number == 0) {
    level = 0;
    trait = definition->trait;
    SetFaces(definition->faces);
  } else if (const Ref<DieUpgradeDefinition> row = definition->GetUpgrade(number)) {
    ApplyUpgradeRow(row, silent);
  }
}

void Die::ApplyUpgradeRow(Ref<DieUpgradeDefinition> row, bool silent) {
  level = row->number;
  trait = row->trait;
  SetFaces(row->faces);
  if (actor) actor->SetLevelTint(level > 0);
  LogCommandEvent(row, silent);
}

void Die::UpgradeRandomly() {
  constexpr int kBranches = 2;
  if (!CanBeUpgraded() || kind == DieClass::Geode) return;
  const int drawn = Random::Range(0, kBranches);
  // With a single upgrade a draw of 1 is brought down to index 0. CanBeUpgraded has ruled out an
  // empty list, so the index cannot become -1.
  ApplyUpgradeRow(definition->upgrades[std::min(drawn, definition->upgrades.Count() - 1)], false);
}

void Die::LogCommandEvent(Ref<DieUpgradeDefinition> row, bool silent) {
  if (silent) return;
  // Asks the class in the definition, not the die's present kind.
  const bool transforms = definition->dieClass == DieClass::Geode;
  CommandQueue::LogDieEvent(definition, transforms ? OutcomeEventCode::Transformed : OutcomeEventCode::Upgraded);
}

void Die::LogItemEvents(bool first, bool second) {
  if (first) CommandQueue::CountProgressFirst();
  if (second) CommandQueue::CountProgressSecond();
}

Ref<SaveRecord> Die::ToSaveRecord() {
  const Ref<SaveRecord> record = New<SaveRecord>(Key());
  if (gear) {
    record->entries.Set(kGearKey, gear->definition->key);
    // The gear adds its own data to the same record, so its keys must not clash with the ones used
    // here.
    gear->WriteSave(record);
  }
  if (HasSealedFaces()) record->entries.Set(kSealedKey, Json::ArrayOf(sealedFaces));
  record->entries.Set(kLevelKey, level);
  return record;
}

void Die::LoadSaveRecord(Ref<SaveRecord> record, bool gearOnly) {
  if (const Json* name = record->entries.Find(kGearKey)) {
    const Ref<GearDefinition> row = GearTable::Get(name->AsText());
    // A gear-only load also requires an unlock state of zero or more; a full load takes any known
    // row.
    if (row && (!gearOnly || row->unlockState >= 0)) GearInventory::Instance()->AddGearToDie(row->key, this, true);
    if (gear) gear->ReadSave(record);
  }
  if (gearOnly) return;

  if (const Json* sealed = record->entries.Find(kSealedKey)) {
    sealedFaces.Clear();
    for (int i = 0; i < sealed->Count(); ++i) {
      const int number = (*sealed)[i].AsInt();
      // A damaged save must not seal a face that the die lacks, nor the same face twice.
      if (number >= 1 && number <= kFaceCount) sealedFaces.AddUnique(number);
    }
    ShowSeals();
  }
  const int savedLevel = record->entries.Get(kLevelKey).AsInt();
  // A saved level of 0 leaves the die as it is.
  if (savedLevel >= 1) ApplyUpgrade(savedLevel, true);
}

}  // namespace pebblor
