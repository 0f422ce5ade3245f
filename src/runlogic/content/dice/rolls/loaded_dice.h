#pragma once

#include "runlogic/content/dice/reacting_die.h"

namespace pebblor {

/// While it waits in the lineup it turns up a face for each round, and lands on that when thrown: Dew in odd rounds
/// and Ember in even ones. Level 1 has a face of its own for the even rounds, and level 2 for the odd ones.
class DieKind097 final : public DieCategory5 {
 public:
  /// The effects of those two faces.
  void QueueBodyFlash(Ref<GameAction> parent);
  void QueueFlankFlash(Ref<GameAction> parent);

  void OnActorSpawned() override;
  void OnRoundChanged(int round) override;
  void ApplyRoundFace() override;
  List<Ref<Cell>> GetAimCells(Ref<Cell> target) override;

 private:
  Ref<DieFace> FaceOfRound(int round) const;
  void TurnUpFaceOfRound(int round);

  Ref<ParticleSystem> flashEffect;
  Ref<ParticleSystem> flankEffect;
};

}  // namespace pebblor
