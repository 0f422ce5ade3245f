#pragma once

#include "runlogic/framework/input_action_id.h"

namespace pebblor {

/// A direction in which the focus moves, or in which a screen is left.
enum class NavDirection { None = 0, Right = 1, Down = 2, Left = 3, Up = 4 };

/// The direction of one of the four arrow inputs; none for any other.
constexpr NavDirection DirectionOf(InputActionId id) {
  switch (id) {
    case InputActionId::Up: return NavDirection::Up;
    case InputActionId::Down: return NavDirection::Down;
    case InputActionId::Left: return NavDirection::Left;
    case InputActionId::Right: return NavDirection::Right;
    default: return NavDirection::None;
  }
}

}  // namespace pebblor
