#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/framework/utilities/csv_reader.h"

namespace pebblor {

/// Takes the text of an asset, and releases the asset. Null when there is none; throws, naming it, when it is no JSON.
std::optional<Json> LoadJsonAsset(std::string_view path);

/// The records of one file under assets/tables, with their translations. Every error names the file, and the record
/// and the column if it lies in one.
class TableFile {
 public:
  static constexpr std::string_view kFolder = "tables/";

  /// A table without translated texts.
  explicit TableFile(std::string_view name);
  /// A table whose texts the current language may override, in a text table of the same name or of the given one.
  static TableFile Localized(std::string_view name, std::string_view textsName = {});

  /// Adds what `read` makes of each record under the record's id; it gives null to skip one. Then logs the count.
  template <class Row, class Read>
  void Fill(RowMap<Row>& rows, Read read) const {
    FillQuietly(rows, read);
    LogCount(rows.Count());
  }
  /// The same, for the tables that keep no count of their rows in the log.
  template <class Row, class Read>
  void FillQuietly(RowMap<Row>& rows, Read read) const {
    ForEach([&](const Record& record) {
      if (const Ref<Row> row = read(record)) rows.Add(record.Id(), row);
    });
  }

  template <class Visit>
  void ForEach(const Visit& visit) const {
    Walk(&visit, [](const void* context, const Record& record) { (*static_cast<const Visit*>(context))(record); });
  }

  /// The line that tells how many rows the table holds, silent unless a developer switches it on.
  void LogCount(int count) const;

 private:
  void Walk(const void* context, void (*visit)(const void* context, const Record& record)) const;

  std::string path;
  Json records;
  CsvTable texts;
};

}  // namespace pebblor
