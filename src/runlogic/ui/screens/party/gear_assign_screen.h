#pragma once

#include "runlogic/framework/ui_screen.h"
#include "runlogic/ui/framework/choice_screen.h"

namespace pebblor {

class Die;
class DieEntryCard;
class Gear;
class GearAssignPanel;
class UiPanel;

class GearAssignRequest : public ScreenRequest {
 public:
  /// No die carries it yet.
  Ref<Gear> gear;
  Ref<UiScreen> returnScreen;
};

/// A new gear waits for a die to wear it.
class GearAssignScreen : public ChoiceScreen {
 public:
  /// The moment of the run that the tip on gear is spoken at, while the die that wears it is picked.
  static constexpr std::string_view kTipMoment = "gear";

  void Init() override;
  void Setup(Ref<ScreenRequest> given) override;
  void Hide() override;

  Ref<GearAssignPanel> panel;

 protected:
  Ref<UiPanel> InputPanel() const override;
  void Resume() override;

 private:
  void OnHoverDie(Ref<DieEntryCard> card);
  void OnDieChosen(Ref<Die> die);
  void OnDecline();
  void SpeakTip();

  Ref<GearAssignRequest> request;
};

}  // namespace pebblor
