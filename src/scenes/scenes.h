#pragma once

#include <string_view>

namespace pebblor {

/// Registers every scene, and the resources that the scenes and the game load. Call it again after a reset.
void RegisterScenes();

/// Loads the boot scene, whose managers every other scene needs. With a name, that scene follows at once.
void LoadFirstScene(std::string_view name = {});

}  // namespace pebblor
