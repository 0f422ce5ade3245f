#include "scenes/tutorial/scene_tutorial_scene.h"

#include "engine/scene/game_object.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/tutorial/scene_tutorial.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/run/run_scene.h"

namespace pebblor {

void BuildSceneTutorialScene() {
  // The run scene brings the tutorials' canvas, with its direction hint. It is entered with no run mode, which leaves
  // the run manager idle.
  BuildRunScene();
  const auto host = GameObject::Create("Scene tutorial");
  const Ref<SceneTutorial> tutorial = host->AddComponent<SceneTutorial>();
  // The tutorial has set itself up by then. The end of its script completes it, which wins the run.
  OnStart(host,
          Unowned([tutorial] { RunManager::Instance()->StartSceneTutorialRun({tutorial, &SceneTutorial::Complete}); }),
          RunManager::kStartOrder + 1);
}

}  // namespace pebblor
