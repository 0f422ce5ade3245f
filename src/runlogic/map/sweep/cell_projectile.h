#pragma once

#include "runlogic/board/side.h"
#include "runlogic/ui/framework/ui_target_action.h"

namespace pebblor {

class Cell;

/// Flies along a row or a column to the first die in its way, and strikes it.
class CellProjectile : public UiTargetActionHandler {
 public:
  void Activate() {}                               // UNBUILT
  void Launch(Ref<Cell> start, Side direction) {}  // UNBUILT
};

}  // namespace pebblor
