/*
 * Ties an asset's actions to a component's life. Awake fills in a map and a scheme if none is set,
 * enabling makes the current map live and starts following the devices used, and destruction
 * disposes of the asset.
 */
#include "engine/input/player_input.h"

#include "engine/input/input.h"

namespace pebblor {

void PlayerInput::SwitchControlScheme(std::string_view name) {
  if (controlScheme == name) return;
  controlScheme = name;
  controlsChanged.Raise();
}

void PlayerInput::SetCurrentActionMap(Ref<InputActionMap> map) {
  if (map == currentMap) return;
  // The current map changes first, so that a handler canceled by this Disable already sees the new
  // one.
  if (const Ref<InputActionMap> previous = std::exchange(currentMap, map)) previous->Disable();
  // A map chosen while the component is disabled waits for OnEnable.
  if (currentMap && listening) currentMap->Enable();
}

void PlayerInput::Bind(std::string_view actionName, Callback<void(InputContext)> handler) {
  // A map in the given name only helps the lookup: "Player/Fire" also binds the "Fire" of other
  // maps.
  const std::string name = actions->FindAction(actionName, IfMissing::Throw)->name;
  for (const Ref<InputAction>& action : actions->Actions()) {
    if (action->name != name) continue;
    action->performed.Add(handler);
    action->canceled.Add(handler);
  }
}

void PlayerInput::Awake() {
  if (!currentMap) currentMap = actions->maps.First();
  if (controlScheme.empty()) OnDeviceUsed(Input::GamepadCount() > 0 ? InputDevice::Gamepad : InputDevice::Keyboard);
}

void PlayerInput::OnEnable() {
  listening = true;
  Input::DeviceUsed().Add({this, &PlayerInput::OnDeviceUsed});
  if (currentMap) currentMap->Enable();
}

void PlayerInput::OnDisable() {
  listening = false;
  Input::DeviceUsed().Remove({this, &PlayerInput::OnDeviceUsed});
  if (currentMap) currentMap->Disable();
}

void PlayerInput::OnDestroy() {
  controlsChanged.Clear();
  if (actions) actions->Dispose();
}

void PlayerInput::OnDeviceUsed(InputDevice device) {
  for (const InputControlScheme& scheme : actions->controlSchemes) {
    // The first scheme that lists the device wins; if none does, the present one stays.
    if (scheme.devices.Contains(device)) return SwitchControlScheme(scheme.name);
  }
}

}  // namespace pebblor
