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
  /// Queues its answer under the action that it looked round after, beside the step that found it hemmed in.
  virtual void AnswerSurrounded(Ref<GameAction> action) = 0;

  void AfterRoll(Ref<RollAction> roll) override { LookRound(roll); }
  void AfterOther(Ref<GameAction> action) override { LookRound(action); }

  void LookRound(Ref<GameAction> action) {
    if (IsSurrounded()) this->QueueStep(action, [this, action](Ref<GameAction>) { AnswerSurrounded(action); });
  }
  void QueueLeave(Ref<GameAction> parent) {
    this->QueueStep(parent, [this, parent](Ref<GameAction>) { SayAndCallBack(parent); });
  }
};

/// When it is surrounded, it rolls once more and leaves.
class DieKind012 final : public CorneredDie<> {
 public:
  static constexpr std::string_view kName = "DieKind012";

  bool CanLeaveCellNow(Ref<GameAction> action) override { return true; }
  bool AcceptsDieToDie(Ref<GameAction> action) override { return true; }

 private:
  void AnswerSurrounded(Ref<GameAction> action) override;
};

/// While it is surrounded, every throw and every move makes it roll.
class DieKind026 final : public CorneredDie<> {
 public:
  void QueueCheer(Ref<GameAction> parent);

 private:
  void AnswerSurrounded(Ref<GameAction> action) override;
};

}  // namespace pebblor
