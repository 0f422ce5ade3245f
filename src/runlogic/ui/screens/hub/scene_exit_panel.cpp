/*
 * Asks for confirmation before leaving for the main menu, and listens for input from `Open` until
 * `Leave`.
 */
#include "runlogic/ui/screens/hub/scene_exit_panel.h"

#include "runlogic/framework/input_manager.h"
#include "runlogic/framework/scene_change/scene_names.h"
#include "runlogic/framework/scene_change/scene_transition.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/hub/hub_screen.h"

namespace pebblor {

void SceneExitPanel::Open() {
  exitButton->SetClickHandler({this, &SceneExitPanel::Leave});
  SetActiveIfChanged(true);
  exitPrompt->SetAction(InputActionId::Confirm);
  InputManager::Instance()->AddListener(this);
}

void SceneExitPanel::Leave() {
  InputManager::Instance()->RemoveListener(this);
  // The pending transition's `flag` is read before `Go` is called, and so carries over into the
  // new one. `GoToTitleScene` goes to the same scene without passing it on.
  SceneTransition::Go({.sceneName = std::string(scene_names::kMainMenu), .flag = SceneTransition::Pending().flag});
  Hide();
}

bool SceneExitPanel::OnInput(InputActionId id, Vec2, bool pressed, float) {
  if (pressed && id == InputActionId::Confirm) exitButton->Click();
  // Every input is reported as used up while the panel listens, not just Confirm.
  return true;
}

void GoToTitleScene() { SceneTransition::Go({.sceneName = std::string(scene_names::kMainMenu)}); }

}  // namespace pebblor
