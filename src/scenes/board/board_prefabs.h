#pragma once

#include "engine/core/ref.h"

namespace pebblor {

class Board;
class BoardVariant;
class DiceLineup;
class Transform;

/// The board with its eight cells and the places beside it. The encounter controller still has to be given it.
Ref<Board> BuildBoard(Ref<Transform> parent = nullptr);
/// The same for the guided scenes, with special cells and stars that fade with the board.
Ref<BoardVariant> BuildBoardVariant(Ref<Transform> parent = nullptr);
/// The row of the player's dice in front of the board. The two are linked to each other.
Ref<DiceLineup> BuildLineup(Ref<Board> board, Ref<Transform> parent = nullptr);

/// Places a camera, or its rig, to see a board at the origin, with room for the challenge cards above it.
void AimAtBoard(Ref<Transform> camera);

/// Files the die bodies, the speech bubbles, and the pictures of every die and face of the tables.
void RegisterBoardAssets();

}  // namespace pebblor
