#pragma once

#include "engine/core/ref.h"

namespace pebblor {

class Board;
class DiceLineup;
class RunManager;
class Transform;

/// Builds the managers of a run and of its fights, each on an object of its own, so that they end with the scene.
/// Call it before building anything that subscribes to them. The caller gives the run its navigator.
Ref<RunManager> BuildRunManagers(Ref<Transform> parent = nullptr);

/// Builds the row of slots in front of a board, and makes it that board's lineup. The board screen, or whoever stands
/// in for it, still calls `DiceLineup::Init` and `EncounterController::SetBoard`.
Ref<DiceLineup> BuildLineup(Ref<Board> board);

}  // namespace pebblor
