#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/screens/compendium/compendium_menu.h"
#include "runlogic/ui/screens/pause/pause_menu.h"
#include "runlogic/ui/screens/story/transition_screen.h"

namespace pebblor {

// The boot scene makes both menus, so a run that was started without it has neither.
void HudNavigator::FindMenus() {
  pauseMenu = FindObjectOfType<PauseMenu>();
  if (pauseMenu) pauseMenu->Close();
  compendiumMenu = FindObjectOfType<CompendiumMenu>();
  if (compendiumMenu) compendiumMenu->Close();
}

void HudNavigator::OpenCompendium(const CompendiumRequest& request) {
  if (compendiumMenu) compendiumMenu.As<CompendiumMenu>()->OpenAt(request);
}

void HudNavigator::OpenPauseMenu() {
  if (pauseMenu) pauseMenu->Refresh();
}

void HudNavigator::OpenSceneChange() {
  transitionScreen->SetNavigator(this);
  OpenAtOnce(transitionScreen, New<TransitionRequest>());
  SetAllowedDirections({});
}

}  // namespace pebblor
