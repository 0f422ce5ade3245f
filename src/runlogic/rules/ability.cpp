/*
 * Answers two trait questions from the flags of the face row, so the face must be set before
 * either is asked.
 */
#include "runlogic/rules/ability.h"

#include "runlogic/data/dice/die_face_table.h"

namespace pebblor {

bool Ability::HasTraitA() { return face->flagB; }

bool Ability::HasTraitB() { return face->flagC; }

}  // namespace pebblor
