/*
 * Counts the dice in a list whose kind at this moment equals a given class.
 */
#include "runlogic/board/die/die_categories.h"

#include "runlogic/data/dice/die_catalogue.h"

namespace pebblor {

int DieCategory3::CountOfKind(const List<Ref<Die>>& dice, DieClass dieClass) {
  return dice.CountIf([dieClass](Ref<Die> die) { return die->kind == dieClass; });
}

}  // namespace pebblor
