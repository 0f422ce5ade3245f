#pragma once

#include "runlogic/ui/framework/scene_navigator.h"

namespace pebblor {

class CameraRig;
class DieInfoOverlay;
class HudScreen;
class PauseMenu;

/// The navigator of the tutorial fight's scene, which has no HUD: only the fight, and the screen that follows it.
class PlacementNavigator final : public SceneNavigator {
 public:
  void Start() override;
  void ShowHome() override;
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;
  void OpenHudScreen16();

  Ref<HudScreen> placementScreen;
  Ref<HudScreen> hudScreen16;
  Ref<DieInfoOverlay> infoOverlay;
  /// It is the cursor mover too.
  Ref<CameraRig> cameraRig;

 private:
  Ref<PauseMenu> pauseMenu;
};

}  // namespace pebblor
