/*
 * Gathers findings about one table file at a time for the audit that `current` points to.
 * BeginFile sets the path and forgets the columns of the file before, NoteRead and NoteUnknown are
 * called during the reading, and EndFile compares the records with the columns noted. It must
 * therefore run after the last record has been read.
 */
#include "runlogic/data/format/table_audit.h"

#include "engine/core/json.h"
#include "engine/core/ordered_map.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record_id.h"
#include "runlogic/data/format/record_keys.h"

namespace pebblor {

namespace {

TableAudit* current = nullptr;

}  // namespace

TableAudit::TableAudit() { current = this; }

TableAudit::~TableAudit() { current = nullptr; }

void TableAudit::BeginFile(std::string_view path) {
  if (!current) return;
  current->path = path;
  current->readColumns.Clear();
}

void TableAudit::NoteRead(std::string_view column) {
  if (current && !current->readColumns.Contains(column)) current->readColumns.Add(std::string(column));
}

void TableAudit::NoteUnknown(std::string_view recordId, std::string_view column, std::string_view name) {
  if (current) current->Report(recordId, fmt::format("\"{}\" means nothing in the column \"{}\"", name, column));
}

void TableAudit::EndFile(const Json& records) {
  if (!current) return;
  OrderedMap<std::string, bool> ids;
  for (const Json& record : records.Items()) {
    const std::string id = NormalizeId(record[kIdKey].AsText());
    // Ids are compared after normalising, so two that differ only in separators count as the same.
    if (!ids.TryAdd(id, true)) current->Report(id, "the id is taken");
    for (const Json::Member& column : record[record_key::kProperties].Members()) {
      // Columns are noted for the file as a whole, so reading one for a single record is enough. A
      // column that is never read gives a finding for each record that has it: three records,
      // three findings.
      if (!current->readColumns.Contains(column.key)) {
        current->Report(id, fmt::format("the column \"{}\" is never read", column.key));
      }
    }
  }
}

void TableAudit::Report(std::string_view recordId, std::string_view finding) {
  findings.Add(fmt::format("{}, record \"{}\": {}", path, recordId, finding));
}

}  // namespace pebblor
