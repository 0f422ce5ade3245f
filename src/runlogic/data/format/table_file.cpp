/*
 * Loads a table's JSON from the assets, checks that it is a list and hands its records, in file
 * order, to a visitor. The constructor turns a missing file into an error, and Localized adds the
 * translations before any record is visited. ForEach and the Fill methods go through Walk, which
 * puts the audit's BeginFile and EndFile around the visits and the failing place in front of an
 * Error's text.
 */
#include "runlogic/data/format/table_file.h"

#include <optional>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/scene/asset.h"
#include "engine/scene/resources.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/record_id.h"
#include "runlogic/data/format/record_keys.h"
#include "runlogic/data/format/table_audit.h"
#include "runlogic/framework/debug_log.h"
#include "runlogic/framework/utilities/csv_reader.h"

namespace pebblor {

namespace {

/// How an error refers to a record: by its id or, lacking one, by its position from 1.
std::string NameOfRecord(const Json& record, int index) {
  // Only the outer list has been checked by now, so an item may be no object; it is then named by
  // its position, index 0 as "1".
  const Json* id = record.IsObject() ? record.Find(kIdKey) : nullptr;
  return id ? id->Dump() : ToText(index + 1);
}

}  // namespace

std::optional<Json> LoadJsonAsset(std::string_view path) {
  const auto asset = Resources::Load<TextAsset>(path);
  if (!asset) return std::nullopt;
  Resources::Unload(asset);
  try {
    return Json::Parse(asset->text);
  } catch (const Error& error) {
    throw Error(fmt::format("{}: {}", path, error.what()));
  }
}

// The name "gear" gives the path "tables/gear.json".
TableFile::TableFile(std::string_view name) : path(fmt::format("{}{}.json", kFolder, name)) {
  std::optional<Json> json = LoadJsonAsset(path);
  if (!json) throw Error(path + ": the file is missing");
  if (!json->IsArray()) throw Error(path + ": the file must hold a list of records");
  records = std::move(*json);
}

TableFile TableFile::Localized(std::string_view name, std::string_view textsName) {
  TableFile file(name);
  file.texts = CsvReader::Load(textsName.empty() ? name : textsName);
  return file;
}

void TableFile::Walk(const void* context, void (*visit)(const void* context, const Record& record)) const {
  TableAudit::BeginFile(path);
  for (int index = 0; index < records.Count(); ++index) {
    // Declared outside the try so that the handler can ask it for the current column. It is still
    // empty when building the record itself threw, and then the message names no column.
    std::optional<Record> record;
    try {
      visit(context, record.emplace(records[index], texts));
    } catch (const Error& error) {
      const bool inColumn = record && !record->CurrentColumn().empty();
      const std::string column = inColumn ? fmt::format(", column \"{}\"", record->CurrentColumn()) : "";
      throw Error(fmt::format("{}, record {}{}: {}", path, NameOfRecord(records[index], index), column, error.what()));
    }
  }
  // Reached only when every visit succeeded, because an error leaves the loop by throwing.
  TableAudit::EndFile(records);
}

void TableFile::LogCount(int count) const { DebugLog::Log(fmt::format("{}: {} rows", path, count), false); }

}  // namespace pebblor
