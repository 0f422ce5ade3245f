#pragma once

#include "engine/core/callback.h"
#include "runlogic/board/side.h"
#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

class Cell;

/// A spot beside a cell on which the player can stand a reactive board object.
class BoardFootprintTile : public CachedBehaviour {
 public:
  void SetOccupied() { occupied = true; }
  void ClearOccupied() { occupied = false; }
  /// Reports a click unless the tile is taken.
  void OnClicked();

  /// The direction in which an object on this tile pushes.
  Side sideCode = Side::None;
  int secondValue = 0;
  bool occupied = false;
  Ref<Cell> cell;
  Callback<void(Ref<BoardFootprintTile>)> onClicked;
};

}  // namespace pebblor
