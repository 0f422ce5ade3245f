#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "runlogic/data/format/row_map.h"

namespace pebblor {

class CellEffectDefinition;
class StatusEffectDefinition;

/// One kind of stage: a rule for the whole board during an encounter.
class StageDefinition : public Object {
 public:
  std::string id;
  std::string name;  ///< Selects the stage class.
  Json condition;
  std::string text;
  int group = 0;
  Ref<CellEffectDefinition> linked;  ///< An overlay that the text mentions, if any.
  List<Ref<StatusEffectDefinition>> statuses;
};

/// The catalogue of stages. It loads after the statuses and the cell effects.
class StageTable {
 public:
  static void Load();
  static Ref<StageDefinition> Get(std::string_view name);
  /// Warns, and gives null, when the group has no stage.
  static Ref<StageDefinition> PickRandom(int group);

  static RowMap<StageDefinition> definitions;
};

}  // namespace pebblor
