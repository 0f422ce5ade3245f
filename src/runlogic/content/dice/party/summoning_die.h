#pragma once

#include "runlogic/content/dice/party/summoned_dice.h"

namespace pebblor {

/// Leaves a minion on the cell that it goes back from, which stays until the next turn ends. At level 1 it calls
/// another one onto a random cell at every new turn.
class DieKind027 final : public ReactingDie<DieCategory1> {
 public:
  List<Ref<Cell>> GetMinionCells() const;

  void ClearFaceOverrides() override;
  void OnTurnEnding() override { DismissAndRemember(); }
  void OnReturningToLineup() override { RememberCell(); }
  void OnTurnStarted() override { SummonIfLevelOne(); }
  bool AcceptsPost(Ref<GameAction> action) override;

  List<Ref<DieKind078>> minions;
  Ref<Cell> rememberedCell;

 private:
  void AfterOther(Ref<GameAction> action) override;
  void RememberCell() { rememberedCell = cell; }
  void DismissAndRemember();
  void SummonIfLevelOne();
  void SummonMinion();
  void SummonMinionAtRememberedCell();
  /// None when the catalogue's row is of another kind.
  Ref<DieKind078> CreateMinion();
  void DespawnMinions(bool immediately);
  void OnMinionGone(Ref<DieKind078> minion) { minions.Remove(minion); }
};

}  // namespace pebblor
