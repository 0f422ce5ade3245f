#pragma once

#include "runlogic/content/dice/die_tools.h"
#include "runlogic/content/dice/reacting_die.h"

namespace pebblor {

/// A die that an encounter puts on the board, and that answers the rolls of the party.
template <class Base = Die>
class FoeDie : public ReactingDie<Base> {
 protected:
  static constexpr float kHopSeconds = 0.3f;

  /// Whether a die of the party has been thrown, anywhere, while this one holds its cell.
  bool SeesThrow(Ref<RollAction> roll) const {
    return roll->isThrow && roll->sourceDie->IsActiveKind() && this->HoldsItsCell();
  }
  /// Whether a die of the party has rolled on a neighbouring cell, thrown or not.
  bool IsPartyRollBeside(Ref<RollAction> roll) const {
    return this->IsBeside(roll->targetCell) && roll->sourceDie->IsActiveKind();
  }

  /// Hops to an empty neighbouring cell, which is drawn only when the queue gets there.
  void QueueHop(Ref<GameAction> parent) {
    this->QueueStep(parent, [this](Ref<GameAction> step) { HopToEmptyNeighbour(this, kHopSeconds, step); });
  }
  void RerollAndLaunch(Ref<GameAction> parent) {
    this->QueueRoll(parent);
    QueueHop(parent);
  }
};

}  // namespace pebblor
