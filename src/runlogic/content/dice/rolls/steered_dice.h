#pragma once

#include "runlogic/content/dice/reacting_die.h"

namespace pebblor {

/// For the tutorial, it can be loaded to land on the face that its upgrade brought.
class DieKind034 final : public DieCategory2 {
 public:
  /// Loads one more roll. Does nothing before an upgrade.
  void EnqueueLevelFace();
  /// The unsealed faces of the next loaded row, which is used up; empty when there is none.
  List<int> TakeQueuedFaces();

  List<int> GetAllowedFaces(Ref<RollRecord> record) override;

 private:
  List<Ref<DieFace>> pendingRows;
};

/// While it is armed, the player picks the face of each of its rolls. That lasts until the next turn.
class DieKind038 final : public ReactingDie<DieCategory1> {
 public:
  bool CanPreReactToRollGroup(Ref<RollGroupAction> group) override { return IsOwnGroup(group); }
  bool CanPreReactToRoll(Ref<RollAction> roll) override { return isArmed && roll->sourceDie == this; }
  void ClearFaceOverrides() override;
  void OnTurnStarted() override { isArmed = false; }

  bool isArmed = false;

 private:
  void BeforeRoll(Ref<RollAction> roll) override { roll->chooseFace = true; }
};

}  // namespace pebblor
