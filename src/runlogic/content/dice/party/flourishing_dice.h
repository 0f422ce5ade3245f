#pragma once

#include "runlogic/content/dice/reacting_die.h"

namespace pebblor {

/// Flashes when a face makes it dash off.
class DieKind029 final : public ReactingDie<DieCategory1> {
 public:
  void QueueFlash(Ref<GameAction> parent);

  void OnActorSpawned() override;

 private:
  void PlayFlash();

  Ref<ParticleSystem> effect;
};

/// Can end a hop with a burst overhead.
class DieKind039 final : public ReactingDie<DieCategory3> {
 public:
  void QueueBurst(Ref<GameAction> parent);

  void OnActorSpawned() override;

 private:
  void PlayBurst();

  Ref<ParticleSystem> effect;
};

/// Glitters before its best face acts.
class DieKind052 final : public ReactingDie<DieCategory4> {
 public:
  void QueueFlourish(Ref<GameAction> parent);

  void OnActorSpawned() override;

 private:
  void Glitter();

  Ref<ParticleSystem> effect;
};

/// Its faces paint the dice around it. Until it is upgraded, it rolls two more times when it is thrown last.
class DieKind060 final : public ReactingDie<> {
 public:
  static constexpr int kExtraRolls = 2;

  /// Has it dab toward each of these cells in turn.
  void QueueSequence(Ref<GameAction> parent, const List<Ref<Cell>>& cells);

  void OnActorSpawned() override;
  bool CanPreReactToRollGroup(Ref<RollGroupAction> group) override;
  List<Ref<Cell>> GetAimCells(Ref<Cell> target) override;

 private:
  void BeforeThrow(Ref<RollGroupAction> group) override { group->extraRolls += kExtraRolls; }
  FloatCoroutine Sweep(Ref<DieSignalAction> signal, Ref<Object> targets);

  Ref<ParticleSystem> effect;
};

}  // namespace pebblor
