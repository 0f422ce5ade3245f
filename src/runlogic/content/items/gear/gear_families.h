/*
 * Declares the functions that add gear classes to a shared table under string keys, so a class can
 * stay in its source file's unnamed namespace.
 */
#pragma once

#include "runlogic/rules/gear_factory.h"

namespace pebblor {

// The catalogue of gear, a source file for each mechanic.

void AddDroppingGear(GearKindTable& table);
void AddEchoingGear(GearKindTable& table);
void AddShapingGear(GearKindTable& table);
void AddRerollingGear(GearKindTable& table);
void AddRecallingGear(GearKindTable& table);
void AddFaceGear(GearKindTable& table);
void AddSealGear(GearKindTable& table);
void AddThrowOrderGear(GearKindTable& table);
void AddCoinGear(GearKindTable& table);
// Also adds ProjectileEchoGear, which comes from a header of its own.
void AddMovingGear(GearKindTable& table);
void AddSummoningGear(GearKindTable& table);
void AddPartyGear(GearKindTable& table);
void AddKeepsakeGear(GearKindTable& table);

}  // namespace pebblor
