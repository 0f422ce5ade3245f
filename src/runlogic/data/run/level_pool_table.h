#pragma once

#include <string>

#include "engine/core/list.h"
#include "engine/core/object.h"
#include "runlogic/data/format/row_map.h"

namespace pebblor {

/// The contents of one layer of an authored map: a template's id for each node.
class LevelPool : public Object {
 public:
  List<std::string> templateIds;
};

/// The layers of the authored maps.
class LevelPoolTable {
 public:
  static void Load();

  static RowMap<LevelPool> pools;
};

}  // namespace pebblor
