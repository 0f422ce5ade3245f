#pragma once

#include "runlogic/actions/game_action.h"

namespace pebblor {

class Ability;
class Board;
class Cell;
class Die;
class DieActor;
class DieFace;

/// One throw of a die from the lineup. Its rolls, the throw itself and any extra ones, are its children.
class RollGroupAction : public GameAction {
 public:
  /// A child for the front goes directly before the first roll.
  void EnqueueChild(Ref<GameAction> child, bool front = false) override;
  std::string Describe() const override;

  /// Queues `roll` as the last child and counts it among the rolls.
  void AddRoll(Ref<GameAction> roll);
  /// The group itself while it has no rolls.
  Ref<GameAction> LastRoll();

  Ref<Board> board;
  Ref<DieActor> actor;
  Ref<Die> die;
  /// When empty, the lineup picks one of `candidateCells` in the pre phase.
  Ref<Cell> targetCell;
  List<Ref<Cell>> candidateCells;
  /// The throw is, or counts as, the first or the last of the turn.
  bool isFirstThrow = false;
  bool isLastThrow = false;
  /// The die had a blocked or a forced face when it was thrown.
  bool hadBlockedFace = false;
  bool hadForcedFace = false;
  /// The die stood at that end of the dice that were ready.
  bool isLeftmost = false;
  bool isRightmost = false;
  /// How many more times the die rolls after the throw. Reactors raise it before the die's main phase.
  int extraRolls = 0;
  int round = 0;
  int turn = 0;
  /// The player picks the face.
  bool chooseFace = false;
  /// The die comes in with the entrance animation.
  bool animate = false;
  List<Ref<GameAction>> rolls;

 protected:
  void DropLinks() override;
};

/// One roll of a die: the throw of a roll group, or a further roll on the cell where the die stands.
class RollAction : public GameAction {
 public:
  std::string Describe() const override;

  Ref<DieActor> sourceActor;
  Ref<Die> sourceDie;
  /// Where the die lands. When empty, the die's own cell is filled in as the roll runs.
  Ref<Cell> targetCell;
  /// Becomes the die's redirect cell: what it throws at its own cell goes there instead.
  Ref<Cell> redirectCell;
  /// The main roll of a roll group.
  bool isThrow = false;
  /// Queued by `Die::QueueRoll`; such a roll needs the die to be on a cell.
  bool isExtraRoll = false;
  /// These nine are copied from the roll group by its main roll.
  bool isFirstThrow = false;
  bool isLastThrow = false;
  bool hadBlockedFace = false;
  bool hadForcedFace = false;
  bool isLeftmost = false;
  bool isRightmost = false;
  bool chooseFace = false;
  int round = 0;
  int turn = 0;
  /// How many more rolls the die queues beside this one.
  int extraRolls = 0;
  /// The face fires even when it is sealed.
  bool ignoreSeal = false;
  /// The body jumps although it stays on its cell.
  bool forceJump = false;
  /// Set by the die when the rolled face is applied.
  Ref<Ability> rolledAbility;
  /// Awaited before the die is rolled.
  ActionRoutineCallback routine;
  /// Called when the die has settled.
  Callback<void(Ref<RollAction>)> completion;
};

class DieTargetAction;
using DieTargetCallback = Callback<void(Ref<DieTargetAction>)>;

/// A roll for show of a die that is still in the lineup: no face fires.
class DieTargetAction : public GameAction {
 public:
  std::string Describe() const override;

  Ref<DieActor> actor;
  Ref<Die> die;
  /// Awaited first.
  ActionRoutineCallback routine;
  /// Called just before the roll.
  Callback<void()> beforeRoll;
  /// Called when the die has settled.
  DieTargetCallback completion;
  /// The face to land on; when empty it is drawn.
  Ref<DieFace> forcedFace;
};

}  // namespace pebblor
