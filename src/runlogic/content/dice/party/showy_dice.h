#pragma once

#include "runlogic/content/dice/reacting_die.h"

namespace pebblor {

/// Its faces throw dice of the lineup, and it waves a baton over each.
class DieKind061 final : public DieCategory3 {
 public:
  void QueueHopEffect(Ref<GameAction> parent, const List<Ref<DieActor>>& actors);

  void OnActorSpawned() override;

 private:
  FloatCoroutine HopOver(Ref<DieSignalAction> signal, Ref<Object> targets);

  Ref<ParticleSystem> effect;
};

/// Its faces brew consumables, with a flash.
class DieKind063 final : public Die {
 public:
  void QueueFlashSignal(Ref<GameAction> parent);

  void OnActorSpawned() override;

 private:
  Ref<ParticleSystem> effect;
};

/// Its faces rain items from a cloud. At level 1, its first roll of a fight turns every face into the one that counts
/// the turn's rolls.
class DieKind064 final : public DieCategory3 {
 public:
  void PlayFirstParticles();
  void StopFirstParticles();
  void PlaySecondParticles();
  void StopSecondParticles();

  void OnActorSpawned() override;
  void AfterRolledFace(Ref<RollRecord> record) override;
  void ClearFaceOverrides() override;
  void OnTurnStarted() override { StopEffects(); }
  bool ReadyHookAlways() override;
  std::string GetFaceInfoText(Ref<DieFace> face) override;
  List<Ref<Cell>> GetAimCells(Ref<Cell> target) override;

  bool transformed = false;

 private:
  void TransformFaces();
  void StopEffects();

  Ref<ParticleSystem> firstEffect;
  Ref<ParticleSystem> secondEffect;
};

/// Shivers before one of its faces launches it.
class DieKind070 final : public DieCategory3 {
 public:
  void QueueTween8Signal(Ref<GameAction> parent);
};

/// Its faces drop timed items all around it; at level 1, in its column only.
class DieKind073 final : public DieCategory3 {
 public:
  List<Ref<Cell>> GetAimCells(Ref<Cell> target) override;
};

/// Likes a crowd: it is never moved together with others, and says so when it lands with a die on every side.
class DieKind088 final : public ReactingDie<DieCategory2> {
 public:
  static bool IsHemmedIn(Ref<Cell> place);

  bool CanShift() override { return false; }
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll) && IsHemmedIn(roll->targetCell); }
  List<Ref<Cell>> GetAimCells(Ref<Cell> target) override;

 private:
  // Its line as it lands hemmed in tells the player that its Huddle faces will pay.
  void AfterRoll(Ref<RollAction> roll) override { Say(); }
};

/// Twirls when one of its faces turns into another.
class DieKind098 final : public DieCategory5 {
 public:
  void QueueSelfAnimation(Ref<GameAction> parent) { actor->QueueAnimatedSignal(ActorMotion::SpinHop, parent); }
};

}  // namespace pebblor
