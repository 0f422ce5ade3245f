#pragma once

#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/screens/events/run_event_panel.h"

namespace pebblor {

class EventChoiceRow;
class GameObject;
class RunEvent;
class RunEventPool;
class TextLabel;

/// A row was clicked: (whether it is now selected, the row).
using EventChoiceToggledHandler = Callback<void(bool, Ref<EventChoiceRow>)>;

/// One event of a group, as a row that the first click selects and the second takes.
class EventChoiceRow final : public UiPanel {
 public:
  void SetEvent(Ref<RunEvent> shown);
  void SetDescription(std::string_view text, Ref<RunEvent> shown);
  void HideRow();
  void SetSelected(bool value);
  /// The row's click.
  void Toggle();
  void SetToggledHandler(EventChoiceToggledHandler handler) { onToggled = handler; }
  Ref<RunEvent> GetEvent() const { return event; }
  bool IsSelected() const { return selected; }

  Ref<GameObject> selectedMarker;
  Ref<TextLabel> titleText;
  Ref<TextLabel> descriptionText;
  Ref<TextLabel> secondText;

 private:
  EventChoiceToggledHandler onToggled;
  Ref<RunEvent> event;
  bool selected = false;
};

/// The events of a group that can be taken now, one row each, and which one the player took; both go on the run's
/// record of the current step.
class OfferQueuePanel final : public UiPanel {
 public:
  void BindRows();
  void SetChosenHandler(OfferChosenHandler handler) { onChosen = handler; }
  void Show(Ref<RunEventPool> group);
  void HideRows();
  void DeselectCurrent();
  void OnRowToggled(bool selected, Ref<EventChoiceRow> row);
  void Commit(Ref<EventChoiceRow> row);
  Ref<EventChoiceRow> GetCurrentRow() const { return currentRow; }

  List<Ref<EventChoiceRow>> rows;

 private:
  Ref<EventChoiceRow> currentRow;
  OfferChosenHandler onChosen;
  bool committed = false;
};

/// The header over a group's list: where it is, and what the group is about.
class EventGroupPanel final : public UiPanel {
 public:
  void BindRows() { list->BindRows(); }
  void SetChosenHandler(OfferChosenHandler handler);
  void Show(Ref<RunEventPool> group);
  void OnChosen(Ref<RunEvent> event);

  Ref<TextLabel> placeText;
  Ref<TextLabel> groupText;
  Ref<OfferQueuePanel> list;

 private:
  OfferChosenHandler onChosen;
};

}  // namespace pebblor
