#pragma once

#include "engine/core/ref.h"

namespace pebblor {

class PauseMenu;

/// The pause menu with its options pages, and the compendium that it opens. Both outlive the scene.
Ref<PauseMenu> BuildPauseMenu();

}  // namespace pebblor
