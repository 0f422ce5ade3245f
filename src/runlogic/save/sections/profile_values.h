#pragma once

#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

namespace pebblor {

class Archive;
class Json;
class SaveRecord;

/// The slot's open store of texts by key, which conditions can read, and the records of the dice that remember
/// something from run to run.
class ProfileValues final : public Object {
 public:
  static constexpr std::string_view kDifficultyKey = "difficulty";

  void Reset();
  void Serialize(Archive& archive);

  /// The conditions' missing marker when there is no such key.
  std::string Get(std::string_view key) const;
  void Set(std::string_view key, std::string value) { values.Set(key, std::move(value)); }
  void Remove(std::string_view key) { values.Remove(key); }
  /// Stores every member of the object's "profile" child. Truth values become "true" and "false".
  void MergeFromJson(const Json& json);
  /// Replaces the record of the same id.
  void PutRecord(Ref<SaveRecord> record);
  Ref<SaveRecord> FindRecord(std::string_view id) const;

  OrderedMap<std::string, std::string> values;
  List<Ref<SaveRecord>> records;
};

}  // namespace pebblor
