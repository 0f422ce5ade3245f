/*
 * Picks one of two story screens by a flag in the pending scene request and links each to what
 * follows it. Prepare opens the screen's panel switch and gives it a finish callback: the opening
 * goes on to the tutorial run, the ending to a cutscene and then the main menu. The navigator
 * listens for input while it is enabled.
 */
#include "runlogic/ui/screens/story/story_screens.h"

#include "engine/scene/prefab.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/framework/scene_change/scene_transition.h"
#include "runlogic/ui/screens/story/cutscene_overlay.h"
#include "runlogic/ui/screens/story/panel_switch.h"

namespace pebblor {

void StoryScreen::Hide() { panelSwitch->PlayClose(); }

// A release is answered with false and never reaches the panel switch.
bool StoryScreen::OnInput(InputActionId id, Vec2, bool pressed, float) { return pressed && panelSwitch->OnInput(id); }

void TutorialStartScreen::Prepare() {
  panelSwitch->SetOpen(/*firstPageFixed=*/false);
  panelSwitch->SetOnFinished(&StartTutorialRun);
}

void TutorialStartScreen::StartTutorialRun() {
  // The dice mode is set before the scene is requested, so the run finds it already in place.
  GameManager::Instance()->SetCompactDiceMode();
  SceneTransition::Go({.sceneName = std::string(scene_names::kRun), .runMode = RunMode::Tutorial});
}

void CutsceneExitScreen::Prepare() {
  panelSwitch->SetOpen(/*firstPageFixed=*/true);
  panelSwitch->SetOnFinished({this, &CutsceneExitScreen::ShowCutscene});
}

// Made when the story finishes, not in Prepare. Closing it is what leaves the scene, so the closed
// callback must be set.
void CutsceneExitScreen::ShowCutscene() {
  cutscene = Instantiate<CutsceneOverlay>(AssetLibrary::Instance()->GetDefaultPrefab(), overlayParent);
  cutscene->MuteLoop();
  cutscene->GetRectTransform()->Stretch();
  cutscene->SetOnClosed(&ReturnToTitle);
}

void CutsceneExitScreen::ReturnToTitle() { SceneTransition::Go({.sceneName = std::string(scene_names::kMainMenu)}); }

void TransitionNavigator::OnEnable() { InputManager::Instance()->AddListener(this); }

void TransitionNavigator::OnDisable() { InputManager::Instance()->RemoveListener(this); }

Ref<StoryScreen> TransitionNavigator::Chosen() const {
  if (SceneTransition::Pending().transitionFlag) return endingScreen;
  return openingScreen;
}

// Sets both screens active or inactive from the same flag that Chosen reads, so the one passed to
// Show is the one left active.
void TransitionNavigator::ShowChosen() {
  const bool ending = SceneTransition::Pending().transitionFlag;
  openingScreen->SetActiveIfChanged(!ending);
  endingScreen->SetActiveIfChanged(ending);
  Show(Chosen());
}

}  // namespace pebblor
