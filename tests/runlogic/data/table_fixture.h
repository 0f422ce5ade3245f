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
#include "runlogic/data/format/table_file.h"
#include "runlogic/data/game_data_root.h"
#include "support/engine_test.h"

namespace pebblor {

class Asset;

/// Puts a text in the place of a file under assets, for the next load of it.
inline void ReplaceAsset(const std::string& path, const std::string& text) {
  Resources::Register(path, Unowned([path, text]() -> Ref<Asset> { return New<TextAsset>(path, text); }));
}

/// Gives a table these records, written without their brackets, under the shipped table's defaults.
inline void ReplaceRecords(const std::string& table, const std::string& records) {
  const std::string path = fmt::format("{}{}.json", TableFile::kFolder, table);
  const Json shipped = Json::Parse(Files::Read(Files::AssetPath(path)));
  const bool hasDefaults = shipped.Count() > 0 && shipped[0][kIdKey] == Json(TableFile::kDefaultsId);
  ReplaceAsset(path, fmt::format("[{}{}]", hasDefaults ? shipped[0].Dump() + "," : "", records));
}

inline void LoadTables() { GameDataRoot::Instance()->LoadAll(); }

template <class Row>
List<std::string> IdsOf(const List<Ref<Row>>& rows) {
  return rows.Map([](const Ref<Row>& row) { return row->id; });
}

}  // namespace pebblor
