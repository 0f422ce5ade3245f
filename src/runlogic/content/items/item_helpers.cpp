/*
 * Builds strings for item descriptions and gives items short ways to the running encounter and to
 * fixing a die's face.
 */
#include "runlogic/content/items/item_helpers.h"

#include "engine/core/text.h"
#include "runlogic/board/board.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/rules/rule_utils.h"

namespace pebblor {

std::string ItemText(std::string_view key) {
  const Ref<UiText> row = UiTextTable::Get(key);
  return row ? row->text : std::string(key);
}

std::string NameDice(const List<Ref<Die>>& dice) {
  List<std::string> titles;
  for (Ref<Die> die : dice) {
    if (die) titles.Add(die->definition->title);
  }
  return titles.IsEmpty() ? ItemText(item_text::kNoDie) : Join(titles, ", ");
}

std::string CounterText(int count, int limit) { return fmt::format("{}/{}", count, limit); }

Ref<DiceLineup> EncounterLineup() { return EncounterBoard()->lineup; }

int CurrentTurn() { return EncounterController::Instance()->turn; }

void ForceCurrentFace(Ref<Die> die) { die->SetForcedFace(die->GetCurrentFace()); }

void QueueFaceLock(Ref<Die> die, Ref<GameAction> parent) {
  // The face is read when the callback runs, not when it is queued, so the one shown by then gets
  // forced.
  die->QueueTargetCallback(parent, [](Ref<DieTargetAction> roll) { ForceCurrentFace(roll->die); },
                           {die, &Die::ResetFaceOverrides});
}

}  // namespace pebblor
