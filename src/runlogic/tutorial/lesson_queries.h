#pragma once

#include <string_view>

#include "engine/core/ref.h"

namespace pebblor {

class Die;
class DieInfoOverlay;

/// What the guided run's lessons ask of the game while they wait on the player, shared by the files that the lessons
/// are spread over.
namespace lesson_queries {

/// How long a lesson waits for the player to close a die's sheet by themselves.
inline constexpr float kInfoGraceSeconds = 3.0f;

/// The party's die of that kind, or none.
Ref<Die> FindDie(std::string_view kind);
bool InfoOverlayOpen(Ref<DieInfoOverlay> overlay);
bool GamepadActive();

}  // namespace lesson_queries

}  // namespace pebblor
