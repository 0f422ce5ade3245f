#pragma once

namespace pebblor {

/// The run scene again, with the scene tutorial in it, which starts with the scene.
void BuildSceneTutorialScene();

}  // namespace pebblor
