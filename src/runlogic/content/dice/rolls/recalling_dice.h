#pragma once

#include "runlogic/content/dice/reacting_die.h"

namespace pebblor {

/// Never lands twice on a cell in one turn. Thrown first, it comes straight back to the lineup.
class DieKind095 final : public ReactingDie<DieCategory5> {
 public:
  void ClearMarks();

  void OnActorSpawned() override;
  void DespawnActor() override;
  void ClearFaceOverrides() override;
  void OnEncounterEntered(Ref<EncounterRecord> record) override;
  void OnTurnStarted() override { ClearMarks(); }
  void OnSelectedChanged(bool selected) override;
  bool CanTargetCell(Ref<Cell> target) override;
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll); }

  List<Ref<Cell>> visitedCells;
  List<Ref<ParticleSystem>> cellMarkers;  ///< By cell index.

 private:
  void AnswerRoll(Ref<GameAction> step, Ref<RollAction> roll) override;
  void RefreshMarkers();
};

/// Thrown first, comes back to the lineup, once a turn; at level 1 it then lands on the same face again. One of its
/// faces has it halve the cost of the turn.
class DieKind110 final : public ReactingDie<DieCategory5> {
 public:
  void StartHalving();
  void CountUse() { ++useCount; }

  bool CanPostReactToRoll(Ref<RollAction> roll) override;
  FloatCoroutine PostReact(Ref<GameAction> action) override;
  bool ReadyHookOwnerCount() override { return Die::ReadyHookOwnerCount() && !bonusUsed; }
  int AdjustTurnLimitValue(int value) override { return halving ? (value + 1) / 2 : value; }
  std::string GetFaceInfoText(Ref<DieFace> face) override;
  void ClearFaceOverrides() override;
  void OnTurnStarted() override { ResetBonus(); }

  bool bonusUsed = false;
  bool halving = false;
  int useCount = 0;

 private:
  void ResetBonus();
};

}  // namespace pebblor
