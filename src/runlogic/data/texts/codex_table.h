#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/data/format/row_map.h"

namespace pebblor {

class PlaceDefinition;

/// A page of a destination's reference book.
class CodexEntry : public Object {
 public:
  std::string id;
  std::string title;
  std::string subtitle;
  std::string key;  ///< The place's key, the separator and the category's name.
  std::string text;
  Ref<PlaceDefinition> place;
};

/// The reference books of the destinations.
class CodexTable {
 public:
  static constexpr std::string_view kKeySeparator = "_";

  static void Load();
  static Ref<CodexEntry> Get(Ref<PlaceDefinition> place, std::string_view category);

  static RowMap<CodexEntry> entries;
};

}  // namespace pebblor
