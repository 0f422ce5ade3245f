#pragma once

#include "runlogic/content/dice/reacting_die.h"

namespace pebblor {

/// A foe that stirs at every throw of an ordinary die while it stands on the board.
template <class Base = Die>
class RestlessDie : public ReactingDie<Base> {
 public:
  static constexpr float kHopSeconds = 0.3f;

  bool CanPostReactToRoll(Ref<RollAction> roll) override {
    return roll->isThrow && roll->sourceDie->IsActiveKind() && this->HoldsItsCell();
  }
};

/// Charges one cell in its direction at every throw, and rolls again when it cannot. The die in its way when the turn
/// ends is pinned to its cell for the next.
class DieKind083 final : public RestlessDie<> {
 public:
  Ref<Cell> FacedCell() const { return cell ? cell->GetNeighbour(direction) : nullptr; }

  void OnNextTurn(int turn) override;

  Side direction = Side::None;  ///< Its faces set it.

 private:
  void AnswerRoll(Ref<GameAction> step, Ref<RollAction> roll) override;
  void Charge(Ref<GameAction> step);
};

}  // namespace pebblor
