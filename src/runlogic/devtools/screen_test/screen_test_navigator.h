#pragma once

#include "runlogic/framework/input_listener.h"
#include "runlogic/framework/screen_navigator.h"

namespace pebblor {

class DieInfoOverlay;
class GameObject;

/// Shows one screen on its own, outside the game's flow: it first brings up what a screen needs (the language, the
/// lookup tables, the configuration, the data tables and the assets), then reveals the scene's content and shows the
/// screen, with the die information overlay at hand.
class ScreenTestNavigator final : public ScreenNavigator, public IInputListener {
 public:
  static constexpr float kRevealSeconds = 0.1f;

  void Start() override;
  void OnDestroy() override;
  bool IsBlocking() const override { return false; }
  void ShowHome() override { ShowScreen(); }
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  void HideContent();
  void StartBoot();
  Routine BootRoutine();
  void ShowScreen();
  void Init();

  Ref<UiScreen> screen;
  Ref<GameObject> content;
  Ref<DieInfoOverlay> dieOverlay;
};

}  // namespace pebblor
