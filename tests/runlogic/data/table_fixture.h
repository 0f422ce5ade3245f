#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/scene/asset.h"
#include "engine/scene/resources.h"
#include "runlogic/data/format/record_id.h"
#include "runlogic/data/format/record_keys.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/data/game_data_root.h"
#include "runlogic/data/left_out_columns.h"
#include "support/engine_test.h"

namespace pebblor {

class Asset;

/// Puts a text in the place of a file under assets, for the next load of it.
inline void ReplaceAsset(const std::string& path, const std::string& text) {
  Resources::Register(path, Unowned([path, text]() -> Ref<Asset> { return New<TextAsset>(path, text); }));
}

/// Gives a table these records, written without their brackets, so that a test writes only the columns it is about.
inline void ReplaceRecords(const std::string& table, const std::string& records) {
  const std::string path = fmt::format("{}{}.json", TableFile::kFolder, table);
  const Json leftOut = Json::Parse(kLeftOutColumns);
  const Json* filling = leftOut.Find(table);
  const Json given = Json::Parse(fmt::format("[{}]", records));
  Json filled = Json::Array();
  for (Json record : given.Items()) {
    Json* columns = record.Find(record_key::kProperties);
    if (filling && columns) {
      for (const Json::Member& column : filling->Members()) {
        if (!columns->Has(column.key)) columns->Set(column.key, column.value);
      }
    }
    filled.Add(std::move(record));
  }
  ReplaceAsset(path, filled.Dump());
}

inline void LoadTables() { GameDataRoot::Instance()->LoadAll(); }

template <class Row>
List<std::string> IdsOf(const List<Ref<Row>>& rows) {
  return rows.Map([](const Ref<Row>& row) { return row->id; });
}

}  // namespace pebblor
