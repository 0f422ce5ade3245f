/*
 * Holds the run's consumables in limited slots, and beside them the collected pool entries, which
 * take no slot. ResetForRun sets the limit and reloads the rows from the tables, so it has to run
 * before anything is added or restored. Adds by key and at random meet in AddRow, which checks the
 * slots, labels the entry, raises the event and logs.
 */
#include "runlogic/run/inventories/consumable_inventory.h"

#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/run/inventories/item_keys.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/run_record.h"
#include "runlogic/ui/framework/row_text_pair.h"

namespace pebblor {

void ConsumableInventory::ResetForRun() {
  limit = GameManager::Instance()->slotCount;
  Reset();
}

// Leaves the label counters running, so an entry added after a reset does not repeat an earlier
// label.
void ConsumableInventory::Reset() {
  held.Clear();
  collectedPoolEntries.Clear();
  poolEntries = ConsumablePoolTable::entries.Rows();
  consumableRows = ConsumableTable::consumables.Rows();
}

bool ConsumableInventory::AddRandom() {
  if (IsFull() || ConsumableTable::consumables.Count() == 0) return false;
  return AddRow(ConsumableTable::PickRandom(), false);
}

bool ConsumableInventory::AddById(std::string_view key, bool silent) {
  return AddRow(ConsumableTable::Get(key), silent);
}

bool ConsumableInventory::AddRow(Ref<ConsumableDefinition> row, bool silent) {
  // Callers pass on the result of a table lookup unchecked, so an unknown key ends here as a null
  // row.
  if (IsFull() || !row) return false;
  const auto entry = New<RowTextPair>(row);
  // Two entries of the same row get the suffixes 0 and 1, which tells them apart in the slots.
  entry->text = fmt::format("{}_{}", row->key, labelCounters[row->key]++);
  held.Add(entry);
  // Raised after the entry is in the list, so listeners already see the new count.
  added.Raise(entry);
  if (!silent) CommandQueue::LogConsumableGained(row);
  return true;
}

void ConsumableInventory::Remove(Ref<RowTextPair> entry) {
  // Logged only if the entry was really held, so a second removal of it reports nothing.
  if (held.Remove(entry)) CommandQueue::LogConsumableUsed(entry->row);
}

void ConsumableInventory::AddPoolEntryById(std::string_view key) { AddPoolEntry(ConsumablePoolTable::Get(key)); }

void ConsumableInventory::AddPoolEntry(Ref<ConsumablePoolEntry> entry) {
  if (!entry) return;
  collectedPoolEntries.Add(entry);
  poolEntryAdded.Raise(entry);
}

List<Ref<ConsumableDefinition>> ConsumableInventory::DrawOffers(int count) {
  List<Ref<ConsumableDefinition>> candidates = consumableRows;
  candidates.Remove(ConsumableTable::Get(item_keys::kGiftConsumable));
  List<Ref<ConsumableDefinition>> offers;
  while (offers.Count() < count && !candidates.IsEmpty()) {
    // The loop relies on Take removing what it returns: that keeps the offers distinct and ends
    // the loop when fewer than the requested rows exist.
    offers.Add(RunManager::Instance()->random->Take(RunStream::Consumables, candidates));
  }
  return offers;
}

List<Ref<ConsumablePoolEntry>> ConsumableInventory::PickRandomOfKind(int count, ConsumableKind kind) const {
  const auto candidates = poolEntries.Where(
      [&](Ref<ConsumablePoolEntry> entry) { return entry->kind == kind && !collectedPoolEntries.Contains(entry); });
  return GameUtils::PickDistinct(candidates, count);
}

List<std::string> ConsumableInventory::HeldKeys() const {
  return held.Map([](Ref<RowTextPair> entry) { return entry->row->key; });
}

List<std::string> ConsumableInventory::CollectedKeys() const {
  return collectedPoolEntries.Map([](Ref<ConsumablePoolEntry> entry) { return entry->key; });
}

void ConsumableInventory::RestoreFromRecord(Ref<RunRecord> record) {
  // Goes through the normal slot check without clearing first. With 3 free slots and four saved
  // keys, the fourth is refused. Listeners still hear of each restored entry, but nothing is
  // logged as gained.
  for (const std::string& key : record->consumableIds) AddById(key, true);
}

}  // namespace pebblor
