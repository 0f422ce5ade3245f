#pragma once

#include "runlogic/rules/objects/reactive_board_object.h"

namespace pebblor {

class Cell;
class DieActor;

/// What the kinds of board object share: they cover the cells of their tiles, and a click queues one step of theirs.
/// An object that has been set off ignores further clicks.
class SteppingBoardObject : public ReactiveBoardObject {
 protected:
  /// Runs at the object's place in the queue. Whatever it queues goes under `action`.
  virtual void Step(Ref<GameAction> action) = 0;
  void QueueStep();

  void OnPlaced(const Tiles& newTiles) override;
  void OnClickedWhilePlaced() override;
  FloatCoroutine HandleOwnAction(Ref<BoardObjectAction> action) override;
};

/// Acts on each die that it covers. When there is none, it can be set off again.
class DiceBoardObject : public SteppingBoardObject {
 protected:
  virtual void ActOn(Ref<DieActor> actor, Ref<BoardFootprintTile> tile, Ref<GameAction> parent) = 0;

 private:
  void Step(Ref<GameAction> action) final;
};

/// Sends the dice that it covers back to the lineup.
class DieValueBoardObject final : public DiceBoardObject {
  void ActOn(Ref<DieActor> actor, Ref<BoardFootprintTile> tile, Ref<GameAction> parent) override;
};

/// Rolls the dice that it covers again.
class RerollBoardObject final : public DiceBoardObject {
  void ActOn(Ref<DieActor> actor, Ref<BoardFootprintTile> tile, Ref<GameAction> parent) override;
};

/// Pushes each die that it covers one cell on, in the direction of its tile.
class ProjectileBoardObject final : public DiceBoardObject {
 public:
  /// None when a die stands there.
  static Ref<Cell> FreeNeighbourOf(Ref<BoardFootprintTile> tile);

 private:
  void ActOn(Ref<DieActor> actor, Ref<BoardFootprintTile> tile, Ref<GameAction> parent) override;
};

/// Takes the items off the cells that it covers, and at the next click puts them all on its first cell.
class ItemGatherBoardObject final : public SteppingBoardObject {
 public:
  Tiles Lift() override;
  bool IsHolding() const { return !heldKinds.IsEmpty(); }

  List<StatusKind> heldKinds;

 private:
  void OnClickedWhilePlaced() override;
  void Step(Ref<GameAction> action) override;
  void Gather(Ref<GameAction> action);
  void Release(Ref<GameAction> action);
};

/// Slides the items of its line toward the edge that its first tile points at, as far as there is room.
class ItemSlideBoardObject final : public SteppingBoardObject {
 public:
  Ref<Cell> currentCell;  ///< Whose items move now; none when the slide is over.
  Ref<Cell> targetCell;

 private:
  void Step(Ref<GameAction> action) override;
  /// Queues the next single move, whose end calls it again.
  void SlideStep(Ref<GameAction> parent);
  /// The cell next to the edge.
  Ref<Cell> FindStartCell() const;
  Ref<Cell> FindTargetCell() const;
  Ref<Cell> Ahead(Ref<Cell> cell) const;
  Ref<Cell> Behind(Ref<Cell> cell) const;
};

}  // namespace pebblor
