#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/coroutine.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class AnimatorCallbackRelay;
class Die;
class DieUpgradeDefinition;
class DieUpgradePanel;
class GameObject;
class KeywordTooltipStack;
class UpgradeDiePicker;
class UpgradeDieSlot;

/// The flourish that opens an upgrade. Its clips must end with the relay's `OnAnimationFinished`.
class UpgradeIntroPanel : public UiPanel {
 public:
  static constexpr std::string_view kHasCandidateParameter = "HasCandidate";

  void PlayWithCandidate(Callback<void()> onFinished) { Play(true, onFinished); }
  void PlayWithoutCandidate(Callback<void()> onFinished) { Play(false, onFinished); }
  void HideBoth();

  Ref<AnimatorCallbackRelay> relay;
  Ref<GameObject> noCandidateObject;
  Ref<GameObject> candidateObject;

 private:
  void Play(bool hasCandidate, Callback<void()> onFinished);
};

/// What the flow panel reports to its screen.
struct UpgradeFlowHandlers {
  Callback<void(Ref<Die>)> onDieChosen;
  Callback<void(Ref<DieUpgradeDefinition>)> onUpgradeChosen;
  Callback<void()> onUpgradeBack;
  Callback<void()> onPickerClose;
};

/// The three steps of an upgrade: the intro, the choice of a die, and the choice of its upgrade. It only shows and
/// reports; the screen decides what follows.
class DieUpgradeFlowPanel : public UiPanel {
 public:
  void Init();
  void SetHandlers(const UpgradeFlowHandlers& handlers);
  void ShowIntro(Callback<void()> onFinished, bool hasCandidate);
  void ShowPicker();
  void ShowUpgradeFor(Ref<Die> die);
  void HideAll();
  void ShowBackButtons() { SetBackButtonsShown(true); }
  void HideBackButtons() { SetBackButtonsShown(false); }
  void FocusSlot(Ref<UpgradeDieSlot> slot);
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<UpgradeDiePicker> picker;
  Ref<DieUpgradePanel> upgradePanel;
  Ref<KeywordTooltipStack> tooltips;
  Ref<UpgradeIntroPanel> intro;

 private:
  void SetBackButtonsShown(bool shown);
  void OnDiePicked(Ref<Die> die);

  Callback<void(Ref<Die>)> onDieChosen;
  Ref<UiPanel> inputTarget;
};

}  // namespace pebblor
