#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/data/format/row_map.h"

namespace pebblor {

/// A single-use item.
class ConsumableDefinition : public Object {
 public:
  std::string id;
  std::string title;
  std::string description;
  std::string key;
};

/// The catalogue of consumables.
class ConsumableTable {
 public:
  static void Load();
  static Ref<ConsumableDefinition> Get(std::string_view key);
  /// Throws when the table is empty.
  static Ref<ConsumableDefinition> PickRandom();

  static RowMap<ConsumableDefinition> consumables;
};

enum class ConsumableKind { None, Common, Rare };

/// An object that can be collected and set beside the board, where it reacts to play.
class ConsumablePoolEntry : public Object {
 public:
  std::string title;
  std::string description;
  std::string key;  ///< Names the object's prefab.
  int value = 0;
  ConsumableKind kind = ConsumableKind::None;
};

/// The objects that a run can collect.
class ConsumablePoolTable {
 public:
  static void Load();
  static Ref<ConsumablePoolEntry> Get(std::string_view key);
  static ConsumableKind ParseKind(std::string_view name);

  static RowMap<ConsumablePoolEntry> entries;
};

}  // namespace pebblor
