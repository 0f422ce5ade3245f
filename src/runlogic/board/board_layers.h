#pragma once

/// The layers and tags of the colliders by which the pointer finds dice and cells.
namespace pebblor::board_layers {

inline constexpr int kDice = 10;
inline constexpr int kCells = 13;
/// The surface of the tutorial fight's board, over which a held die shows its arc.
inline constexpr int kBoardSurface = 15;
inline constexpr int kDiceMask = 1 << kDice;
inline constexpr int kCellsMask = 1 << kCells;
inline constexpr int kBoardSurfaceMask = 1 << kBoardSurface;

inline constexpr const char* kDieTag = "Die";
inline constexpr const char* kCellTag = "Cell";

}  // namespace pebblor::board_layers
