#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/coroutine.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Die;
class DieUpgradeDefinition;
class GameObject;
class GamepadPrompt;
class Graphic;
class KeywordTooltipBox;
class KeywordTooltipStack;
class LocalizedLabel;
class SelectionGroup;
class TextLabel;
class UiButton;
class UpgradeOptionPanel;

/// The first two upgrades of one die, side by side. A Geode has only one, which is free and cannot be put off.
class DieUpgradePanel : public UiPanel {
 public:
  static constexpr std::string_view kHeadingKey = "UpgradeChoose";

  void Init();
  void SetTooltipStack(Ref<KeywordTooltipStack> stack);
  void ShowForDie(Ref<Die> die);
  void ResetAll();
  void OnInfoBoxHover();
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<UpgradeOptionPanel> optionA;
  Ref<UpgradeOptionPanel> optionB;
  Ref<Graphic> tint;
  Ref<UiButton> backButton;
  Ref<GamepadPrompt> backPrompt;
  Ref<GameObject> normalObject;
  Ref<GameObject> specialObject;
  Ref<TextLabel> costLabel;
  Ref<GameObject> costGroup;
  Ref<LocalizedLabel> titleLabel;
  /// Explains a Geode's upgrade.
  Ref<KeywordTooltipBox> infoBox;
  /// Gives the presses to the focused option, which browses its faces with them.
  bool forwardToOption = false;
  Callback<void(Ref<DieUpgradeDefinition>)> onUpgradeConfirmed;
  Callback<void()> onBack;

 private:
  /// None when no option is held.
  void ShowPressed(Ref<UpgradeOptionPanel> pressed);
  void OnBack();

  Ref<SelectionGroup> selection;
};

}  // namespace pebblor
