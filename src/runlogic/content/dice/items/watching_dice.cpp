#include "runlogic/content/dice/items/watching_dice.h"

#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_tools.h"

namespace pebblor {
namespace {

/// Thrown first or sent back to the lineup, it turns every Spark that is thrown in this turn into a random common item.
class DieKind004 final : public ReactingDie<> {
  bool CanPostReactToRollGroup(Ref<RollGroupAction> group) override { return IsOwnGroup(group) && group->isFirstThrow; }
  void AfterOther(Ref<GameAction>) override { Arm(); }
  void OnReturningToLineup() override { Arm(); }
  void OnTurnStarted() override { Disarm(); }

  void ClearFaceOverrides() override {
    Die::ClearFaceOverrides();
    Disarm();
  }

  bool CanPreReactToEffect(Ref<EffectAction>) override { return armed; }

  void BeforeEffect(Ref<EffectAction> effect) override {
    if (effect->kind == StatusKind::Spark) effect->kind = RandomCommonKind();
  }

  void Arm() { armed = true; }
  void Disarm() { armed = false; }

  bool armed = false;
};

/// Sends a Dew after each Spark that it gives a neighbour, and rolls whenever it is moved. It cannot be sent back or
/// knocked off its cell.
class DieKind006 final : public ReactingDie<> {
  bool CanLeaveCellNow(Ref<GameAction>) override { return false; }
  bool AcceptsDieToDie(Ref<GameAction>) override { return false; }

  bool AcceptsPost(Ref<GameAction> action) override {
    return IsInGroupMove(action) || ReactingDie::AcceptsPost(action);
  }
  bool CanPostReactToProjectile(Ref<ProjectileAction> move) override { return move->sourceActor == actor; }
  void AfterOther(Ref<GameAction> move) override { QueueRoll(move); }

  bool CanPostReactToEffect(Ref<EffectAction> effect) override {
    return effect->sourceDie == this && IsBeside(effect->targetCell) && effect->HasPlacedItem() &&
           effect->placedItem->IsKind(StatusKind::Spark);
  }

  void AfterEffect(Ref<EffectAction> effect) override { QueueEffects(effect->targetCell, StatusKind::Dew, 1, effect); }
};

/// Rolls again whenever it drops an item of a kind that a neighbouring cell holds.
class DieKind032 final : public ReactingDie<DieCategory2> {
  bool CanPostReactToEffect(Ref<EffectAction> effect) override {
    return effect->sourceDie == this && LandedHere(effect) && cell->AnyGroupCellHasItem(effect->placedItem->kind);
  }

  void AfterEffect(Ref<EffectAction> effect) override {
    QueueStep(effect, [this](Ref<GameAction> step) { QueueRoll(step); });
  }
};

/// Its Sparks, and at level 2 all its items, are counted with the count flag set.
class DieKind035 final : public ReactingDie<DieCategory3> {
  bool CanPreReactToEffect(Ref<EffectAction> effect) override { return effect->sourceDie == this; }

  void BeforeEffect(Ref<EffectAction> effect) override {
    if (level == 2 || effect->kind == StatusKind::Spark) effect->countFlag = true;
  }
};

}  // namespace

void DieKind001::OnRolled(Ref<RollRecord> record) {
  Die::OnRolled(record);
  facing = Side::None;
}

bool DieKind001::IsFirstOccupiedInFacing(Ref<Cell> other) const {
  if (!cell || facing == Side::None) return false;
  Ref<Cell> seen = cell->GetNeighbour(facing);
  while (seen && seen->IsEmpty()) seen = seen->GetNeighbour(facing);
  return seen && seen == other;
}

void AddWatchingDice(DieTable& table) {
  table.Add<DieKind001>("DieKind001");
  table.Add<DieKind004>("DieKind004");
  table.Add<DieKind006>("DieKind006");
  table.Add<DieKind032>("DieKind032");
  table.Add<DieKind035>("DieKind035");
}

}  // namespace pebblor
