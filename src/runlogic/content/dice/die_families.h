/*
 * Declares the family functions through which AddDieKinds fills one DieTable. Each takes the table
 * by reference and returns nothing, so the table itself is the only result passed from one call to
 * the next. The dependency stays at this list: the caller needs no header for the separate die
 * types that a family adds.
 */
#pragma once

#include "runlogic/board/die/die_factory.h"

// Each source of die kinds adds its own to the factory's table.

namespace pebblor {

// A declaration here registers nothing by itself: a new family also needs its call in AddDieKinds.
void AddCarryingDice(DieTable& table);
void AddEchoingDice(DieTable& table);
void AddGatheringDice(DieTable& table);
void AddMarkingDice(DieTable& table);
void AddShiftingDice(DieTable& table);
void AddStoringDice(DieTable& table);
void AddHarvestingDice(DieTable& table);
void AddTendingDice(DieTable& table);
void AddWatchingDice(DieTable& table);

void AddBoostedDice(DieTable& table);
void AddLoadedDice(DieTable& table);
void AddRecallingDice(DieTable& table);
void AddRerollingDice(DieTable& table);
void AddTimingDice(DieTable& table);
void AddSteeredDice(DieTable& table);
void AddWaitingDice(DieTable& table);

void AddHoppingDice(DieTable& table);
void AddPushingDice(DieTable& table);
void AddRememberingDice(DieTable& table);
void AddFollowingDice(DieTable& table);
void AddKnockingDice(DieTable& table);

void AddLinkedDice(DieTable& table);
void AddSealingDice(DieTable& table);
void AddShowyDice(DieTable& table);
void AddSummonedDice(DieTable& table);
void AddFlourishingDice(DieTable& table);
void AddGuardingDice(DieTable& table);
void AddSupplyingDice(DieTable& table);

void AddLessonDice(DieTable& table);
void AddScriptedDice(DieTable& table);

void AddCorneredDice(DieTable& table);
void AddStrikeDice(DieTable& table);

}  // namespace pebblor
