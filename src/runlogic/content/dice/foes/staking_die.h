#pragma once

#include "runlogic/content/dice/foes/foe_die.h"

namespace pebblor {

/// A thief that rolls and hops after every throw. Its faces take coins from the fight's pay, which it gives back when
/// it takes others, cashes out or leaves.
class DieKind003 final : public FoeDie<> {
 public:
  /// Returns the earlier stake first.
  void Stake(int amount);
  void PayOut();
  /// Has it pay out with a twirl, and leave.
  void QueueCashOut(Ref<GameAction> parent);

  void DespawnActor() override;
  bool AcceptsPost(Ref<GameAction> action) override;
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return SeesThrow(roll); }

  int stake = 0;

 private:
  void AnswerRoll(Ref<GameAction> step, Ref<RollAction> roll) override { RerollAndLaunch(step); }
  void AfterOther(Ref<GameAction> action) override;
  bool IsCaughtBy(Ref<GameAction> action);
};

}  // namespace pebblor
