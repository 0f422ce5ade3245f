/*
 * Registers the die kinds that add no behaviour to Die. The string passed with each type equals
 * its class name, so renaming a class means changing both.
 */
#include "runlogic/content/dice/plain_dice.h"

namespace pebblor {

void AddPlainDice(DieTable& table) {
  table.Add<DieKind005>("DieKind005");
  table.Add<DieKind007>("DieKind007");
  table.Add<DieKind008>("DieKind008");
  table.Add<DieKind009>("DieKind009");
  table.Add<DieKind010>("DieKind010");
  table.Add<DieKind077>("DieKind077");
  table.Add<DieKind080>("DieKind080");
  table.Add<DieKind101>("DieKind101");
  table.Add<DieKind103>("DieKind103");
  table.Add<DieKind105>("DieKind105");
  table.Add<DieKind106>("DieKind106");
}

}  // namespace pebblor
