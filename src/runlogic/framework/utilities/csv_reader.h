#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/core/ordered_map.h"

namespace pebblor {

/// One cell of a text table. Whatever reads as a number is held as one, so "007" comes back as "7".
struct CsvCell {
  std::string ToString() const;

  std::variant<int, float, std::string> value;
};

/// Cells by column name.
using CsvRow = OrderedMap<std::string, CsvCell>;
/// Rows by the cell of their "id", "key" or "Key" column.
using CsvTable = OrderedMap<std::string, CsvRow>;

/// Reads the translated texts of the data tables, which lie in the resources as texts/<Language>/<table>.
class CsvReader {
 public:
  /// The named table in the current language; empty if that language has none.
  static CsvTable Load(std::string_view tableName);
  static CsvTable Parse(std::string_view text);
};

}  // namespace pebblor
