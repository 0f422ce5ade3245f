#pragma once

#include "runlogic/board/side.h"
#include "runlogic/ui/framework/ui_target_action.h"

namespace pebblor {

class Cell;

/// Pushes the items of a row or a column toward its far end.
class ItemSweeper : public UiTargetActionHandler {
 public:
  void Activate() {}                               // UNBUILT
  void Launch(Ref<Cell> start, Side direction) {}  // UNBUILT
};

}  // namespace pebblor
