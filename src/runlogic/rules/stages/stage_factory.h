#pragma once

#include "runlogic/rules/kind_table.h"
#include "runlogic/rules/stages/stage.h"

namespace pebblor {

/// Makes the stage of a row, on an object of its own.
class StageFactory {
 public:
  /// The caller sets the definition. An unknown name gives a plain `Stage` without a host, which tests false.
  static Ref<Stage> Create(Ref<StageDefinition> definition);
  static const KindTable<Stage, Ref<GameObject>>& Kinds();
};

}  // namespace pebblor
