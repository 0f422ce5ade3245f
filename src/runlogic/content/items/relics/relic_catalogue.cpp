/*
 * Fills the relic table by handing it to the registration function of each family in turn.
 */
#include "runlogic/content/items/relics/relic_families.h"

namespace pebblor {

void AddRelicKinds(RelicKindTable& table) {
  AddCountingRelics(table);
  AddThrowRelics(table);
  AddEffectRelics(table);
  AddSealRelics(table);
  AddStrikeRelics(table);
  AddTurnRelics(table);
  AddEncounterRelics(table);
}

}  // namespace pebblor
