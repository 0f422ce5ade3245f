#include "runlogic/framework/scene_change/scene_transition.h"
#include "runlogic/ui/screens/story/panel_switch.h"
#include "runlogic/ui/screens/story/story_screens.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/menu_scenes.h"
#include "scenes/menus/story_prefabs.h"
#include "scenes/world/stage_set.h"

namespace pebblor {
namespace {

/// After the opening story the first run is the guided one; the menu offers ordinary runs once it is done. The first
/// start lasts until the first slot holds a save, so that a player who leaves the guided run early finds the first
/// play offered again rather than the choice of slots.
void StartTutorialRun() {
  SceneTransition::Go({.sceneName = std::string(scene_names::kRun), .runMode = RunMode::Tutorial});
}

void TellStory(Ref<TransitionNavigator> navigator) {
  navigator->Refresh();
  navigator->openingScreen->panelSwitch->SetOnFinished(&StartTutorialRun);
  navigator->Chosen()->panelSwitch->PlayClose();
}

}  // namespace

void BuildStoryScene() {
  BuildCamera();
  const auto canvas = Canvas::CreateOnScreen("Story canvas");
  const auto navigator = canvas->GetGameObject()->AddComponent<TransitionNavigator>();

  const auto opening = ui::Layer(canvas, "Opening");
  navigator->openingScreen = opening.Add<TutorialStartScreen>();
  navigator->openingScreen->panelSwitch = BuildOpening(opening);

  const auto ending = ui::Layer(canvas, "Ending");
  navigator->endingScreen = ending.Add<CutsceneExitScreen>();
  navigator->endingScreen->panelSwitch = BuildEnding(ending);
  navigator->endingScreen->overlayParent = ending;

  OnStart(navigator->GetGameObject(), Unowned([navigator] { TellStory(navigator); }));
}

}  // namespace pebblor
