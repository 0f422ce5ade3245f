/*
 * Plays the ending on top of a run in two stages under one anchor. Setup makes the panel switch,
 * whose finish callback makes the cutscene, whose closing goes to the main menu through the same
 * step as the ending's own screen. Input follows the stages.
 */
#include "runlogic/ui/screens/story/transition_screen.h"

#include "engine/scene/prefab.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/ui/screens/story/cutscene_overlay.h"
#include "runlogic/ui/screens/story/panel_switch.h"
#include "runlogic/ui/screens/story/story_screens.h"

namespace pebblor {

void TransitionOverlayHost::SpawnPanelSwitch() {
  panelSwitch = Instantiate<PanelSwitch>(AssetLibrary::Instance()->GetFixedPrefabB(), anchor);
  panelSwitch->SetOpen(/*firstPageFixed=*/true);
  RectTransform::Of(panelSwitch)->Stretch();
  panelSwitch->PlayClose();
}

// Needs SpawnPanelSwitch to have run, since the callback goes straight to the panel it makes.
void TransitionOverlayHost::SetOnFinished(Callback<void()> callback) { panelSwitch->SetOnFinished(callback); }

void TransitionOverlayHost::SpawnCutscene() {
  cutscene = Instantiate<CutsceneOverlay>(AssetLibrary::Instance()->GetDefaultPrefab(), anchor);
  cutscene->MuteLoop();
  cutscene->Reset();
  cutscene->SetSkipSoundFade();
  cutscene->GetRectTransform()->Stretch();
  cutscene->SetOnClosed(&ReturnToStart);
}

void TransitionOverlayHost::ReturnToStart() { CutsceneExitScreen::ReturnToTitle(); }

bool TransitionOverlayHost::HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  if (!pressed) return true;
  // The panel switch is still held after the cutscene is made, so the cutscene has to be asked
  // first, or presses would go on to the finished story.
  if (cutscene) return cutscene->HandleInput(id, value, pressed, amount);
  if (panelSwitch) panelSwitch->OnInput(id);
  return true;
}

void TransitionScreen::Setup(Ref<ScreenRequest>) {
  host->SpawnPanelSwitch();
  host->SetOnFinished({this, &TransitionScreen::PlayCutscene});
}

bool TransitionScreen::OnInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  // Releases stop here with false, so the host's own answer of true to a release is met only when
  // it is called directly.
  return pressed && host->HandleInput(id, value, pressed, amount);
}

}  // namespace pebblor
