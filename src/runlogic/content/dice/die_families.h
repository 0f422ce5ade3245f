#pragma once

#include "runlogic/board/die/die_factory.h"

// Each source of die kinds adds its own to the factory's table.

namespace pebblor {

void AddCarryingDice(DieTable& table);
void AddEchoingDice(DieTable& table);
void AddGatheringDice(DieTable& table);
void AddMarkingDice(DieTable& table);
void AddShiftingDice(DieTable& table);
void AddStoringDice(DieTable& table);

void AddBoostedDice(DieTable& table);
void AddLoadedDice(DieTable& table);
void AddRecallingDice(DieTable& table);
void AddRerollingDice(DieTable& table);
void AddTimingDice(DieTable& table);

void AddHoppingDice(DieTable& table);
void AddPushingDice(DieTable& table);
void AddRememberingDice(DieTable& table);

void AddLinkedDice(DieTable& table);
void AddSealingDice(DieTable& table);
void AddShowyDice(DieTable& table);
void AddSummonedDice(DieTable& table);

void AddLessonDice(DieTable& table);
void AddScriptedDice(DieTable& table);

}  // namespace pebblor
