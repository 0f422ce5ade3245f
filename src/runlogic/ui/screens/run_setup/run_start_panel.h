#pragma once

#include <string_view>

#include "engine/ui/pointer_events.h"
#include "runlogic/framework/input_listener.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Animator;
class Button;

/// Stands before a run scene that was entered without a mode, and starts or continues the run.
class RunStartPanel final : public UiPanel,
                            public IInputListener,
                            public IPointerEnterHandler,
                            public IPointerExitHandler {
 public:
  static constexpr std::string_view kIntroState = "Intro";
  static constexpr std::string_view kHoverParameter = "Hover";

  void Start() override;
  bool IsBlocking() const override { return true; }
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;
  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;

  void SkipIntro();
  void StartRun();
  void ContinueRun();
  void DeleteSaves();
  /// Hands the scene over to play, and destroys the panel.
  void Close();

  Ref<Animator> animator;
  Ref<Button> buttonA;
  Ref<Button> newRunButton;
  Ref<Button> continueButton;
  Ref<Button> deleteSavesButton;
  Ref<Button> skipButton;
  Ref<GameObject> gameplayRoot;
  Ref<Component> gameplayBehaviour;
};

}  // namespace pebblor
