/*
 * Shows a button picture for an action and keeps its visibility in step with the control scheme,
 * through a subscription made in Init and removed in OnDestroy.
 */
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"

#include <utility>

#include "engine/core/enum_names.h"
#include "engine/ui/image.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/input_manager.h"

namespace pebblor {

void GamepadPrompt::Init() {
  // Awake calls this too, so a second call must not subscribe again.
  if (std::exchange(initialised, true)) return;
  const auto input = InputManager::Instance();
  if (followDeviceChanges) input->controlSchemeChanged.Add({this, &GamepadPrompt::OnDeviceChanged});
  // The scheme already in use is applied here, without waiting for a change to be announced.
  OnDeviceChanged(input->CurrentScheme());
}

void GamepadPrompt::OnDestroy() {
  // Asking for the manager would make one while a scene unloads.
  if (!followDeviceChanges || !initialised || !InputManager::HasInstance()) return;
  InputManager::Instance()->controlSchemeChanged.Remove({this, &GamepadPrompt::OnDeviceChanged});
}

void GamepadPrompt::SetAction(InputActionId action) {
  icon->sprite = AssetLibrary::Instance()->GetPromptSprite(std::string(kSpritePrefix) + EnumName(action));
}

void GamepadPrompt::SetIconEnabled(bool enable) { icon->SetEnabled(enable); }

}  // namespace pebblor
