#pragma once

#include "runlogic/content/dice/reacting_die.h"

namespace pebblor {

/// After another die's throw it burrows to a random empty cell and rolls: once a turn, at level 1 every time, and at
/// level 2 whenever the throw was next to it.
class DieKind033 final : public ReactingDie<DieCategory1> {
 public:
  /// None when no other cell is empty.
  Ref<Cell> PickRandomEmptyCell() const;
  void SetTarget(Ref<Cell> target);
  /// The ends of a journey under ground, for the follow-up of a kind effect. The first rolls at once, the second rises
  /// to the surface first, and the third looks for another cell when its target has been taken.
  FloatCoroutine Arrive(Ref<GameAction> action);
  FloatCoroutine Land(Ref<GameAction> action);
  FloatCoroutine TryArrive(Ref<GameAction> action);
  void ResetBurrow();

  bool CanPostReactToRollGroup(Ref<RollGroupAction> group) override;
  void ClearFaceOverrides() override;
  void OnTurnStarted() override { ResetBurrow(); }

 private:
  void AfterOther(Ref<GameAction> action) override;
  void ArmBurrow(Ref<DieKindEffectAction> step, Ref<Object> payload);
  FloatCoroutine BurrowRoutine(Ref<GameAction> action);
  FloatCoroutine DigIn();
  FloatCoroutine Reposition();
  FloatCoroutine TunnelToTarget(float seconds);
  void TakeTargetCell();

  Ref<Cell> targetCell;
  bool isMoving = false;
  bool isPending = false;  ///< It has burrowed in this turn.
  bool hasSunk = false;
};

}  // namespace pebblor
