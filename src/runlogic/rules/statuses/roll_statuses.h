#pragma once

#include "runlogic/rules/statuses/status_effect.h"

// The statuses that answer the throws of ordinary dice.

namespace pebblor {

/// The next throw drops one item for each stack on its cell.
class NextRollStatus final : public KindStatus {
 public:
  bool Accepts(Ref<GameAction> action) override { return HeardThrow(action) != nullptr; }
  FloatCoroutine React(Ref<GameAction> action) override;
};

/// Every throw drops one item on its cell.
class RollEffectStatus final : public KindStatus {
 public:
  bool Accepts(Ref<GameAction> action) override { return HeardThrow(action) != nullptr; }
  FloatCoroutine React(Ref<GameAction> action) override;
};

/// The next die that is thrown collects the items of its cell.
class RollMultiTargetStatus final : public StatusEffect {
 public:
  bool Accepts(Ref<GameAction> action) override { return HeardThrow(action) != nullptr; }
  FloatCoroutine React(Ref<GameAction> action) override;
};

/// Waits for the next turn, and then seals the die that is thrown in round `number`.
class MatchingRollStatus final : public StatusEffect {
 public:
  void OnTurnStarted() override;
  bool Accepts(Ref<GameAction> action) override;
  FloatCoroutine React(Ref<GameAction> action) override;
  std::string Description() override;

  int number = 0;

 private:
  bool active = false;
};

/// The next die that is thrown rolls once more.
class ExtraRollStatus final : public StatusEffect {
 public:
  bool Accepts(Ref<GameAction> action) override { return HeardThrowGroup(action) != nullptr; }
  FloatCoroutine React(Ref<GameAction> action) override;
};

/// Dice of the first class roll once more for each stack.
class KindOneBonusStatus final : public StatusEffect {
 public:
  bool Accepts(Ref<GameAction> action) override;
  FloatCoroutine React(Ref<GameAction> action) override;
  std::string Description() override { return DescriptionWithStacks(); }
};

/// For the rest of the turn every die rolls once more.
class TurnRollBonusStatus : public StatusEffect {
 public:
  bool Accepts(Ref<GameAction> action) override { return HeardThrowGroup(action) != nullptr; }
  FloatCoroutine React(Ref<GameAction> action) override;
  void OnTurnStarted() override { RemoveSelf(); }
};

/// The same, but only for a die that has a blocked or a forced face.
class FlaggedRollBonusStatus final : public TurnRollBonusStatus {
 public:
  bool Accepts(Ref<GameAction> action) override;
};

/// A status that does its work once a throw and all that it caused are over.
class AfterThrowStatus : public StatusEffect {
 public:
  bool Accepts(Ref<GameAction> action) override;
  FloatCoroutine React(Ref<GameAction> action) override;

 protected:
  virtual void AfterThrow() = 0;
};

/// Every throw changes the quota's points by `variant`.
class TrackedVariableStatus final : public AfterThrowStatus {
 public:
  explicit TrackedVariableStatus(int variant) : variant(variant) {}

  int variant;

 private:
  void AfterThrow() override;
};

/// A seventh throw in this turn costs coins.
class RollLimitStatus final : public AfterThrowStatus {
 public:
  static constexpr int kFreeThrows = 6;
  static constexpr int kFine = 4;

  void OnTurnStarted() override { RemoveSelf(); }

 private:
  void AfterThrow() override;

  int count = 0;
};

/// Counts the turn's throws in its stacks, and scatters a Spark for each when the turn ends.
class RollCounterStatus final : public AfterThrowStatus {
 public:
  void OnAdded() override;
  bool Accepts(Ref<GameAction> action) override;
  FloatCoroutine React(Ref<GameAction> action) override;
  std::string Description() override { return DescriptionWithStacks(); }

 private:
  void AfterThrow() override;
  FloatCoroutine PayOut(Ref<GameAction> turn);
};

}  // namespace pebblor
