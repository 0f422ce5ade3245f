/*
 * Registers the four single-item throws under the special face keys.
 */
#include "runlogic/content/abilities/plain_abilities.h"

#include "runlogic/board/cell/cell.h"
#include "runlogic/data/dice/die_face_table.h"

namespace pebblor {

void AddPlainAbilities(AbilityTable& table) {
  table.Add<ThrowKind1OwnAbility>(DieFace::kSpecialKeyA);
  // Keys don't follow kind numbers: B drops Moss, C drops Dew.
  table.Add<ThrowKind3OwnAbility>(DieFace::kSpecialKeyB);
  table.Add<ThrowKind2OwnAbility>(DieFace::kSpecialKeyC);
  table.Add<ThrowKind4OwnAbility>(DieFace::kSpecialKeyD);
}

}  // namespace pebblor
