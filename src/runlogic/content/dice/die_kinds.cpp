#include "runlogic/board/die/die_factory.h"
#include "runlogic/content/dice/plain_dice.h"

namespace pebblor {

void AddDieKinds(DieTable& table) {
  AddPlainDice(table);
  // UNBUILT: the other families, a call for each.
}

}  // namespace pebblor
