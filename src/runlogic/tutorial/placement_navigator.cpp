#include "runlogic/tutorial/placement_navigator.h"

#include "engine/graphics/camera.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/presentation/camera/camera_rig.h"
#include "runlogic/ui/framework/hud_screen.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/pause/pause_menu.h"
#include "runlogic/ui/screens/shared/tutorial_card_screen.h"

namespace pebblor {
namespace {

bool IsPointing(InputActionId id) {
  using enum InputActionId;
  return id == FocusLineup || id == Submit || id == Up || id == Down || id == Left || id == Right;
}

}  // namespace

void PlacementNavigator::Start() {
  infoOverlay->CloseNow();
  infoOverlay->Init();
  placementScreen->SetNavigator(this);
  hudScreen16->SetNavigator(this);
  placementScreen->Setup(New<ScreenRequest>());
  placementScreen->Init();
  cameraRig->ApplySettings();
  ShowHome();
  InputManager::Instance()->AddListener(this);
  pauseMenu = FindObjectOfType<PauseMenu>();
  pauseMenu->Close();
  cameraRig->camera->postProcessing = true;
}

void PlacementNavigator::ShowHome() { Show(placementScreen); }

bool PlacementNavigator::OnInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  if (pressed && id == InputActionId::Back) {
    pauseMenu->Refresh();
    return true;
  }
  // The focus and its submit reach the screen as clicks reach the dice: a marker or the showcase may ask for a die
  // while the party is asleep, and each element checks the press itself.
  return (GameManager::Instance()->CanInteract() || IsPointing(id)) &&
         SceneNavigator::OnInput(id, value, pressed, amount);
}

void PlacementNavigator::OpenHudScreen16() {
  if (currentScreen) {
    currentScreen->Deactivate();
    currentScreen->Close();
  }
  hudScreen16->Setup(New<HudScreen16Request>());
  cameraRig->GetTransform()->SetLocalPosition(kZero);
  cameraRig->GetTransform()->SetLocalRotation(kIdentity);
  Show(hudScreen16);
}

}  // namespace pebblor
