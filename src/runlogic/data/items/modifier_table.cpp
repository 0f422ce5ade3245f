/*
 * Reads the modifier table into definitions that link to a goal and to effect entries held by
 * other tables. Load passes each record through ReadModifier and stores the rows by id; Get finds
 * one by key, in file order, or gives null. The goal and effect tables must be loaded first,
 * because the links are resolved while the record is read. CopyFrom makes variants of a row
 * outside the catalogue, and ApplyData passes a row's embedded data on to the run and encounter
 * actions.
 */
#include "runlogic/data/items/modifier_table.h"

#include <utility>

#include "engine/core/ref.h"
#include "runlogic/data/encounters/effect_entry_table.h"
#include "runlogic/data/encounters/goal_table.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/data/rules/row_actions.h"
#include "runlogic/framework/game_utils.h"

namespace pebblor {

namespace {

Ref<ModifierDefinition> ReadModifier(const Record& record) {
  // A record is kept only if it is included, ready and not retired. Skipping comes before the
  // links are resolved, so a draft may name a goal or an effect that does not exist yet.
  if (!record.Checked(column::kInclude) || record.Checked(column::kRetired) || !record.Checked(column::kReady)) {
    return nullptr;
  }
  const auto modifier = New<ModifierDefinition>();
  modifier->id = record.Id();
  modifier->title = record.LocalTitle(Segments::First);
  modifier->description = GameUtils::ReplaceTextTokens(record.LocalText(column::kDescription));
  // Links are looked up in the rows loaded so far; loading this table before the goals or the
  // effect entries would leave nothing to link to.
  modifier->goal = record.StrictLink(column::kGoal, GoalTable::goals);
  modifier->effects = record.StrictLinks(column::kEffects, EffectEntryTable::entries);
  modifier->key = record.Text(column::kKey);
  modifier->flagA = record.Checked(column::kActivates);
  modifier->flagB = record.Checked(column::kNotInPool);
  modifier->flagC = record.Checked(column::kFlagC);
  modifier->flagD = record.Checked(column::kFlagD);
  modifier->flagE = record.Checked(column::kFlagE);
  modifier->value = record.Int(column::kValue);
  modifier->data = record.EmbeddedValue(column::kData);
  modifier->extraText = GameUtils::ReplaceTextTokens(record.LocalText(column::kExtraText));
  return modifier;
}

}  // namespace

RowMap<ModifierDefinition> ModifierTable::definitions;

Ref<ModifierDefinition> ModifierDefinition::CopyFrom(Ref<ModifierDefinition> source, std::string description) {
  // Copies every field, the id and key included, but does not add the result to the catalogue, so
  // Get still returns the row from the table. Only the copy's description is replaced; the source
  // keeps its own.
  const auto copy = New<ModifierDefinition>(*source);
  copy->description = std::move(description);
  return copy;
}

// Data that is no object names none of the keys that would act on the run, so it does nothing.
void ModifierDefinition::ApplyData() const {
  // The check lets a row with no data, or with data of another kind, be applied without any
  // effect.
  if (data.IsObject()) ApplyRunAndEncounterActions(data);
}

void ModifierTable::Load() { TableFile::Localized("modifiers").Fill(definitions, ReadModifier); }

Ref<ModifierDefinition> ModifierTable::Get(std::string_view key) {
  return definitions.FirstWith(&ModifierDefinition::key, key);
}

}  // namespace pebblor
