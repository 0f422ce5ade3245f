#pragma once

#include "runlogic/board/side.h"
#include "runlogic/ui/framework/ui_target_action.h"

namespace pebblor {

class Board;
class Cell;
class GameAction;

/// Pushes the items of a row or column towards its far end, one by one, as far as full cells allow.
class ItemSweeper final : public UiTargetActionHandler {
 public:
  void Activate() override;
  /// Named apart from the engine's Start message, which a Start of its own would hide.
  void Launch(Ref<Cell> start, Side side);

 private:
  /// Goes to the cell before the last.
  void SeekFarEnd();
  Ref<Cell> FindDestination() const;
  void StepBack();
  void Sweep(Ref<GameAction> parent);

  Ref<Cell> current;
  Side direction = Side::None;
  Ref<Board> board;
};

}  // namespace pebblor
