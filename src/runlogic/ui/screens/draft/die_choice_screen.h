#pragma once

#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/nav_direction.h"
#include "runlogic/ui/framework/choice_screen.h"

namespace pebblor {

class DiceLineup;
class Die;
class DieActor;
class DieChoiceRequest;
class DieDraftPanel;
class FocusSharingPanel;
class ScreenRequest;
class SelectionGroup;
class StockPanel;
class Transform;
class UiPanel;

/// Shows the draft or the shop, with the party's lineup below it for comparison.
class DieChoiceScreen : public ChoiceScreen {
 public:
  void Init() override;
  void Setup(Ref<ScreenRequest> given) override;
  void Hide() override;
  void Deactivate() override;
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;
  /// Set up with nothing to choose, the screen shows the lineup alone, and leads back to the screen it was opened
  /// over.
  bool LeadsBack() const override;
  void OnArrow(NavDirection direction) override;

  /// The player's consumables have changed.
  void RefreshStockPanels();
  void FocusPanelCursor();
  void FocusPickedCursor();
  void ReopenDraft(bool reopen = true);

  /// Where the camera goes while a die is looked at.
  Ref<Transform> pickedFocusTarget;
  Ref<DieDraftPanel> draftPanel;
  Ref<StockPanel> stockPanel;
  /// The special shop.
  Ref<StockPanel> stockPanelAlt;
  Ref<DiceLineup> lineup;
  Ref<Transform> lineupAnchor;

 protected:
  Ref<UiPanel> InputPanel() const override;
  void Resume() override;

 private:
  void BorrowLineup();
  void ShowDraft();
  void ShowShop();
  void AnnounceShop(Ref<StockPanel> shop);
  void HidePanels();
  void LookAt(Ref<Die> die);
  void OnDiePicked(Ref<Die> die);
  void OnDieUnpicked();
  bool IsCurrent();
  /// A party die was lifted: the draft's pick gives way to it.
  void OnLineupDieChosen(Ref<Die> die, Ref<DieActor> actor);
  void OnLineupDieHovered(Ref<Die> die, Ref<DieActor> actor);
  void OnLineupNavigateOut(Ref<SelectionGroup> group, NavDirection direction);
  void OnPanelNavigateOut(Ref<SelectionGroup> group, NavDirection direction);
  void SteerLineup(InputActionId id);
  void LookAtFocusedDie();
  void RememberShownOver(bool emptyChoice);
  bool GoBack();

  Ref<DieChoiceRequest> request;
  Ref<FocusSharingPanel> activePanel;
  bool lineupFocused = false;
  /// Where an empty choice goes back to.
  Ref<UiScreen> shownOver;
};

}  // namespace pebblor
