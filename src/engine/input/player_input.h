#pragma once

#include <string>
#include <string_view>

#include "engine/input/input_action.h"
#include "engine/scene/component.h"

namespace pebblor {

/// Holds the player's actions, keeps one of their maps live, and follows the control scheme of the device last used.
class PlayerInput : public Component {
 public:
  Ref<InputActionAsset> actions;
  /// Raised when another scheme's device is used, before any action hears of that use.
  Event<void()> controlsChanged;

  /// At first, that of the gamepad if one is connected, else that of the keyboard.
  const std::string& CurrentControlScheme() const { return controlScheme; }
  void SwitchControlScheme(std::string_view name);

  /// At first, the asset's first map.
  Ref<InputActionMap> CurrentActionMap() const { return currentMap; }
  void SetCurrentActionMap(Ref<InputActionMap> map);

  /// Calls the handler whenever an action of that name, in any map, is performed or canceled: for a button, once at
  /// the press and once at the release. Throws for an unknown name.
  void Bind(std::string_view actionName, Callback<void(InputContext)> handler);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnDeviceUsed(InputDevice device);

  std::string controlScheme;
  Ref<InputActionMap> currentMap;
  bool listening = false;
};

}  // namespace pebblor
