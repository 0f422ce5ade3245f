#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/list.h"
#include "runlogic/data/format/columns.h"

namespace pebblor {

/// While one exists, it collects what the loaders pass over in silence: names and ids that mean nothing, repeated
/// ids, and columns that nobody reads.
class TableAudit {
 public:
  TableAudit();
  TableAudit(const TableAudit&) = delete;
  TableAudit& operator=(const TableAudit&) = delete;
  ~TableAudit();

  // For the record reader. They do nothing without an audit.
  static void BeginFile(std::string_view path);
  static void NoteRead(std::string_view column);
  static void NoteUnknown(std::string_view recordId, std::string_view column, std::string_view name);
  static void EndFile(const Json& records);

  List<std::string> findings;

 private:
  void Report(std::string_view recordId, std::string_view finding);

  std::string path;
  List<std::string> readColumns;
};

}  // namespace pebblor
