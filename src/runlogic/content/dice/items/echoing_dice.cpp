#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_keys.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/content/dice/reacting_die.h"

namespace pebblor {
namespace {

/// Every item that it throws outlasts the turn.
class DieKind069 final : public ReactingDie<DieCategory3> {
  bool CanPreReactToEffect(Ref<EffectAction> effect) override { return effect->sourceDie == this; }
  void BeforeEffect(Ref<EffectAction> effect) override { effect->locksItem = true; }
};

/// Copies every item that lands on its cell onto its neighbours (upgraded: onto the facing cell).
class DieKind071 final : public ReactingDie<DieCategory3> {
  bool CanPostReactToEffect(Ref<EffectAction> effect) override { return LandedHere(effect); }

  void AnswerEffect(Ref<GameAction> step, Ref<EffectAction> effect) override {
    Say();
    if (!IsOrdinaryKind(effect->kind)) return;
    for (Ref<Cell> target : level == 0 ? cell->groupCells : Cells{cell->facingCell}) {
      QueueEffects(target, effect->kind, 1, step, LastingLike(effect->placedItem));
    }
  }
};

/// Grows back the items that are taken from its cell or run out there; at level 1 it also scatters a copy of each
/// that was taken.
class DieKind085 final : public ReactingDie<DieCategory2> {
  static constexpr float kPause = 0.3f;

  bool AcceptsPost(Ref<GameAction> action) override { return actor && WasRobbedBy(action.As<MultiTargetAction>()); }

  bool WasRobbedBy(Ref<MultiTargetAction> collect) const {
    return collect && !collect->Cancelled() && cell && collect->results.Contains(cell);
  }

  void AfterOther(Ref<GameAction> action) override {
    QueueStep(action, [this, action](Ref<GameAction> step) { Regrow(step, action.As<MultiTargetAction>()); });
  }

  void Regrow(Ref<GameAction> step, Ref<MultiTargetAction> collect) {
    if (!WasRobbedBy(collect) || collect->results.At(cell).IsEmpty()) return;
    const Ref<DieSignalAction> signal = actor->QueueAnimatedSignal(ActorMotion::SpinHop, collect);
    signal->onStart = {this, [this] { Say(); }};
    signal->delayAfter = kPause;
    for (StatusKind taken : collect->results.At(cell).Where(IsOrdinaryKind)) {
      QueueEffects(cell, taken, 1, step);
      if (level == 1) QueueEffects(nullptr, taken, 1, step);
    }
  }

  void OnItemsExpired(const List<StatusKind>& kinds) override {
    for (StatusKind expired : kinds.Where(IsOrdinaryKind)) QueueEffects(cell, expired, 1, nullptr);
  }
};

/// Drops a Spark on its cell when a die is thrown next to it, or on that die's cell when its own is full.
class DieKind092 final : public ReactingDie<DieCategory2> {
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return roll->isThrow && IsBeside(roll->targetCell); }

  void AfterRoll(Ref<RollAction> roll) override {
    QueueEffects(cell->IsFull() ? roll->targetCell : cell, StatusKind::Spark, 1, roll);
  }
};

/// At the left end of a row, repeats at the right end what it drops on its own cell; at level 1 in both rows.
class DieKind125 final : public ReactingDie<DieCategory4> {
  bool CanPostReactToEffect(Ref<EffectAction> effect) override {
    return effect->sourceDie == this && LandedHere(effect) && !cell->leftCell;
  }

  void AnswerEffect(Ref<GameAction> step, Ref<EffectAction> effect) override {
    Ref<Cell> end = cell;
    while (end->rightCell) end = end->rightCell;
    QueueEffects(end, effect->kind, 1, step, LastingLike(effect));
    if (level == 1) QueueEffects(end->facingCell, effect->kind, 1, step, LastingLike(effect));
  }
};

/// Once all its faces have turned to buds, it bursts: one of each common kind falls on random cells, and its own faces
/// come back.
class DieKind135 final : public ReactingDie<DieCategory2> {
  void AfterAbilityEffect(Ref<AbilityEffectAction> action) override {
    QueueStep(action, [this](Ref<GameAction> step) { Burst(step); });
  }

  void Burst(Ref<GameAction> step) {
    if (!ShowsOnly(*this, die_faces::kBud) || !IsFace(activeFaces.First(), die_faces::kBud)) return;
    for (StatusKind common : kCommonKinds) QueueEffects(PickOne(ownerExtra->cells), common, 1, step);
    RestoreBaseFaces();
  }
};

}  // namespace

void AddEchoingDice(DieTable& table) {
  table.Add<DieKind069>("DieKind069");
  table.Add<DieKind071>("DieKind071");
  table.Add<DieKind085>("DieKind085");
  table.Add<DieKind092>("DieKind092");
  table.Add<DieKind125>("DieKind125");
  table.Add<DieKind135>("DieKind135");
}

}  // namespace pebblor
