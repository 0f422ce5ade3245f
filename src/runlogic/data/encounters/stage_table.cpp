/*
 * Turns the rows of the "stages" table into StageDefinition objects and finds them again by name
 * or by a random draw within a group. Reading a row resolves its links to a cell effect and to
 * statuses, so those two tables must be filled before Load runs. Both lookups search the shared
 * `definitions`, which stay empty until then.
 */
#include "runlogic/data/encounters/stage_table.h"

#include "engine/core/random.h"
#include "runlogic/data/encounters/cell_effect_table.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/data/items/status_effect_table.h"
#include "runlogic/framework/game_utils.h"

namespace pebblor {
namespace {

Ref<StageDefinition> ReadStage(const Record& record) {
  const auto stage = New<StageDefinition>();
  stage->id = record.Id();
  stage->name = record.Text(column::kName);
  stage->condition = record.EmbeddedObject(column::kCondition);
  stage->text = GameUtils::ReplaceTextTokens(record.LocalText(column::kText));
  stage->group = record.Int(column::kGroup, 0);
  stage->linked = record.Link(column::kCellEffect, CellEffectTable::definitions);
  stage->statuses = record.Links(column::kStatuses, StatusEffectTable::definitions);
  return stage;
}

}  // namespace

RowMap<StageDefinition> StageTable::definitions;

void StageTable::Load() { TableFile::Localized("stages").Fill(definitions, ReadStage); }

Ref<StageDefinition> StageTable::Get(std::string_view name) {
  return definitions.FirstWith(&StageDefinition::name, name);
}

// Filters the rows down to the group first, so each stage's index in the draw is its place within
// the group, not in the table.
Ref<StageDefinition> StageTable::PickRandom(int group) {
  const auto stages = definitions.Rows().Where([group](Ref<StageDefinition> stage) { return stage->group == group; });
  if (!stages.IsEmpty()) return stages[Random::Range(0, stages.Count())];
  Log::Warning("There is no stage in group {}", group);
  return nullptr;
}

}  // namespace pebblor
