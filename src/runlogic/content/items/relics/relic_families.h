#pragma once

#include "runlogic/rules/relic_factory.h"

namespace pebblor {

// The catalogue of relics, a source file for each occasion. A key is the name of its class, less "Relic".

void AddCountingRelics(RelicKindTable& table);
void AddThrowRelics(RelicKindTable& table);
void AddEffectRelics(RelicKindTable& table);
void AddSealRelics(RelicKindTable& table);
void AddStrikeRelics(RelicKindTable& table);
void AddTurnRelics(RelicKindTable& table);
void AddEncounterRelics(RelicKindTable& table);

}  // namespace pebblor
