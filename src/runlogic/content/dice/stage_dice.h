#pragma once

#include <string_view>

#include "runlogic/board/side.h"
#include "runlogic/content/dice/reacting_die.h"

namespace pebblor {

/// The turret that a `GuardDiceStage` stands in two corners. At the end of a turn it charges one cell the way it
/// looks; when it cannot, it strikes whoever is in the way and leaves.
class DieKind058 final : public Die {
 public:
  static constexpr std::string_view kName = "DieKind058";

  void Fire();
  /// Has it leave the board.
  void QueueIdleCallback(Ref<GameAction> parent);

  List<int> GetAllowedFaces(Ref<RollRecord> record) override;
  void OnTurnEnding() override { Fire(); }
  void DestroyDie() override { DespawnActor(); }
  bool CanLeaveCellNow(Ref<GameAction> action) override { return LeaveInstead(); }
  bool AcceptsDieToDie(Ref<GameAction> action) override { return LeaveInstead(); }

  Side direction = Side::None;

 private:
  void OnHit(Ref<GameAction> move, Ref<Cell> from, Ref<Cell> hit, Ref<DieActor> body);
  bool LeaveInstead();

  bool firstRollDone = false;
};

/// The boulder that an `ExtraDieStage` puts in the way. It breaks when three Dew have landed next to it, or when
/// anything tries to send it away.
class DieKind059 final : public ReactingDie<> {
 public:
  static constexpr std::string_view kName = "DieKind059";
  static constexpr int kHitsToBreak = 3;

  void Shatter();

  bool CanPostReactToEffect(Ref<EffectAction> effect) override;
  bool CanLeaveCellNow(Ref<GameAction> action) override { return ShatterInstead(); }
  bool AcceptsDieToDie(Ref<GameAction> action) override { return ShatterInstead(); }
  std::string ExtraDescription() override;

  bool broken = false;
  int hits = 0;

 private:
  void AfterEffect(Ref<EffectAction> effect) override;
  bool ShatterInstead();
};

}  // namespace pebblor
