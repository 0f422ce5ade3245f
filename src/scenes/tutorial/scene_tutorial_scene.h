#pragma once

namespace pebblor {

/// The run scene again, with the scene tutorial in it, which starts with the scene and then starts a new run on its own
/// script.
void BuildSceneTutorialScene();

}  // namespace pebblor
