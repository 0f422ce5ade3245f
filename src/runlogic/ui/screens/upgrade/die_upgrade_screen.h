#pragma once

#include "engine/core/callback.h"
#include "runlogic/framework/ui_screen.h"
#include "runlogic/ui/framework/choice_screen.h"

namespace pebblor {

class Die;
class DieUpgradeDefinition;
class DieUpgradeFlowPanel;
class UiPanel;
class UpgradeDieSlot;

class DieUpgradeRequest : public ScreenRequest {
 public:
  /// Where to go afterwards, unless there is an `onDone`.
  Ref<UiScreen> returnScreen;
  Callback<void()> onDone;
};

/// Spends upgrade points on one die. Passing the upgrade up costs the points all the same.
class DieUpgradeScreen : public ChoiceScreen {
 public:
  void Init() override;
  void Setup(Ref<ScreenRequest> given) override;
  void Deactivate() override;

  void ShowUpgradeFor(Ref<Die> die);
  void BackToPicker();
  void HideBackButtons();
  void FocusSlot(Ref<UpgradeDieSlot> slot);
  /// Shows the upgrade panel again for the die it is on, if any.
  void RefreshPanel() { Resume(); }

  Ref<DieUpgradeFlowPanel> flowPanel;

 protected:
  Ref<UiPanel> InputPanel() const override;
  void Resume() override;

 private:
  void OnUpgradeChosen(Ref<DieUpgradeDefinition> row);
  void OnPickerClosed();
  /// Back to the hub, when that is where the screen was opened from.
  void FinishToReturn();
  void Finish();

  Ref<DieUpgradeRequest> request;
  /// The die whose upgrades are on show.
  Ref<Die> targetDie;
};

}  // namespace pebblor
