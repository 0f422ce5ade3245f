#include "runlogic/board/die/die_factory.h"
#include "runlogic/content/dice/companion_die.h"
#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/plain_dice.h"

namespace pebblor {

void AddDieKinds(DieTable& table) {
  AddPlainDice(table);
  table.Add<DieKind002>("DieKind002");
  AddCarryingDice(table);
  AddEchoingDice(table);
  AddGatheringDice(table);
  AddMarkingDice(table);
  AddShiftingDice(table);
  AddStoringDice(table);
  AddBoostedDice(table);
  AddLoadedDice(table);
  AddRecallingDice(table);
  AddRerollingDice(table);
  AddTimingDice(table);
  AddHoppingDice(table);
  AddPushingDice(table);
  AddRememberingDice(table);
  AddLinkedDice(table);
  AddSealingDice(table);
  AddShowyDice(table);
  AddSummonedDice(table);
  AddLessonDice(table);
  AddScriptedDice(table);
  // UNBUILT: the other families, a call for each.
}

}  // namespace pebblor
