#pragma once

#include "runlogic/content/dice/reacting_die.h"

namespace pebblor {

/// Its face turns it to watch a direction. Whenever the first die that it sees there rolls, it throws it a Dew.
class DieKind001 final : public ReactingDie<> {
 public:
  void SetFacing(Side side) { facing = side; }
  bool IsFirstOccupiedInFacing(Ref<Cell> other) const;

  void OnRolled(Ref<RollRecord> record) override;
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsFirstOccupiedInFacing(roll->targetCell); }

  Side facing = Side::None;

 private:
  void AfterRoll(Ref<RollAction> roll) override { QueueEffects(roll->targetCell, StatusKind::Dew, 1, roll); }
};

}  // namespace pebblor
