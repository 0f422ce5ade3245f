#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/data/format/row_map.h"

namespace pebblor {

class EffectEntry;
class GoalDefinition;

/// One kind of modifier: effects that run when its goal is met.
class ModifierDefinition : public Object {
 public:
  /// A copy with its own description and its own list of the same effect entries.
  static Ref<ModifierDefinition> CopyFrom(Ref<ModifierDefinition> source, std::string description);
  /// Runs the data as a row's actions.
  void ApplyData() const;

  std::string id;
  std::string title;
  std::string key;  ///< Selects the modifier class.
  std::string description;
  std::string extraText;
  Ref<GoalDefinition> goal;
  List<Ref<EffectEntry>> effects;
  bool flagA = false;  ///< The goal activates as soon as it is met.
  bool flagB = false;  ///< Not in the pool; its card shows a marker.
  bool flagC = false;
  bool flagD = false;
  bool flagE = false;
  int value = 0;  ///< The number of icons on its card.
  Json data;
};

/// The catalogue of modifiers.
class ModifierTable {
 public:
  static void Load();
  static Ref<ModifierDefinition> Get(std::string_view key);

  static RowMap<ModifierDefinition> definitions;
};

}  // namespace pebblor
