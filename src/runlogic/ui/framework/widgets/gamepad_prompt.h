#pragma once

#include <string_view>

#include "runlogic/framework/input_listener.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Image;

/// A small picture of the gamepad button for an action, shown only while the player uses a gamepad.
class GamepadPrompt : public UiPanel {
 public:
  /// A prompt's sprite is named by this and the action's name.
  static constexpr std::string_view kSpritePrefix = "Pad";

  void Awake() override { Init(); }
  void OnDestroy() override;

  void Init();
  void SetAction(InputActionId action);
  void SetIconEnabled(bool enable);
  void OnDeviceChanged(ControlScheme scheme) { SetActiveIfChanged(scheme == ControlScheme::Gamepad); }

  Ref<Image> icon;
  bool followDeviceChanges = true;

 private:
  bool initialised = false;
};

}  // namespace pebblor
