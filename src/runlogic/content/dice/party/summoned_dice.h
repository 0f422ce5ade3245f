#pragma once

#include "runlogic/content/dice/reacting_die.h"

namespace pebblor {

/// A die that was called onto the board. It leaves for good when anything tries to send it to the lineup or to knock
/// it off its cell.
class SummonedDie : public ReactingDie<> {
 public:
  /// Takes the body off the board without an animation.
  void RemoveNow();

  bool CanLeaveCellNow(Ref<GameAction> action) override { return LeaveInstead(); }
  bool AcceptsDieToDie(Ref<GameAction> action) override { return LeaveInstead(); }

 protected:
  virtual void Leave(Ref<GameAction> parent) { actor->QueueCallback(parent); }

 private:
  bool LeaveInstead();
};

/// The helper that a gear summons.
class DieKind075 final : public SummonedDie {
 public:
  static constexpr std::string_view kName = "DieKind075";
};

/// The minion of another die. While its master is at level 2, it leaves when a die is thrown next to it.
class DieKind078 final : public SummonedDie {
 public:
  static constexpr std::string_view kName = "DieKind078";
  using RemovalCallback = Callback<void(Ref<DieKind078>)>;

  void SetOwner(Ref<Die> die) { master = die; }
  void SetRemovalCallback(RemovalCallback callback) { removalCallback = callback; }

  bool CanPostReactToRoll(Ref<RollAction> roll) override;

 private:
  void AnswerRoll(Ref<GameAction> step, Ref<RollAction> roll) override;
  void Leave(Ref<GameAction> parent) override;

  RemovalCallback removalCallback;
  Ref<Die> master;
};

}  // namespace pebblor
