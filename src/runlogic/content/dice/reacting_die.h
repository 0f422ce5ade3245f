#pragma once

#include "runlogic/actions/projectile_actions.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die_categories.h"

namespace pebblor {

/// The shape of most die kinds, on top of `Die` or a category. A kind says what it reacts to with the typed tests
/// (`CanPostReactToRoll`...), and what it then does with the hook for that class of action:
///
///   bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll); }
///   void AnswerRoll(Ref<GameAction> step, Ref<RollAction> roll) override { QueueRoll(step); }
template <class Base = Die>
class ReactingDie : public Base {
 public:
  // The queue goes on asking a body that was destroyed until it has drained.
  bool AcceptsPre(Ref<GameAction> action) override { return this->actor && this->PassesTypedPreTest(action); }
  bool AcceptsPost(Ref<GameAction> action) override { return this->actor && this->PassesTypedPostTest(action); }

  FloatCoroutine PreReact(Ref<GameAction> action) override {
    if (const auto group = action.As<RollGroupAction>()) BeforeThrow(group);
    if (const auto roll = action.As<RollAction>()) BeforeRoll(roll);
    if (const auto effect = action.As<EffectAction>()) BeforeEffect(effect);
    if (const auto seal = action.As<DieRowAction>()) BeforeSeal(seal);
    if (IsMove(action)) BeforeMove();
    co_return;
  }

  FloatCoroutine PostReact(Ref<GameAction> action) override {
    if (const auto roll = action.As<RollAction>()) {
      AfterRoll(roll);
    } else if (const auto effect = action.As<EffectAction>()) {
      AfterEffect(effect);
    } else {
      AfterOther(action);
    }
    co_return;
  }

 protected:
  virtual void BeforeThrow(Ref<RollGroupAction> group) {}
  virtual void BeforeRoll(Ref<RollAction> roll) {}
  virtual void BeforeEffect(Ref<EffectAction> effect) {}
  virtual void BeforeSeal(Ref<DieRowAction> seal) {}
  virtual void BeforeMove() {}

  /// Runs at once, before the rolled face has acted. By default it queues `AnswerRoll` under the roll.
  virtual void AfterRoll(Ref<RollAction> roll) {
    QueueStep(roll, [this, roll](Ref<GameAction> step) { AnswerRoll(step, roll); });
  }
  /// By default it queues `AnswerEffect` beside the effect, after the items that were thrown with it.
  virtual void AfterEffect(Ref<EffectAction> effect) {
    QueueStep(effect->parent.Lock(), [this, effect](Ref<GameAction> step) {
      if (this->CanPostReactToEffect(effect)) AnswerEffect(step, effect);
    });
  }
  virtual void AfterOther(Ref<GameAction> action) {}
  /// These two queue the kind's work under `step`. The die may have left the board in the meantime.
  virtual void AnswerRoll(Ref<GameAction> step, Ref<RollAction> roll) {}
  virtual void AnswerEffect(Ref<GameAction> step, Ref<EffectAction> effect) {}

  /// Has `work(step)` run at its place in the queue, if the die still has a body then.
  template <class Work>
  void QueueStep(Ref<GameAction> parent, Work work, float delay = 0) {
    const auto run = [this, work](Ref<DieKindEffectAction> step, Ref<Object>) {
      if (this->actor) work(step);
    };
    this->QueueKindEffect({this, run}, parent, {.delay = delay, .payload = parent});
  }

  bool IsOwnGroup(Ref<RollGroupAction> group) { return group->die == this; }
  bool IsOwnThrow(Ref<RollAction> roll) { return roll->isThrow && roll->sourceDie == this; }
  bool IsOthersThrow(Ref<RollAction> roll) { return roll->isThrow && roll->sourceDie != this; }
  /// Whether the die stands on a cell of which this is the left, right or facing neighbour.
  bool IsBeside(Ref<Cell> other) const { return this->cell && this->cell->groupCells.Contains(other); }
  bool HoldsItsCell() const { return this->cell && this->cell->occupant == this->actor; }
  /// Whether the effect has left an item on this die's cell.
  bool LandedHere(Ref<EffectAction> effect) const {
    return !effect->Cancelled() && this->cell && effect->targetCell == this->cell && !effect->detached &&
           effect->HasPlacedItem();
  }
  /// Whether the action moves this die together with others.
  bool IsInGroupMove(Ref<GameAction> action) const {
    const auto moves = action.As<GroupSignalAction>();
    return moves && this->actor && moves->HasSource(this->actor);
  }

 private:
  static bool IsMove(Ref<GameAction> action) { return action.Is<ProjectileAction>() || action.Is<GroupSignalAction>(); }
};

}  // namespace pebblor
