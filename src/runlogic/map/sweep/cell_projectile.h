#pragma once

#include "runlogic/board/side.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/ui/framework/ui_target_action.h"

namespace pebblor {

class Cell;
class GameAction;
class MovableObject;

/// Flies along a row or column to the first die, and seals its face. Without one it leaves the board.
class CellProjectile final : public UiTargetActionHandler {
 public:
  /// How far before its first cell it starts.
  static constexpr float kStartOffset = 0.2f;

  void Activate() override;
  void Launch(Ref<Cell> start, Side side);
  /// The first occupied cell on the way, which may be the one it starts from.
  Ref<Cell> FindTarget() const;
  FloatCoroutine React(Ref<GameAction> action) override;

  Ref<MovableObject> mover;

 private:
  FloatCoroutine FlightRoutine();
  void OnArrived() { arrived = true; }

  Ref<Cell> startCell;
  Ref<Cell> targetCell;
  Vec3 targetPosition{};
  Side direction = Side::None;
  bool arrived = false;
};

}  // namespace pebblor
