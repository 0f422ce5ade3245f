#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/core/list.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

namespace pebblor {

class Archive;

/// What one object (a die, a relic, the run manager) keeps of its state, as JSON values under keys of its choosing.
class SaveRecord final : public Object {
 public:
  SaveRecord() = default;
  explicit SaveRecord(std::string id) : id(std::move(id)) {}

  /// Copies the entries into `keys` and `values`.
  void PrepareForSave();
  /// Adds the stored pairs that the entries lack.
  void AfterLoad();
  void Serialize(Archive& archive);

  std::string id;
  List<std::string> keys;
  List<Json> values;
  OrderedMap<std::string, Json> entries;
};

/// The saved state of a place scene.
class RecordSet final : public Object {
 public:
  void Serialize(Archive& archive);

  Ref<SaveRecord> record = New<SaveRecord>();
  List<int> numbers;
  int counterA = 0;
  int counterB = 0;
};

}  // namespace pebblor
