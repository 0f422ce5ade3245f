#pragma once

namespace pebblor {

/// A direction in which the focus moves, or in which a screen is left.
enum class NavDirection { None = 0, Right = 1, Down = 2, Left = 3, Up = 4 };

}  // namespace pebblor
