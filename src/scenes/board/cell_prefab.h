#pragma once

#include "engine/core/ref.h"

namespace pebblor {

class Cell;
class SpecialCell;
class Transform;

/// A tile with its die at the back and its four items in a row in front, where no die hides them.
Ref<Cell> BuildCell(Ref<Transform> parent);
Ref<SpecialCell> BuildSpecialCell(Ref<Transform> parent);

}  // namespace pebblor
