#pragma once

#include "runlogic/board/die/strike_die.h"
#include "runlogic/content/dice/foes/foe_die.h"

namespace pebblor {

/// A strike die that stays, whoever tries to send it away or to knock it off its cell.
class StubbornDie : public FoeDie<StrikeDie> {
 public:
  bool CanLeaveCellNow(Ref<GameAction> action) override { return false; }
  bool AcceptsDieToDie(Ref<GameAction> action) override { return false; }
};

/// Rolls and hops after every throw.
class DieKind014 final : public FoeDie<StrikeDie> {
 public:
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return SeesThrow(roll); }

 private:
  void AnswerRoll(Ref<GameAction> step, Ref<RollAction> roll) override;
};

/// Rolls whenever a die of the party rolls next to it. Its first roll never sends it away again.
class DieKind015 final : public FoeDie<StrikeDie> {
 public:
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsPartyRollBeside(roll) && HoldsItsCell(); }
  List<int> GetAllowedFaces(Ref<RollRecord> record) override;

 private:
  void AfterRoll(Ref<RollAction> roll) override;
  std::string_view LeavingSpeech() const override { return kRetreatSpeech; }

  bool firstRollDone = false;
};

/// Counts the party's throws, and rolls at every sixth.
class DieKind021 final : public StubbornDie {
 public:
  static constexpr int kThrowsToRelease = 6;

  /// Shoots toward a side, whether or not there is a target.
  void QueueSideStrike(Ref<GameAction> parent, Ref<Cell> target, Side side);
  void QueueWindUp(Ref<GameAction> parent);

  void OnActorSpawned() override;
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return SeesThrow(roll); }
  std::string ExtraDescription() override;

  int hitCount = 0;

 private:
  void AnswerRoll(Ref<GameAction> step, Ref<RollAction> roll) override;

  Ref<ParticleSystem> effect;
};

/// Rolls and hops away when a die is thrown next to it. The fourth time it rolls and leaves.
class DieKind024 final : public FoeDie<DieCategory5> {
 public:
  static constexpr int kThrowsToLeave = 4;

  /// Snaps toward a side, whether or not there is a target.
  void QueueSideStrike(Ref<GameAction> parent, Ref<Cell> target, Side side);
  void QueueWindUp(Ref<GameAction> parent);

  void OnActorSpawned() override;
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return SeesThrow(roll) && IsBeside(roll->targetCell); }

  int rollCount = 0;

 private:
  void AnswerRoll(Ref<GameAction> step, Ref<RollAction> roll) override;

  Ref<ParticleSystem> effect;
};

}  // namespace pebblor
