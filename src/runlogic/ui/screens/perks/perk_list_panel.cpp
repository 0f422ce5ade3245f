/*
 * Fills a fixed set of entries with the perks on sale and keeps at most one of them selected. A
 * click and a move of the pad's focus both end in OnEntryClicked, which moves the highlight and
 * then tells the shop. Init must run before Fill, since it creates the SelectionGroup.
 */
#include "runlogic/ui/screens/perks/perk_list_panel.h"

#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/screens/perks/perk_entry.h"

namespace pebblor {

void PerkListPanel::Init() {
  for (const auto& entry : entries) entry->Reset();
  selectedEntry = nullptr;
  SetAvailableMarks(true);
  selection = New<SelectionGroup>();
  selection->Configure({.secondFlag = false, .columns = kColumns});
}

void PerkListPanel::SetSelectionHandler(Callback<void(Ref<PerkDefinition>)> handler) {
  selectionHandler = handler;
  for (const auto& entry : entries) entry->SetClickHandler({this, &PerkListPanel::OnEntryClicked});
}

// With 10 perks and 8 entries the first 8 perks are shown; with 5 perks the last 3 entries stay
// hidden, as ClearEntries left them.
void PerkListPanel::Fill(const List<Ref<PerkDefinition>>& perks, int points, int currency) {
  ClearEntries();
  SelectionGroup::Items items;
  for (int i = 0; i < perks.Count() && i < entries.Count(); ++i) {
    entries[i]->Setup(perks[i]);
    entries[i]->ShowRequirements(points, currency);
    entries[i]->SetActiveIfChanged(true);
    items.Add(entries[i]);
  }
  selection->SetItems(items);
}

void PerkListPanel::ClearEntries() {
  for (const auto& entry : entries) entry->Clear();
}

void PerkListPanel::OnEntryClicked(Ref<PerkEntry> entry) {
  // Compared before ClearSelection forgets the old entry: a second click on the selected perk
  // deselects it.
  const bool deselects = entry == selectedEntry;
  ClearSelection();
  if (!deselects) {
    selectedEntry = entry;
    entry->SetHighlight(true);
  }
  selectionHandler(deselects ? nullptr : entry->Perk());
  SetAvailableMarks(deselects);
}

void PerkListPanel::ClearSelection() {
  if (selectedEntry) selectedEntry->SetHighlight(false);
  selectedEntry = nullptr;
}

void PerkListPanel::SetAvailableMarks(bool shown) {
  for (const auto& entry : entries) entry->SetAvailable(shown);
}

bool PerkListPanel::HandleInput(InputActionId id, Vec2, bool pressed, float) {
  if (!pressed || DirectionOf(id) == NavDirection::None) return true;
  selection->Navigate(DirectionOf(id));
  SelectFocused();
  return true;
}

void PerkListPanel::FocusFirst() {
  selection->Select(0);
  SelectFocused();
}

void PerkListPanel::SelectFocused() {
  // The gamepad's buttons are taken by buying, so the focus itself selects.
  const auto focused = selection->GetCurrent().As<PerkEntry>();
  // A move that ends on the same perk must not activate it again, since that would count as a
  // second click and deselect it.
  if (focused && focused != selectedEntry) focused->Activate();
}

}  // namespace pebblor
