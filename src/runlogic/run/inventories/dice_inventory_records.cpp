// What the dice inventory keeps in the save and in a saved run.

#include <algorithm>

#include "engine/core/text.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/run/current_save.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/item_keys.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/run_record.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_record.h"
#include "runlogic/save/sections/die_records.h"
#include "runlogic/save/sections/die_statistics.h"
#include "runlogic/save/sections/die_wins.h"
#include "runlogic/save/sections/excluded_dice.h"

namespace pebblor {
namespace {

List<std::string> NamesOf(const List<Ref<DieDefinition>>& definitions) {
  return definitions.Map([](Ref<DieDefinition> definition) { return definition->name; });
}

List<Ref<DieDefinition>> DefinitionsOf(const List<Ref<Die>>& dice) {
  return dice.Map([](Ref<Die> die) { return die->definition; });
}

// A die without an entry in the record keeps the state it was created with.
void LoadState(Ref<Die> die, Ref<RunRecord> record) {
  if (const Ref<SaveRecord> saved = record->FindEntityRecord(die->Key())) die->LoadSaveRecord(saved, false);
}

}  // namespace

// Rebuilds the dice lists from a saved run. The dice must be added before RestoreDieStates, which
// goes through the party and finds each saved state by the key of the die. Names the catalogue
// does not know are left out of the pools.
void DiceInventory::RestoreFromRecord(Ref<RunRecord> record) {
  party.Clear();
  roster.Clear();
  drawPool.Clear();
  unownedPool.Clear();
  // Quietly, since these dice were counted when they first joined.
  for (const std::string& name : record->rosterDieNames) AddDieByName(name, {.restored = true, .quiet = true});
  for (const std::string& name : record->poolADieNames) {
    if (const auto definition = DieCatalogue::GetByName(name)) drawPool.AddUnique(definition);
  }
  for (const std::string& name : record->poolBDieNames) {
    if (const auto definition = DieCatalogue::GetByName(name)) unownedPool.Add(definition);
  }
  RestoreDieStates(record);
  // Limits the saved counter to the range from 0 to the cap: -2 becomes 0, and anything above the
  // cap becomes the cap.
  cycleStep = std::clamp(record->diceCounter, 0, kCycleStepRestoreCap);
}

void DiceInventory::RestoreDieStates(Ref<RunRecord> record) {
  for (Ref<Die> die : party) LoadState(die, record);
  // A companion that already exists is kept as it is; only a newly created one takes its state
  // from the record here.
  if (companion) return;
  companion = CreateDie(DieCatalogue::GetByName(die_names::kCompanion));
  if (companion) LoadState(companion, record);
}

List<std::string> DiceInventory::RosterNames() const { return NamesOf(DefinitionsOf(roster)); }

List<std::string> DiceInventory::DrawPoolNames() const { return NamesOf(drawPool); }

List<std::string> DiceInventory::UnownedPoolNames() const { return NamesOf(unownedPool); }

List<List<std::string>> DiceInventory::OfferHistoryNames() const { return offerHistory.Map(NamesOf); }

// Keeps the definitions and not the dice, so later changes to an offered die do not alter the
// history.
void DiceInventory::RememberOffer(const List<Ref<Die>>& offered) { offerHistory.Add(DefinitionsOf(offered)); }

void DiceInventory::CountPlaceForRoster(Ref<PlaceDefinition> place) {
  // Counts once per die, so two dice of the same definition add two visits.
  for (Ref<Die> die : roster) CurrentSave()->dieStatistics->CountPlaceVisit(place, die->definition);
}

// Needs the roster and the destination of the won run, so call it before either is cleared or
// replaced.
void DiceInventory::RecordRunWin() {
  const Ref<SaveData> save = CurrentSave();
  for (Ref<Die> die : roster) {
    save->dieWinFlags->MarkWon(die);
    save->dieWinCounts->RecordWin(die);
    save->dieStatistics->CountPlaceWin(RunManager::Instance()->destination, die->definition);
  }
}

// Rewrites the whole list from the counts in memory, one record per definition, with the
// definition's name as the id that LoadAcquisitionCounts looks up.
void DiceInventory::SaveAcquisitionCounts(Ref<SaveData> save) const {
  save->dieAcquisitions.Clear();
  for (const auto& [definition, count] : acquisitionCounts) {
    const auto record = New<SaveRecord>(definition->name);
    record->entries.Set(SaveData::kAcquisitionCountKey, ToText(count));
    save->dieAcquisitions.Add(record);
  }
}

void DiceInventory::LoadAcquisitionCounts(Ref<SaveData> save) {
  acquisitionCounts.Clear();
  for (Ref<SaveRecord> record : save->dieAcquisitions) {
    const Ref<DieDefinition> definition = DieCatalogue::GetByName(record->id);
    // A record whose definition is unknown is dropped here and is therefore missing from the next
    // save. If two records share a definition, with counts 2 and 5, the first one stands and the
    // count is 2.
    if (definition) acquisitionCounts.TryAdd(definition, record->entries.Get(SaveData::kAcquisitionCountKey).AsInt());
  }
}

void DiceInventory::UnlockDefinition(Ref<DieDefinition> definition) { CurrentSave()->dieRecords->Unlock(definition); }

// Changes the pools of the present run as well as the list in the save, so the ban works at once
// and not only from the next refill.
void DiceInventory::BanDefinition(Ref<DieDefinition> definition) {
  RemoveFromPools(definition);
  CurrentSave()->excludedDice->Add(definition);
}

void DiceInventory::UnbanDefinition(Ref<DieDefinition> definition) {
  // A die that the player owns returns to the draw pool but not to the unowned pool, which is why
  // DrawOnePerClass filters out owned dice.
  if (drawPool.AddUnique(definition) && !OwnsDefinition(definition)) unownedPool.AddUnique(definition);
  CurrentSave()->excludedDice->Remove(definition);
}

// Turns a changed save string into a ban or its removal. What is left of the key without the
// prefix is the name of the die; other keys and unknown names are ignored.
void DiceInventory::OnSaveStringChanged(const std::string& key, const std::string& value) {
  if (!pebblor::Contains(key, kBanKeyPrefix)) return;
  const Ref<DieDefinition> definition = DieCatalogue::GetByName(Replace(key, kBanKeyPrefix, ""));
  if (!definition) return;
  // Text that cannot be read as a boolean counts as false and lifts the ban.
  if (TryParseBool(value).value_or(false)) {
    BanDefinition(definition);
  } else {
    UnbanDefinition(definition);
  }
}

}  // namespace pebblor
