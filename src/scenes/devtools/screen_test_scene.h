#pragma once

namespace pebblor {

/// One screen on its own, with the die information overlay, once the game's data has loaded.
void BuildScreenTestScene();

}  // namespace pebblor
