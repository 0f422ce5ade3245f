#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/list.h"
#include "engine/core/ordered_map.h"
#include "runlogic/framework/singleton.h"

namespace pebblor {

class ConsumableDefinition;
class ConsumablePoolEntry;
class RowTextPair;
class RunRecord;
enum class ConsumableKind;

/// The consumables that the player carries, in a few slots, and the pool entries that the run has collected.
class ConsumableInventory : public Singleton<ConsumableInventory> {
 public:
  /// Takes the number of slots from the player's perks, and resets.
  void ResetForRun();
  void Reset();

  int Count() const { return held.Count(); }
  bool IsFull() const { return Count() >= limit; }
  int FreeSlots() const { return std::max(limit - Count(), 0); }

  /// False when the slots are full.
  bool AddRandom();
  /// False when the slots are full or the key is unknown. A silent add is not logged.
  bool AddById(std::string_view key, bool silent = false);
  /// The entry was used up.
  void Remove(Ref<RowTextPair> entry);
  void AddPoolEntryById(std::string_view key);
  void AddPoolEntry(Ref<ConsumablePoolEntry> entry);

  /// A seeded draw of up to `count` distinct rows.
  List<Ref<ConsumableDefinition>> DrawOffers(int count);
  /// An unseeded pick of up to `count` pool entries that are not collected yet.
  List<Ref<ConsumablePoolEntry>> PickRandomOfKind(int count, ConsumableKind kind) const;

  List<std::string> HeldKeys() const;
  List<std::string> CollectedKeys() const;
  void RestoreFromRecord(Ref<RunRecord> record);

  int limit = 3;
  List<Ref<RowTextPair>> held;
  List<Ref<ConsumablePoolEntry>> collectedPoolEntries;
  List<Ref<ConsumablePoolEntry>> poolEntries;
  List<Ref<ConsumableDefinition>> consumableRows;

  Event<void(Ref<RowTextPair>)> added;
  Event<void(Ref<ConsumablePoolEntry>)> poolEntryAdded;

 private:
  bool AddRow(Ref<ConsumableDefinition> row, bool silent);

  OrderedMap<std::string, int> labelCounters;  ///< How many labels each key has had; keeps every label unique.
};

}  // namespace pebblor
