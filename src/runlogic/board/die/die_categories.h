#pragma once

#include "runlogic/board/die/die.h"

// The families of die kinds. A category changes nothing in how its dice play: the inventory and the panels tell it by
// the class.

namespace pebblor {

class DieCategory1 : public Die {};

class DieCategory2 : public Die {};

/// The dice that a status upgrades for as long as it lasts.
class DieCategory3 : public Die {
 public:
  /// How many of these dice are of the class now.
  static int CountOfKind(const List<Ref<Die>>& dice, DieClass dieClass);
};

class DieCategory4 : public Die {};

class DieCategory5 : public Die {};

}  // namespace pebblor
