#pragma once

#include <string>
#include <string_view>

#include "runlogic/framework/input_listener.h"
#include "runlogic/framework/nav_direction.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Animator;
class GamepadPrompt;
class TextLabel;

/// One key of a DirectionHint.
class DirectionArrow final : public UiPanel {
 public:
  static constexpr std::string_view kArrowLitFlag = "Lit";

  void SetText(std::string text);
  void SetLit(bool lit);

  Ref<Animator> animator;
  Ref<TextLabel> label;
};

/// Shows the player which way to look: by a lit key, or by a prompt for the stick.
class DirectionHint final : public UiPanel {
 public:
  void OnEnable() override;
  void Start() override { SetArrowTexts(); }
  void OnDisable() override;

  void Show(NavDirection direction);
  void SetArrowTexts();
  void ClearArrows();
  void OnControlSchemeChanged(ControlScheme scheme);
  NavDirection Direction() const { return currentDirection; }

  Ref<GameObject> root;
  Ref<GameObject> keyboardObject;
  /// Up, left, down, right.
  List<Ref<DirectionArrow>> arrows;
  Ref<GamepadPrompt> prompt;
  /// Says in words what the lit key does, beside the keys; it goes with them.
  Ref<TextLabel> caption;

 private:
  bool initialised = false;
  NavDirection currentDirection = NavDirection::None;
};

}  // namespace pebblor
