#pragma once

#include <string>

#include "engine/core/object.h"
#include "runlogic/data/format/row_map.h"

namespace pebblor {

/// What a kind of die does of its own accord, as told to the player.
class DieTrait : public Object {
 public:
  std::string title;
  std::string description;
  bool flagA = false;
  bool flagB = false;
  bool formulaFlagA = false;  ///< The trait cares for the turn's first throw.
  bool formulaFlagB = false;  ///< The trait cares for the turn's last throw.
};

/// The traits that dice and their upgrades carry.
class DieTraitTable {
 public:
  static void Load();

  static RowMap<DieTrait> traits;
};

}  // namespace pebblor
