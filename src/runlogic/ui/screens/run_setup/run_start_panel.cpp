/*
 * Holds a run scene back until the player starts a new run or continues a saved one. Start listens
 * for input and connects the buttons; StartRun and ContinueRun both turn to RunManager first and
 * then to Close, which switches the gameplay on and destroys the panel.
 */
#include "runlogic/ui/screens/run_setup/run_start_panel.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/framework/scene_change/scene_transition.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_manager.h"

namespace pebblor {

void RunStartPanel::Start() {
  InputManager::Instance()->AddListener(this);
  // Handlers bound earlier are dropped, so these buttons do only what is added below.
  for (const auto& button : {buttonA, newRunButton, continueButton}) button->onClick.Clear();
  newRunButton->onClick.Add({this, &RunStartPanel::StartRun});
  continueButton->onClick.Add({this, &RunStartPanel::ContinueRun});
  deleteSavesButton->onClick.Add({this, &RunStartPanel::DeleteSaves});
  skipButton->onClick.Add({this, &RunStartPanel::SkipIntro});
  deleteSavesButton->GetGameObject()->SetActive(false);
  // Before a tutorial run there is nothing to continue, even if a saved run exists.
  if (SceneTransition::Pending().flag || !SaveManager::HasSavedRun()) continueButton->GetGameObject()->SetActive(false);
}

bool RunStartPanel::OnInput(InputActionId id, Vec2, bool pressed, float) {
  if (pressed && id == InputActionId::Back) SkipIntro();
  return false;
}

void RunStartPanel::OnPointerEnter(PointerEvent& event) {
  if (event.IsLeft()) animator->SetFloat(kHoverParameter, 1);
}

void RunStartPanel::OnPointerExit(PointerEvent& event) {
  if (event.IsLeft()) animator->SetFloat(kHoverParameter, 0);
}

void RunStartPanel::SkipIntro() { animator->Play(kIntroState, 1); }

void RunStartPanel::StartRun() {
  if (SceneTransition::Pending().flag) {
    Log::Debug("Starting the tutorial run");
    RunManager::Instance()->StartTutorialRun();
  } else {
    Log::Debug("Starting a run");
    RunManager::Instance()->StartRunAtPlace();
  }
  // Comes last, so that the run has been started before the gameplay objects are switched on.
  Close();
}

void RunStartPanel::ContinueRun() {
  RunManager::Instance()->ResumeAndNotify();
  Close();
}

void RunStartPanel::DeleteSaves() { SaveManager::DeleteFilesExceptSettings(); }

void RunStartPanel::Close() {
  // InputManager must let go of the panel before it is destroyed, or later input would still be
  // sent to it.
  InputManager::Instance()->RemoveListener(this);
  skipButton->onClick.Remove({this, &RunStartPanel::SkipIntro});
  gameplayRoot->SetActive(true);
  gameplayBehaviour->SetEnabled(true);
  Destroy(GetGameObject());
}

}  // namespace pebblor
