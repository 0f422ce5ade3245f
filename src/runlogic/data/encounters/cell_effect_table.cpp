/*
 * Loads the overlays that can lie on cells, and two sets of links that pair a die or a modifier
 * with a condition. The links refer to entries of other tables, so the dice and modifiers have to
 * be loaded before them, while the overlays depend on neither.
 */
#include "runlogic/data/encounters/cell_effect_table.h"

#include "engine/core/ref.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/data/items/modifier_table.h"
#include "runlogic/data/rules/row_actions.h"
#include "runlogic/framework/game_utils.h"

namespace pebblor {

RowMap<CellEffectDefinition> CellEffectTable::definitions;
RowMap<CellEffectDieLink> CellEffectTable::dieLinks;
RowMap<CellEffectModifierLink> CellEffectTable::modifierLinks;

// The definition is tested first, so the condition of a link without a die is not evaluated. The
// answer is worked out at each call and can change as the run goes on.
bool CellEffectDieLink::IsActive() const { return definition && HoldsInRun(condition); }

void CellEffectTable::LoadEffects() {
  TableFile::Localized("cell_effects").Fill(definitions, [](const Record& record) {
    const auto effect = New<CellEffectDefinition>();
    effect->id = record.Id();
    effect->title = record.LocalText(column::kTitle);
    effect->description = GameUtils::ReplaceTextTokens(record.LocalText(column::kDescription));
    effect->key = record.Text(column::kKey);
    return effect;
  });
}

void CellEffectTable::LoadDieLinks() {
  TableFile("die_links").Fill(dieLinks, [](const Record& record) {
    const auto link = New<CellEffectDieLink>();
    link->id = record.Id();
    link->definition = record.Link(column::kDie, DieCatalogue::definitions);
    link->condition = record.EmbeddedObject(column::kCondition);
    // Kept as raw text; nothing is parsed at this point.
    link->parameterText = record.Text(column::kParams);
    return link;
  });
}

// A modifier link has no IsActive of its own: its condition is stored, and testing it is left to
// whoever uses the link.
void CellEffectTable::LoadModifierLinks() {
  TableFile("modifier_links").Fill(modifierLinks, [](const Record& record) {
    const auto link = New<CellEffectModifierLink>();
    link->id = record.Id();
    link->definition = record.Link(column::kModifier, ModifierTable::definitions);
    link->condition = record.EmbeddedObject(column::kCondition);
    return link;
  });
}

Ref<CellEffectDefinition> CellEffectTable::Get(std::string_view key) {
  return definitions.FirstWith(&CellEffectDefinition::key, key);
}

}  // namespace pebblor
