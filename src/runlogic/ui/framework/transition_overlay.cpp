#include "runlogic/ui/framework/transition_overlay.h"

#include "engine/animation/animator.h"
#include "engine/animation/feedback_player.h"
#include "runlogic/data/game_data_root.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"

namespace pebblor {

void TransitionOverlay::Update() {
  if (done || !GameDataRoot::Instance()->IsLoaded()) return;
  if (!AssetLibrary::Instance()->IsLoaded() || !GameManager::Instance()->stateLoaded) return;
  PlayTransition();
  done = true;
}

void TransitionOverlay::SetUseAnimator(bool use) {
  animator->SetEnabled(use);
  useAnimator = use;
}

void TransitionOverlay::PlayTransition() {
  if (useAnimator) {
    animator->SetTrigger(kTransitionTrigger);
  } else {
    PlayFeedback();
  }
}

void TransitionOverlay::PlayFeedback() { feedbackPlayer->Play(); }

void TransitionOverlay::ReloadTablesA() {
  HideElements();
  ReloadTables();
}

void TransitionOverlay::ReloadTablesC() {
  HideElements();
  // Presentation mode starts from the reset interaction state: the flags back to normal, the tutorial's hold lifted
  // and the presentation renderer chosen, as the guided scene after this one needs.
  GameManager::Instance()->EnterPresentationMode();
  ReloadTables();
  nextStepName = kPresentationStep;
}

void TransitionOverlay::HideElements() {
  for (const auto& element : elements) element->GetGameObject()->SetActive(false);
}

void TransitionOverlay::ReloadTables() {
  dataRoot = FindObjectOfType<GameDataRoot>();
  dataRoot->Reload();
}

}  // namespace pebblor
