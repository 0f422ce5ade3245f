/*
 * Boots the data that a single screen needs, shows that screen, and passes input on to it. Start
 * hides the content and registers for input before the boot coroutine begins, so input may arrive
 * while loading is still under way; OnInput declines it until a screen is current.
 */
#include "runlogic/devtools/screen_test/screen_test_navigator.h"

#include "engine/scene/game_object.h"
#include "runlogic/data/config/config_asset_registry.h"
#include "runlogic/data/game_data_root.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/framework/json_lookup_table.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"

namespace pebblor {

void ScreenTestNavigator::Start() {
  HideContent();
  Init();
  StartBoot();
}

void ScreenTestNavigator::OnDestroy() {
  // At shutdown the input manager may be gone before this object, and then there is no listener
  // list left to leave.
  if (InputManager::HasInstance()) InputManager::Instance()->RemoveListener(this);
}

void ScreenTestNavigator::HideContent() { content->SetActive(false); }

void ScreenTestNavigator::StartBoot() { StartCoroutine(BootRoutine()); }

Routine ScreenTestNavigator::BootRoutine() {
  GameManager::Instance()->ReloadLanguageLabel();
  JsonLookupTable::Instance()->Load();
  ConfigAssetRegistry::Reload();
  GameDataRoot::Instance()->LoadAll();
  co_yield Wait::NextFrame();
  while (!GameDataRoot::Instance()->IsLoaded()) co_yield Wait::NextFrame();
  // Opened again, the scene finds the assets loaded, and loading them twice would file each one twice.
  co_yield AssetLibrary::Instance()->WaitUntilLoaded();
  content->SetActive(true);
  // The content gets a tenth of a second of being active before the screen is set up in it.
  co_yield Wait::Seconds(kRevealSeconds);
  ShowScreen();
}

void ScreenTestNavigator::ShowScreen() {
  screen->Setup(New<ScreenRequest>());
  Show(screen);
}

void ScreenTestNavigator::Init() {
  screen->SetNavigator(this);
  dieOverlay->Close();
  Refresh();
  InputManager::Instance()->AddListener(this);
}

bool ScreenTestNavigator::OnInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  if (!currentScreen) return false;
  if (id == InputActionId::SwitchTab) {
    // The key reports its release too, which would turn the page straight back.
    if (pressed) dieOverlay->ToggleTab();
    // Both press and release count as handled, so the current screen doesn't see the tab key at
    // all.
    return true;
  }
  return currentScreen->OnInput(id, value, pressed, amount);
}

}  // namespace pebblor
