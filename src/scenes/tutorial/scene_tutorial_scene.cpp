#include "scenes/tutorial/scene_tutorial_scene.h"

#include "engine/scene/game_object.h"
#include "runlogic/tutorial/scene_tutorial.h"
#include "scenes/run/run_scene.h"

namespace pebblor {

void BuildSceneTutorialScene() {
  // The run scene brings the tutorials' canvas, with its direction hint.
  BuildRunScene();
  GameObject::Create("Scene tutorial")->AddComponent<SceneTutorial>();
}

}  // namespace pebblor
