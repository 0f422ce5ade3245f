/*
 * Holds the slot's texts by key and its list of records, both written through the archive.
 */
#include "runlogic/save/sections/profile_values.h"

#include "runlogic/data/rules/condition_evaluator.h"
#include "runlogic/data/rules/row_actions.h"
#include "runlogic/save/archive.h"
#include "runlogic/save/save_record.h"

namespace pebblor {
namespace {

constexpr char kDefaultDifficulty[] = "0";

}  // namespace

void ProfileValues::Reset() {
  // The difficulty is the one key present after a reset; another key reads as the missing marker
  // until it is set.
  values = {{std::string(kDifficultyKey), kDefaultDifficulty}};
  records.Clear();
}

void ProfileValues::Serialize(Archive& archive) {
  archive.Field("Values", values);
  archive.Field("Records", records);
}

std::string ProfileValues::Get(std::string_view key) const { return values.Get(key, std::string(kMissingVariable)); }

void ProfileValues::MergeFromJson(const Json& json) {
  if (!json.IsObject()) return;
  // Keys that the JSON does not mention keep their stored value.
  for (const auto& [key, value] : json[kProfileStringsKey].Members()) {
    Set(key, value.IsBool() ? value.Dump() : value.AsText());
  }
}

void ProfileValues::PutRecord(Ref<SaveRecord> record) {
  // Without the removal two records would share an id, and FindRecord could answer with the older
  // one.
  if (const auto older = FindRecord(record->id)) records.Remove(older);
  records.Add(record);
}

Ref<SaveRecord> ProfileValues::FindRecord(std::string_view id) const {
  return records.Find([&](Ref<SaveRecord> record) { return record->id == id; });
}

}  // namespace pebblor
