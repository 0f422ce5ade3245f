#pragma once

#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/data/format/row_map.h"

namespace pebblor {

/// A lasting upgrade of the profile.
class PerkDefinition : public Object {
 public:
  std::string id;
  std::string title;
  std::string description;
  std::string key;
  int cost = 0;           ///< In the points that a won run brings to the shop.
  int formulaCost = 0;    ///< In the profile's own points.
  bool listFlagA = true;  ///< The shop lists the perks that have both flags.
  bool listFlagB = true;
};

/// The catalogue of perks.
class PerkTable {
 public:
  static void Load();
  static Ref<PerkDefinition> Get(std::string_view key);
  /// The perks on sale.
  static List<Ref<PerkDefinition>> ListRows();

  static RowMap<PerkDefinition> perks;
};

}  // namespace pebblor
