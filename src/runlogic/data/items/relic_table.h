#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/data/format/row_map.h"

namespace pebblor {

/// One kind of relic.
class RelicDefinition : public Object {
 public:
  std::string id;
  std::string title;
  std::string description;
  std::string key;   ///< Selects the relic class.
  std::string icon;  ///< A colour and one to three glyph names.
  int tier = 0;
  bool excludedFromPool = false;
  bool mixedOfferCandidate = false;  ///< May be offered beside a gear and a consumable.
  Json data;
};

/// The catalogue of relics.
class RelicTable {
 public:
  static void Load();
  static Ref<RelicDefinition> Get(std::string_view key);

  static RowMap<RelicDefinition> relics;
};

}  // namespace pebblor
