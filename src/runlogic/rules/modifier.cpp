/*
 * Applies a modifier by handing the code and parameter text of each entry of its row to the effect
 * engine, and saves it as a record.
 */
#include "runlogic/rules/modifier.h"

#include "runlogic/actions/effects/effect_engine.h"
#include "runlogic/data/encounters/effect_entry_table.h"
#include "runlogic/data/items/modifier_table.h"
#include "runlogic/save/save_record.h"

namespace pebblor {

void Modifier::Apply(Ref<Object> context) {
  for (const Ref<EffectEntry> entry : definition->effects) {
    EffectEngine::Execute(entry->code, entry->parameterText, {.source = context});
  }
}

Ref<SaveRecord> Modifier::ToSaveRecord() {
  const auto record = New<SaveRecord>(id);
  // Only the key is written, so the row's entries and text are not part of the record.
  record->entries.Add(kDefinitionSaveKey, definition->key);
  return record;
}

std::string Modifier::Description() { return definition->description; }

std::string Modifier::DescriptionAlt() { return definition->description; }

}  // namespace pebblor
