#pragma once

#include "runlogic/board/die/die.h"

namespace pebblor {

/// Colours the plain faces of a body of the first run; other bodies stay as they are.
void TintBodyOf(const Die& die);

}  // namespace pebblor
