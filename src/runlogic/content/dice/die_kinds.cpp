/*
 * Registers the die kinds in the table that the caller hands in. Some types are added here
 * directly under a name, and the rest come from family functions that receive the same table, so
 * this is the one place where the families are brought together.
 */
#include "runlogic/board/die/die_factory.h"
#include "runlogic/content/dice/companion_die.h"
#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/foes/charging_die.h"
#include "runlogic/content/dice/foes/partner_die.h"
#include "runlogic/content/dice/foes/staking_die.h"
#include "runlogic/content/dice/moves/burrowing_die.h"
#include "runlogic/content/dice/party/summoning_die.h"
#include "runlogic/content/dice/plain_dice.h"
#include "runlogic/content/dice/stage_dice.h"
#include "runlogic/content/dice/stunnable_die.h"

namespace pebblor {

void AddDieKinds(DieTable& table) {
  AddPlainDice(table);
  // The type and its name are given separately and the compiler does not compare them, so a
  // mismatched pair would build and put the wrong type under that name.
  table.Add<DieKind002>("DieKind002");
  table.Add<DieKind003>("DieKind003");
  table.Add<DieKind022>("DieKind022");
  table.Add<DieKind023>("DieKind023");
  table.Add<DieKind025>("DieKind025");
  table.Add<DieKind027>("DieKind027");
  table.Add<DieKind033>("DieKind033");
  table.Add<DieKind058>("DieKind058");
  table.Add<DieKind059>("DieKind059");
  // From here on the calls follow die_families.h. Leaving one out still compiles, but the kinds of
  // that family would then not be added by this function.
  AddCarryingDice(table);
  AddEchoingDice(table);
  AddGatheringDice(table);
  AddMarkingDice(table);
  AddShiftingDice(table);
  AddStoringDice(table);
  AddHarvestingDice(table);
  AddTendingDice(table);
  AddWatchingDice(table);
  AddBoostedDice(table);
  AddLoadedDice(table);
  AddRecallingDice(table);
  AddRerollingDice(table);
  AddTimingDice(table);
  AddSteeredDice(table);
  AddWaitingDice(table);
  AddHoppingDice(table);
  AddPushingDice(table);
  AddRememberingDice(table);
  AddFollowingDice(table);
  AddKnockingDice(table);
  AddLinkedDice(table);
  AddSealingDice(table);
  AddShowyDice(table);
  AddSummonedDice(table);
  AddFlourishingDice(table);
  AddGuardingDice(table);
  AddSupplyingDice(table);
  AddLessonDice(table);
  AddScriptedDice(table);
  AddCorneredDice(table);
  AddStrikeDice(table);
}

}  // namespace pebblor
