#pragma once

#include "runlogic/content/dice/reacting_die.h"

namespace pebblor {

/// Brings a copy of its cell's items along when it moves. At level 2 it moves to an empty neighbour after its throw.
class DieKind134 final : public ReactingDie<DieCategory1> {
 public:
  /// Makes a coming roll land on the face that moves it.
  void QueueTutorialFace();

  bool AcceptsPre(Ref<GameAction> action) override { return IsInGroupMove(action) || ReactingDie::AcceptsPre(action); }
  bool AcceptsPost(Ref<GameAction> action) override;
  bool CanPreReactToProjectile(Ref<ProjectileAction> move) override { return move->sourceDie == this; }
  bool CanPostReactToProjectile(Ref<ProjectileAction> move) override;
  bool CanPostReactToRoll(Ref<RollAction> roll) override;
  List<int> GetAllowedFaces(Ref<RollRecord> record) override;

  List<Ref<CellItem>> rememberedItems;
  List<Ref<DieFace>> scriptedFaces;  ///< One for each coming roll.

 private:
  void BeforeMove() override;
  void AfterOther(Ref<GameAction> move) override;
  void AnswerRoll(Ref<GameAction> step, Ref<RollAction> roll) override;
  void Unpack(Ref<GameAction> step);
};

}  // namespace pebblor
