#pragma once

#include "runlogic/content/dice/die_keys.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/content/dice/reacting_die.h"

namespace pebblor {

/// When thrown, it blows up and is gone until the next turn, which frees its cell. At level 1 it takes the die that it
/// faces along; at level 2 it rolls once more first.
class DieKind041 final : public ReactingDie<DieCategory5> {
 public:
  /// Shows the blast at a body.
  void PlayAt(Ref<Transform> place);

  void OnActorSpawned() override;
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll); }
  List<Ref<Cell>> GetAimCells(Ref<Cell> target) override;
  List<Ref<Cell>> GetAimCellsAlt(Ref<Cell> target) override;

 private:
  void AnswerRoll(Ref<GameAction> step, Ref<RollAction> roll) override;
  void QueueBlast(Ref<Cell> target, Ref<GameAction> parent);

  Ref<ParticleSystem> effect;
};

/// A die that knocks against its neighbours.
template <class Base>
class KnockingDie : public ReactingDie<Base> {
 public:
  void OnActorSpawned() override { effect = SpawnParticles(die_effects::kKnock, this->GetTransform()); }

 protected:
  /// Neither the knock nor `onHit` happens if the cell is empty by then.
  void StrikeCell(Ref<GameAction> parent, Ref<Cell> target, Callback<void()> onHit = {}) {
    const Side side = this->cell->GetSideOf(target);
    const Callback<void()> onContact{this, [this, side] { ShowKnock(effect, this->actor, side); }};
    const Ref<DieSignalAction> signal = this->actor->QueueAnimatedSignal(
        ActorMotion::Hit, parent, {.side = side, .callback = onContact, .secondActor = target->occupant});
    signal->filter = {target, [target](Ref<DieSignalAction>) { return !target->IsEmpty(); }};
    signal->onFinish = onHit;
  }

 private:
  Ref<ParticleSystem> effect;
};

/// Its faces kick the die to its left or right one cell further.
class DieKind050 final : public KnockingDie<DieCategory1> {
 public:
  void QueuePush(Ref<ProjectilePath> path, Ref<Cell> neighbour, Ref<Cell> landing, Ref<GameAction> parent,
                 ProjectileCallback onArrived);

  List<Ref<Cell>> GetAimCells(Ref<Cell> target) override;
  List<Ref<Cell>> GetAimCellsAlt(Ref<Cell> target) override;
};

/// When thrown, shoves the dice to its left and right one cell outward; at level 1 they roll where they land. For the
/// tutorial, its next rolls can be laid down in advance.
class DieKind057 final : public ReactingDie<> {
 public:
  /// Makes one more of the coming rolls land on a face that gives a Dew.
  void QueueScriptedFaces();

  void OnActorSpawned() override;
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll); }
  List<int> GetAllowedFaces(Ref<RollRecord> record) override;
  void OnFaceShown(Ref<Animator> animator, Ref<RollRecord> record) override;
  List<Ref<Cell>> GetAimCells(Ref<Cell> target) override;
  List<Ref<Cell>> GetAimCellsAlt(Ref<Cell> target) override;

 private:
  void AnswerRoll(Ref<GameAction> step, Ref<RollAction> roll) override;
  void Shove(Side side, Ref<GameAction> step);
  void OnShoved(Ref<GameAction> parent, Ref<Cell> from, Ref<Cell> to, Ref<DieActor> shoved, Ref<GameAction> move);
  void OnStomp();
  List<int> TakeScriptedFaces();

  Ref<ParticleSystem> effect;
  List<List<Ref<DieFace>>> scriptedFaces;
};

}  // namespace pebblor
