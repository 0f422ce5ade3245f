#pragma once

#include "runlogic/content/dice/reacting_die.h"

namespace pebblor {

/// A tyrant in the party: thrown next to one of the hidden dice, it seals that die's face, and it costs three dice's
/// share when a turn runs over the limit.
class DieKind132 final : public ReactingDie<DieCategory1> {
 public:
  static constexpr int kShares = 3;

  /// Lunges at the cell, and says whether it could: only a die that stands on a cell can.
  bool StrikeToward(Ref<Cell> target, Ref<GameAction> parent);

  void Init() override;
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return cell && IsOwnThrow(roll); }
  int TurnLimitValueShare(int share) override { return kShares * share; }
  void OnTurnLimitCharged(int share) override;

  Ref<GameObject> decoration;

 private:
  void AnswerRoll(Ref<GameAction> step, Ref<RollAction> roll) override;
};

/// Once one of its faces has armed it, it seals every face of the next die that is thrown, and scatters an item for
/// each.
class DieKind139 final : public ReactingDie<DieCategory1> {
 public:
  /// Arms or disarms it. A status warns the player while it is armed.
  void SetAura(bool on);

  bool CanPostReactToRollGroup(Ref<RollGroupAction> group) override;
  void ClearFaceOverrides() override;
  void OnTurnStarted() override { SetAura(false); }
  /// Armed while the player holds it, so that its warning shows as it is aimed.
  void OnSelectedChanged(bool selected) override { SetAura(selected); }

  bool armed = false;

 private:
  void AfterOther(Ref<GameAction> action) override;
  void ScatterForSeals(Ref<DieRowAction> seal);
};

}  // namespace pebblor
