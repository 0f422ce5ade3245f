/*
 * Passes one table by reference through the thirteen family functions, so their entries gather in
 * it; a new family needs its own call.
 */
#include "runlogic/content/items/gear/gear_families.h"

namespace pebblor {

void AddGearKinds(GearKindTable& table) {
  AddDroppingGear(table);
  AddEchoingGear(table);
  AddShapingGear(table);
  AddRerollingGear(table);
  AddRecallingGear(table);
  AddFaceGear(table);
  AddSealGear(table);
  AddThrowOrderGear(table);
  AddCoinGear(table);
  AddMovingGear(table);
  AddSummoningGear(table);
  AddPartyGear(table);
  AddKeepsakeGear(table);
}

}  // namespace pebblor
