#pragma once

#include "runlogic/content/dice/die_tools.h"
#include "runlogic/content/dice/foes/foe_die.h"

namespace pebblor {

/// A foe that looks round after every throw and every move, to see whether it has been hemmed in.
template <class Base = Die>
class CorneredDie : public FoeDie<Base> {
 public:
  static constexpr std::string_view kLeavingLine = "Leave";

  /// Whether a die stands on each of its neighbouring cells.
  bool IsSurrounded() const { return this->cell && this->cell->AllGroupCellsOccupied(); }
  void QueueBumpToward(Ref<GameAction> parent, Ref<Cell> target) { QueueLunge(this, target, parent); }
  void SayAndCallBack(Ref<GameAction> parent) {
    this->Say(kLeavingLine);
    this->actor->QueueCallback(parent);
  }

  bool AcceptsPost(Ref<GameAction> action) override {
    return (this->actor && action.Is<GroupSignalAction>()) || FoeDie<Base>::AcceptsPost(action);
  }
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return roll->isThrow; }
  bool CanPostReactToProjectile(Ref<ProjectileAction> move) override { return true; }

 protected:
  virtual void AnswerSurrounded(Ref<GameAction> step) = 0;

  void AfterRoll(Ref<RollAction> roll) override { LookRound(roll); }
  void AfterOther(Ref<GameAction> action) override { LookRound(action); }

  void LookRound(Ref<GameAction> action) {
    if (IsSurrounded()) this->QueueStep(action, [this](Ref<GameAction> step) { AnswerSurrounded(step); });
  }
  void QueueLeave(Ref<GameAction> parent) {
    this->QueueStep(parent, [this](Ref<GameAction> step) { SayAndCallBack(step); });
  }
};

/// When it is surrounded, it rolls once more and leaves.
class DieKind012 final : public CorneredDie<> {
 public:
  static constexpr std::string_view kName = "DieKind012";

  bool CanLeaveCellNow(Ref<GameAction> action) override { return true; }
  bool AcceptsDieToDie(Ref<GameAction> action) override { return true; }

 private:
  void AnswerSurrounded(Ref<GameAction> step) override;
};

/// While it is surrounded, every throw and every move makes it roll.
class DieKind026 final : public CorneredDie<> {
 public:
  void QueueCheer(Ref<GameAction> parent);

 private:
  void AnswerSurrounded(Ref<GameAction> step) override;
};

}  // namespace pebblor
