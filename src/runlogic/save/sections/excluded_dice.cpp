/*
 * Keeps a list of die names without duplicates. Add and Remove ignore a null die, and Contains
 * answers false for one.
 */
#include "runlogic/save/sections/excluded_dice.h"

#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/save/archive.h"

namespace pebblor {

void ExcludedDice::Add(Ref<DieDefinition> die) {
  if (die) names.AddUnique(die->name);
}

void ExcludedDice::Remove(Ref<DieDefinition> die) {
  if (die) names.Remove(die->name);
}

bool ExcludedDice::Contains(Ref<DieDefinition> die) const { return die && names.Contains(die->name); }

void ExcludedDice::Serialize(Archive& archive) { archive.Field("Names", names); }

}  // namespace pebblor
