#pragma once

#include "runlogic/board/die/die.h"

namespace pebblor {

/// A foe that the battle scene puts on the board and drives directly. It leaves for good when anything tries to send
/// it to the lineup or to knock it off its cell.
class StrikeDie : public Die {
 public:
  /// Lunges toward a cell.
  void Strike(Ref<GameAction> parent, Ref<Cell> target);
  /// Leaves the board by its exit animation under `parent`. With `flag` set it hands the flag and the value to its
  /// own `OnActorEvent` instead.
  void Act(Ref<GameAction> parent, bool flag = false, int value = 0);

  /// Also leaves the battle scene's lists.
  void DespawnActor() override;
  bool CanLeaveCellNow(Ref<GameAction> action) override { return QueueDefaultRoutine(); }
  bool AcceptsDieToDie(Ref<GameAction> action) override { return QueueDefaultRoutine(); }

 private:
  bool QueueDefaultRoutine();
};

}  // namespace pebblor
