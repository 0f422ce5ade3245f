#include "runlogic/data/items/relic_table.h"

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/text.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/framework/game_utils.h"

namespace pebblor {

namespace {

Ref<RelicDefinition> ReadRelic(const Record& record) {
  if (!record.Checked(column::kInclude) || !record.Checked(column::kReady)) return nullptr;
  const auto relic = New<RelicDefinition>();
  relic->id = record.Id();
  relic->title = record.LocalTitle(Segments::FirstOrEmpty);
  relic->description = GameUtils::ReplaceTextTokens(record.LocalText(column::kDescription));
  relic->excludedFromPool = record.Checked(column::kNotInPool);
  relic->mixedOfferCandidate = record.Checked(column::kMixedOffer);
  relic->key = record.Text(column::kKey);
  // Every relic's picture is drawn from the recipe in this column, so a row without it is as faulty as one without
  // its key.
  relic->icon = record.Text(column::kIcon);
  relic->tier = ParseInt(record.Option(column::kTier));
  relic->data = record.LenientValue(column::kData, LogLevel::Warning);
  return relic;
}

}  // namespace

RowMap<RelicDefinition> RelicTable::relics;

void RelicTable::Load() { TableFile::Localized("relics").Fill(relics, ReadRelic); }

Ref<RelicDefinition> RelicTable::Get(std::string_view key) { return relics.FirstWith(&RelicDefinition::key, key); }

}  // namespace pebblor
