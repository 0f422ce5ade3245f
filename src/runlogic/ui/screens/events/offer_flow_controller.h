#pragma once

#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/screens/events/choice_row.h"

namespace pebblor {

class GearDetailPanel;
class KeywordTooltipStack;
class RelicDetailPanel;
class SelectionGroup;
class StoryEvent;
class StoryEventPool;

/// The choices of a story under its text: lists those whose condition holds, shows what the focused one offers, and
/// hands a confirmed choice to the screen once its spoken line, if any, has been heard.
class OfferFlowController final : public UiPanel {
 public:
  using ChoiceHandler = Callback<void(Ref<StoryEvent>)>;

  void Init();
  void ShowEvent(Ref<StoryEventPool> pool);
  void SetHandlers(ChoiceHandler choice, HubEntryHandler scrollTo);
  void SetTooltipStack(Ref<KeywordTooltipStack> stack);
  /// Choices are refused until the story's text has been typed out.
  void SetIntroShown(int shown) { introShown = shown; }
  Ref<SelectionGroup> GetSelection() const { return selection; }

  void OnRowSubmitted(bool flag, Ref<ChoiceRow> row);
  void OnRowSelected(bool selected, Ref<ChoiceRow> row);
  void Choose(Ref<ChoiceRow> row);
  void OnChoiceConfirmed(Ref<StoryEvent> choice);
  void RefreshAvailability();
  /// Draws anew what the rows of bought gear offer.
  void RefreshMarked();
  void ResetRows();
  void KeepChosenRow();
  Ref<ChoiceRow> TakeChosenRow();
  Ref<ChoiceRow> GetChosenRow() const { return chosenRow; }
  bool IsClosing() const { return closing; }

  List<Ref<ChoiceRow>> rows;
  Ref<GearDetailPanel> gearCard;
  Ref<RelicDetailPanel> relicCard;

 private:
  void HideCards();

  Ref<ChoiceRow> chosenRow;
  ChoiceHandler onChoice;
  bool closing = false;
  Ref<StoryEventPool> currentPool;
  int introShown = 0;
  Ref<SelectionGroup> selection;
};

}  // namespace pebblor
