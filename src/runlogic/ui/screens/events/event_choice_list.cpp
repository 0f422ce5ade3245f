/*
 * Lists a group's events as rows and turns two clicks on the same row into a choice.
 * EventGroupPanel fills the header and hands the group to OfferQueuePanel, which fills the rows. A
 * click travels from Toggle to OnRowToggled, then on the second click through Commit back out to
 * the group panel's handler. BindRows and SetChosenHandler have to run before the first click.
 */
#include "runlogic/ui/screens/events/event_choice_list.h"

#include "engine/scene/game_object.h"
#include "engine/ui/text_label.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/data/events/run_event_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/run/text_cast.h"

namespace pebblor {
namespace {

/// A conditional event stands out from the ones that are always there.
constexpr Color kConditionalTitle{0, 1, 0, 1};
constexpr Color kPlainTitle{1, 1, 1, 1};

}  // namespace

void EventChoiceRow::SetEvent(Ref<RunEvent> shown) {
  event = shown;
  titleText->color = event->HasCondition() ? kConditionalTitle : kPlainTitle;
  event->PrepareOutcomes();
  titleText->SetText(event->title);
  SetDescription(event->description, event);
  secondText->SetText(event->detail);
}

void EventChoiceRow::SetDescription(std::string_view text, Ref<RunEvent> shown) {
  descriptionText->SetText(TextCast::FillPlaceholders(text, shown));
}

void EventChoiceRow::HideRow() {
  SetActiveIfChanged(false);
  SetSelected(false);
}

// Doesn't call onToggled, so the list can clear a row's marker without setting off OnRowToggled
// again.
void EventChoiceRow::SetSelected(bool value) {
  selected = value;
  selectedMarker->SetActive(value);
}

void EventChoiceRow::Toggle() {
  SetSelected(!selected);
  onToggled(selected, this);
}

void OfferQueuePanel::BindRows() {
  for (const Ref<EventChoiceRow> row : rows) row->SetToggledHandler({this, &OfferQueuePanel::OnRowToggled});
}

void OfferQueuePanel::Show(Ref<RunEventPool> group) {
  HideRows();
  committed = false;
  TextCast::Shuffle();
  // Unconditional events come first, so the cut below drops conditional ones before them: with
  // four rows, three plain events and two available conditional ones, the second conditional event
  // is left out.
  List<Ref<RunEvent>> shown = group->events.Where([](const Ref<RunEvent>& event) { return !event->HasCondition(); });
  shown.AddRange(
      group->events.Where([](const Ref<RunEvent>& event) { return event->HasCondition() && event->IsAvailable(); }));
  // A group with more events than rows shows the first ones.
  if (shown.Count() > rows.Count()) shown = shown.Slice(0, rows.Count());
  for (int k = 0; k < shown.Count(); ++k) {
    rows[k]->SetEvent(shown[k]);
    rows[k]->SetActiveIfChanged(true);
  }
  // Reported after the cut, so the record holds just the events that got a row.
  CommandQueue::ReportRunEventChoices(group, shown);
}

void OfferQueuePanel::HideRows() {
  for (const Ref<EventChoiceRow> row : rows) row->HideRow();
  currentRow = nullptr;
}

void OfferQueuePanel::DeselectCurrent() {
  if (currentRow) currentRow->SetSelected(false);
}

// Toggle has already flipped the row, so the second click arrives with `selected` false; the
// current row is therefore tested first.
void OfferQueuePanel::OnRowToggled(bool selected, Ref<EventChoiceRow> row) {
  if (currentRow && currentRow == row) {
    Commit(currentRow);
  } else if (selected) {
    DeselectCurrent();
    currentRow = row;
  } else if (row == currentRow) {
    currentRow = nullptr;
  }
}

void OfferQueuePanel::Commit(Ref<EventChoiceRow> row) {
  if (committed) return;
  CommandQueue::ReportRunEventChosen(row->GetEvent());
  // Set before the handler runs, so a call that comes back here during it does nothing. Show
  // clears it.
  committed = true;
  onChosen(row->GetEvent());
}

void EventGroupPanel::SetChosenHandler(OfferChosenHandler handler) {
  onChosen = handler;
  list->SetChosenHandler({this, &EventGroupPanel::OnChosen});
}

void EventGroupPanel::Show(Ref<RunEventPool> group) {
  placeText->SetText(group->place ? group->place->title : std::string());
  groupText->SetText(group->title);
  list->Show(group);
}

void EventGroupPanel::OnChosen(Ref<RunEvent> event) { onChosen(event); }

}  // namespace pebblor
