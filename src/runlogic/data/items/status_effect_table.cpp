/*
 * Reads the rows of the "statuses" table into status effect definitions and finds them again by
 * key. Load passes ReadStatus to the table file, which fills the shared map that Get searches, so
 * lookups find rows only once Load has run.
 */
#include "runlogic/data/items/status_effect_table.h"

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/framework/game_utils.h"

namespace pebblor {

namespace {

Ref<StatusEffectDefinition> ReadStatus(const Record& record) {
  const auto status = New<StatusEffectDefinition>();
  status->id = record.Id();
  std::string text = record.Translation(column::kText);
  // A filled cell without a translation falls back to its formula text and is logged, so the gap
  // can be found. A row whose cell is empty keeps an empty text and logs nothing.
  if (text.empty() && record.Has(column::kText)) {
    text = record.FormulaText(column::kText);
    Log::Debug("Untranslated status: {}", text);
  }
  status->text = GameUtils::ReplaceTextTokens(text);
  status->key = record.OptionalText(column::kKey);
  status->kind = record.Parsed(record.OptionOrEmpty(column::kKind), StatusEffectTable::ParseKind);
  status->flag = record.Checked(column::kUnique);
  status->group = record.OptionOrEmpty(column::kIcon);
  return status;
}

}  // namespace

RowMap<StatusEffectDefinition> StatusEffectTable::definitions;

void StatusEffectTable::Load() { TableFile::Localized("statuses").FillQuietly(definitions, ReadStatus); }

Ref<StatusEffectDefinition> StatusEffectTable::Get(std::string_view key) {
  return definitions.FirstWith(&StatusEffectDefinition::key, key);
}

StatusEffectKind StatusEffectTable::ParseKind(std::string_view name) { return EnumNamed<StatusEffectKind>(name); }

}  // namespace pebblor
