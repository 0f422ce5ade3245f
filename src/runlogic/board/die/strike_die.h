#pragma once

#include "runlogic/board/die/die.h"

namespace pebblor {

/// A foe that the battle scene puts on the board and drives directly. It leaves for good when anything tries to send
/// it to the lineup or to knock it off its cell.
class StrikeDie : public Die {
 public:
  /// Lunges toward a cell.
  void Strike(Ref<GameAction> parent, Ref<Cell> target);
  /// Leaves the board by its exit animation under `parent`, with its line of leaving. With `flag` set it hands the flag
  /// and the value to its own `OnActorEvent` instead.
  void Act(Ref<GameAction> parent, bool flag = false, int value = 0);
  /// Leaves the board by its exit animation under `parent`, with no word.
  void LeaveSilently(Ref<GameAction> parent);

  /// Also leaves the battle scene's lists.
  void DespawnActor() override;
  bool CanLeaveCellNow(Ref<GameAction> action) override { return QueueDefaultRoutine(); }
  bool AcceptsDieToDie(Ref<GameAction> action) override { return QueueDefaultRoutine(); }

 protected:
  /// The key of the line that it says as it is sent off.
  virtual std::string_view LeavingSpeech() const { return kFledSpeech; }

 private:
  bool QueueDefaultRoutine();
};

}  // namespace pebblor
