/*
 * Copies a record's entries into two parallel lists for storing and merges them back after
 * reading; a RecordSet is archived as it stands.
 */
#include "runlogic/save/save_record.h"

#include "runlogic/save/archive.h"

namespace pebblor {

void SaveRecord::PrepareForSave() {
  keys = entries.Keys();
  values = entries.Values();
}

void SaveRecord::AfterLoad() {
  // Three keys with two values add at most two pairs, and an entry already present keeps its
  // value.
  for (int i = 0; i < keys.Count() && i < values.Count(); ++i) entries.TryAdd(keys[i], values[i]);
}

void SaveRecord::Serialize(Archive& archive) {
  archive.Field("Id", id);
  archive.Field("Keys", keys);
  archive.Field("Values", values);
  archive.Field("Entries", entries);
}

void RecordSet::Serialize(Archive& archive) {
  archive.Field("Record", record);
  archive.Field("Numbers", numbers);
  archive.Field("CounterA", counterA);
  archive.Field("CounterB", counterB);
}

}  // namespace pebblor
