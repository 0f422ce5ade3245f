#pragma once

#include "runlogic/rules/stages/stage.h"

// The stages that answer every throw, and those that bring dice of their own.

namespace pebblor {

/// Every throw scores points for the quota.
class ThrowTallyStage final : public ReactingStage {
 public:
  int amount = 0;

 private:
  bool IsCountedThrow(Ref<RollAction> roll) override;
  void HandleThrow(Ref<RollAction> roll) override;
};

/// After every throw, all the thrown dice move one cell round the ring.
class RingVolleyStage final : public ReactingStage {
 private:
  bool IsCountedThrow(Ref<RollAction> roll) override;
  void HandleThrow(Ref<RollAction> roll) override;
};

/// Stands a boulder on a random cell. Like the next stage, it adds none of its row's statuses.
class ExtraDieStage final : public Stage {
 public:
  void Begin() override;
  void Dispose() override;
  void OnTurnStarted(int turn) override { PlaceBody(); }

  Ref<DieActor> body;

 private:
  void PlaceBody();
};

/// Stands two turrets in opposite corners, which fire along their rows when a turn ends.
class GuardDiceStage final : public Stage {
 public:
  void Begin() override;
  void Dispose() override;
  void OnTurnStarted(int turn) override { PlaceGuards(); }

  Ref<DieActor> bodyA;
  Ref<DieActor> bodyB;

 private:
  void PlaceGuards();
  void OnTurnEnding(int nextTurn);
};

}  // namespace pebblor
