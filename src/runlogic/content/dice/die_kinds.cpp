#include "runlogic/board/die/die_factory.h"
#include "runlogic/content/dice/companion_die.h"
#include "runlogic/content/dice/plain_dice.h"

namespace pebblor {

void AddDieKinds(DieTable& table) {
  AddPlainDice(table);
  table.Add<DieKind002>("DieKind002");
  // UNBUILT: the other families, a call for each.
}

}  // namespace pebblor
