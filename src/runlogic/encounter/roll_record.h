#pragma once

#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace pebblor {

class Board;
class Cell;
class DiceLineup;
class Die;
class DieActor;
class DieFace;
class GameAction;

/// One movement of a die's body, and the face that it ends on.
class ThrowGesture : public Object {
 public:
  void SetStart(Vec3 point);
  /// Any point but the origin also sets `hasEnd`.
  void SetEnd(Vec3 point);
  bool IsLeftward() const { return !IsRightward(); }
  bool IsRightward() const { return end.x - start.x > 0.0f; }

  int value = 0;  ///< The rolled face, 1 to 6.
  Vec3 start{};
  Vec3 end{};
  float distance = 0.0f;  ///< From start to end, along the ground.
  bool hasEnd = false;
  bool noFaceEffect = false;  ///< The die only shows the value: no ability acts, and it takes no cell.
  bool lineupThrow = false;   ///< The main roll of a throw.
  bool returnMove = false;    ///< The way back to the lineup.
  bool forceJump = false;
};

/// One roll of one die. The lineup begins it, the body and the die fill in the outcome, and the rules read it.
class RollRecord : public ThrowGesture {
 public:
  /// The lineup's lists as they are now, not as they were at the roll. Empty for a roll that only shows a value.
  const List<Ref<DieActor>>& UsedDice() const;
  const List<Ref<DieActor>>& ReadyDice() const;

  Ref<Die> die;
  Ref<DieActor> actor;
  Ref<Board> board;
  Ref<DiceLineup> lineup;
  WeakRef<GameAction> action;  ///< The roll action that asked for the roll.
  Ref<Cell> targetCell;
  Ref<Cell> landingCell;
  int round = 1;

  bool isFirstRoll = false;
  bool isLastRoll = false;
  bool hadBlockedFace = false;
  bool hadForcedFace = false;
  bool sealOverride = false;   ///< A sealed face acts all the same.
  bool animatedThrow = false;  ///< The player chooses the face on the face panel.
  bool spareFlag = false;

  List<int> allowedFaces;
  Ref<DieFace> forcedFaceRow;  ///< When set, only faces that show this row can come up.
  Ref<DieFace> faceRow;        ///< What came up.
  bool faceSealed = false;
};

}  // namespace pebblor
