#pragma once

namespace pebblor {

/// A side of a cell, and so a direction on the board. The first row is the upper one.
enum class Side {
  None = 0,
  Right = 1,
  Down = 2,  ///< Toward the second row.
  Left = 3,
  Up = 4,  ///< Toward the first row.
};

/// The side across from the given one.
constexpr Side Opposite(Side side) {
  switch (side) {
    case Side::Right: return Side::Left;
    case Side::Down: return Side::Up;
    case Side::Left: return Side::Right;
    case Side::Up: return Side::Down;
    case Side::None: break;
  }
  return Side::None;
}

}  // namespace pebblor
