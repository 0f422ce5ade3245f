/*
 * Reads the level_pools table into rows that each hold the template ids of one layer, kept as
 * plain text and not looked up here.
 */
#include "runlogic/data/run/level_pool_table.h"

#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"

namespace pebblor {

RowMap<LevelPool> LevelPoolTable::pools;

void LevelPoolTable::Load() {
  TableFile("level_pools").Fill(pools, [](const Record& record) {
    const auto pool = New<LevelPool>();
    pool->templateIds = record.Ids(column::kTemplates);
    return pool;
  });
}

}  // namespace pebblor
