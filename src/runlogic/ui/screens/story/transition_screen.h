#pragma once

#include "runlogic/ui/framework/hud_screen.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class CutsceneOverlay;
class PanelSwitch;

/// Makes the ending's story and cutscene over a run, and passes the input to whichever is showing.
class TransitionOverlayHost final : public UiPanel {
 public:
  void SpawnPanelSwitch();
  void SetOnFinished(Callback<void()> callback);
  void SpawnCutscene();
  static void ReturnToStart();
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<Transform> anchor;

 private:
  Ref<PanelSwitch> panelSwitch;
  Ref<CutsceneOverlay> cutscene;
};

class TransitionRequest final : public ScreenRequest {};

/// The HUD's last screen: the ending, the cutscene, and then the title.
class TransitionScreen final : public HudScreen {
 public:
  void Setup(Ref<ScreenRequest> request) override;
  void PlayCutscene() { host->SpawnCutscene(); }
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<TransitionOverlayHost> host;
};

}  // namespace pebblor
