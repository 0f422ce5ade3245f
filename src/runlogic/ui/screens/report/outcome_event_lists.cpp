/*
 * Turns the events of the current command into rows of report entries. Build gets them from the
 * subclass through EventsOf, sorts and filters them, and hands each row a slice as long as its
 * number of entries; Fill then shows the entries, badges and frames and returns the row's focus
 * group. Init must run first, since it creates the group that Fill uses. Build starts with a
 * Reset, so nothing of an earlier command stays on.
 */
#include "runlogic/ui/screens/report/outcome_event_lists.h"

#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"

#include "runlogic/ui/framework/widgets/small_widgets.h"

namespace pebblor {

void OutcomeEventRow::Init() {
  Reset();
  for (const Ref<OutcomeEventEntry> entry : entries) entry->HideMarkers();
  group = NewSelectionGroup({.wrap = false});
}

void OutcomeEventRow::Reset() {
  for (const Ref<OutcomeEventEntry> entry : entries) {
    entry->SetActiveIfChanged(false);
    entry->kindBadge->SetActiveIfChanged(false);
  }
  for (const Ref<HighlightFrame> frame : frames) frame->Hide();
  SetActiveIfChanged(false);
}

Ref<SelectionGroup> OutcomeEventRow::Fill(const List<ReportedEvent>& events, bool continued, bool continues) {
  DropFocus(group);
  SelectionGroup::Items shown;
  // Entries are matched by index: an event whose Show fails leaves its slot off, and later entries
  // do not move up. There may be no more events than entries, which Build's slices ensure.
  for (int i = 0; i < events.Count(); ++i) {
    if (!entries[i]->Show(events[i])) continue;
    entries[i]->SetActiveIfChanged(true);
    shown.Add(entries[i]);
    // Every entry wears its kind's badge, not only the last of its kind: the badge sits on that entry's own corner, so
    // a second potion that was gained beside a first one that wore none read as if only the second had been.
    entries[i]->kindBadge->SetActiveIfChanged(true);
    // Kinds A, A, B switch on frame 2, between the second and third entries.
    if (i > 0 && events[i - 1].kind != events[i].kind) frames[i]->SetActiveIfChanged(true);
  }
  if (continued) ShowRunOn(0, events.First().kind);
  // This holds only when another event follows the slice, so the row is full and the index is that
  // of its last frame.
  if (continues) ShowRunOn(events.Count(), events.Last().kind);
  group->SetItems(shown);
  return group;
}

void OutcomeEventRow::ShowRunOn(int frameIndex, OutcomeEventCode kind) {
  frames[frameIndex]->SetActiveIfChanged(true);
  frames[frameIndex]->Show(true, static_cast<int>(kind));
}

void OutcomeEventList::Init() {
  for (const Ref<OutcomeEventRow> row : rows) row->Init();
}

void OutcomeEventList::Reset() {
  for (const Ref<OutcomeEventRow> row : rows) row->Reset();
}

List<Ref<OutcomeEventEntry>> OutcomeEventList::AllEntries() const {
  List<Ref<OutcomeEventEntry>> all;
  for (const Ref<OutcomeEventRow> row : rows) all.AddRange(row->entries);
  return all;
}

List<Ref<SelectionGroup>> OutcomeEventList::Build() {
  Reset();
  const Ref<CommandOutcome> outcome = CommandQueue::CurrentOutcome();
  List<ReportedEvent> events = outcome ? EventsOf(outcome) : List<ReportedEvent>{};
  SetActiveIfChanged(!events.IsEmpty());
  // Equal kinds must end up side by side, because the frames and runsOnAt compare neighbours only.
  // Filtering before the cut into rows keeps unlisted events from taking up slots.
  events.SortBy([](const ReportedEvent& event) { return event.kind; });
  events.RemoveIf([this](const ReportedEvent& event) { return !IsListed(event); });

  // With 8 events, rows of 6 and one kind at indices 5 and 6, the first row asks about 6 and runs
  // on; the second asks about 6 and is continued, then about 12, which is past the end.
  const auto runsOnAt = [&](int index) {
    return index > 0 && index < events.Count() && events[index - 1].kind == events[index].kind;
  };
  List<Ref<SelectionGroup>> groups;
  int first = 0;
  for (const Ref<OutcomeEventRow> row : rows) {
    if (first >= events.Count()) break;
    const int capacity = row->entries.Count();
    groups.Add(row->Fill(events.Slice(first, capacity), runsOnAt(first), runsOnAt(first + capacity)));
    row->SetActiveIfChanged(true);
    first += capacity;
  }
  return groups;
}

List<ReportedEvent> DieEventList::EventsOf(Ref<CommandOutcome> outcome) const {
  return outcome->dieEvents.Map([](const DieEvent& event) { return ReportedEvent{event.code, event.dieId}; });
}

bool DieEventList::IsListed(const ReportedEvent& event) const {
  // A mended die keeps its place in the party: the summary's news names it, and a tile would read as gained or lost.
  if (event.kind == OutcomeEventCode::Mended) return false;
  if (!IsGrowth(event.kind)) return true;
  // Growth of a die that the catalogue does not know is dropped too. Other kinds have passed
  // already, so a lost die need not be owned.
  const Ref<DieDefinition> die = DieCatalogue::GetByName(event.id);
  return die && DiceInventory::Instance()->OwnsDefinition(die);
}

List<ReportedEvent> GearEventList::EventsOf(Ref<CommandOutcome> outcome) const {
  // The braces fill kind, id and dieId by position; the last two are both strings, so a swap would
  // still compile.
  return outcome->itemEvents.Map(
      [](const ItemEvent& event) { return ReportedEvent{event.code, event.itemId, event.dieId}; });
}

List<ReportedEvent> RelicEventList::EventsOf(Ref<CommandOutcome> outcome) const {
  return outcome->relicEvents.Map([](const RelicEvent& event) { return ReportedEvent{event.code, event.relicId}; });
}

List<ReportedEvent> ConsumableEventList::EventsOf(Ref<CommandOutcome> outcome) const {
  List<ReportedEvent> merged;
  for (const ConsumableEvent& event : outcome->consumableEvents) {
    // The kind must match as well as the id, so a potion both gained and lost keeps two entries.
    const int twin = merged.FindIndex(
        [&](const ReportedEvent& other) { return other.id == event.consumableId && other.kind == event.code; });
    if (twin >= 0) {
      ++merged[twin].count;
    } else {
      merged.Add({.kind = event.code, .id = event.consumableId, .count = event.count});
    }
  }
  return merged;
}

}  // namespace pebblor
