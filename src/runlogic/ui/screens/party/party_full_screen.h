#pragma once

#include "runlogic/framework/ui_screen.h"
#include "runlogic/ui/framework/choice_screen.h"

namespace pebblor {

class Die;
class DieSlotPanel;
class PartyFullPanel;
class UiPanel;

class PartyFullRequest : public ScreenRequest {
 public:
  Ref<Die> newDie;
  Ref<UiScreen> returnScreen;
};

/// A die has met a full party. It replaces a member, is sent away, or gets a place that the player pays for.
class PartyFullScreen : public ChoiceScreen {
 public:
  void Init() override;
  void Setup(Ref<ScreenRequest> given) override;
  void Hide() override;

  Ref<PartyFullPanel> panel;

 protected:
  Ref<UiPanel> InputPanel() const override;
  void Resume() override;

 private:
  void OnHoverDie(Ref<DieSlotPanel> slot);
  /// The die is the one that leaves.
  void OnDieChosen(Ref<Die> die);
  void OnAddSlot();

  Ref<PartyFullRequest> request;
};

}  // namespace pebblor
