#pragma once

#include <string>

#include "engine/core/object.h"
#include "runlogic/data/format/row_map.h"

namespace pebblor {

/// A short text with a count.
class InfoCard : public Object {
 public:
  std::string title;
  std::string description;
  int count = 1;
};

/// The info cards. No screen shows them.
class InfoCardTable {
 public:
  static void Load();

  static RowMap<InfoCard> cards;
};

}  // namespace pebblor
