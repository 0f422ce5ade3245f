/*
 * Keeps one flat list of items and treats it as a line or a grid by index arithmetic on the
 * layout's columns. Navigate turns a direction into a step along the line or a jump of one line,
 * and each move that succeeds ends in LandOn, which swaps the highlight and stores item and index
 * together. The two can part afterwards: DeselectAll drops the item but keeps the index for Focus.
 * Navigate, Select and ClearSelection report to the owner; the Move methods do not.
 */
#include "runlogic/ui/framework/selection_group.h"

#include <algorithm>

namespace pebblor {

void SelectionGroup::SetHandlers(NavigateOutHandler navigateOut, SelectionChangedHandler selectionChanged) {
  if (navigateOut) onNavigateOut = navigateOut;
  if (selectionChanged) onSelectionChanged = selectionChanged;
}

void SelectionGroup::ReplaceHandlers(NavigateOutHandler navigateOut, SelectionChangedHandler selectionChanged) {
  onNavigateOut = navigateOut;
  onSelectionChanged = selectionChanged;
}

void SelectionGroup::SetItems(Items newItems) {
  // Checked before the new list is moved into items. The index is not adjusted here; Focus brings
  // it back into range.
  if (!newItems.Contains(current)) DeselectCurrent();
  items = std::move(newItems);
}

void SelectionGroup::ClearItems() {
  items.Clear();
  current = nullptr;
}

void SelectionGroup::Navigate(NavDirection direction) {
  if (!enabled || direction == NavDirection::None) return;
  // The empty check comes first because a move without a current item lands on index 0, which has
  // to exist. After a failed move the owner hears of the way out first, then of the failure.
  const bool moved = !items.IsEmpty() && Move(direction);
  if (!moved) onNavigateOut(this, direction);
  onSelectionChanged(this, moved);
}

// The layout decides which axis runs along a line. With 3 columns and 6 items, Down from index 1
// goes to 4 in a horizontal layout but to 2 in a vertical one.
bool SelectionGroup::Move(NavDirection direction) {
  switch (direction) {
    case NavDirection::Right: return layout.horizontal ? MoveNext() : MoveNextRow();
    case NavDirection::Left: return layout.horizontal ? MovePrevious() : MovePreviousRow();
    case NavDirection::Down: return layout.horizontal ? MoveNextRow() : MoveNext();
    case NavDirection::Up: return layout.horizontal ? MovePreviousRow() : MovePrevious();
    case NavDirection::None: break;
  }
  return false;
}

// The index must not be negative. One past the end fails, and the owner is still told.
bool SelectionGroup::Select(int index) {
  const bool landed = index < Count() && LandOn(index);
  onSelectionChanged(this, landed);
  return landed;
}

// An empty group asks for index 0, which Select then turns down.
bool SelectionGroup::SelectLast() { return Select(std::max(Count() - 1, 0)); }

bool SelectionGroup::SetCurrent(Ref<ISelectableItem> item) {
  const int index = IndexOf(item);
  if (index < 0) return false;
  DeselectCurrent();
  current = item;
  currentIndex = index;
  return true;
}

void SelectionGroup::Focus() {
  if (!enabled) return;
  // The list may have shrunk since: index 5 among 4 items becomes 0.
  if (currentIndex >= Count()) currentIndex = 0;
  if (items.IsEmpty()) return;
  current = items[currentIndex];
  current->SetSelected(true);
}

void SelectionGroup::Submit(bool pressed) {
  if (enabled && current) current->Submit(pressed);
}

bool SelectionGroup::MoveNext() {
  if (!current.Exists()) return LandOn(0);
  const int next = IndexOf(current) + 1;
  // With 3 columns and 6 items, a step from index 2 goes to 3 if wrapping, but fails otherwise
  // because 3 starts a line. From 5, wrapping returns to 0.
  if (layout.wrap) return LandOn(next < Count() ? next : 0);
  return !StartsLine(next) && next < Count() && LandOn(next);
}

bool SelectionGroup::MovePrevious() {
  if (!current.Exists()) return LandOn(0);
  const int index = IndexOf(current);
  if (layout.wrap) return LandOn(index > 0 ? index - 1 : Count() - 1);
  return index > 0 && !StartsLine(index) && LandOn(index - 1);
}

bool SelectionGroup::MoveNextRow() {
  if (layout.columns == 0) return false;
  if (!current.Exists()) return LandOn(0);
  const int index = IndexOf(current);
  if (index + layout.columns < Count()) return LandOn(index + layout.columns);
  // With 3 columns and 8 items, index 5 has nothing straight below, as 8 is past the end, so it
  // snaps to 7. From 7 there is no further line, and the move fails.
  const int last = LastIndexInNextRow(index);
  return layout.snapToShortLine && last >= 0 && LandOn(last);
}

bool SelectionGroup::MovePreviousRow() {
  if (layout.columns == 0) return false;
  if (!current.Exists()) return LandOn(0);
  const int above = IndexOf(current) - layout.columns;
  return above >= 0 && LandOn(above);
}

void SelectionGroup::DeselectAll() {
  for (const auto& item : items) {
    if (item) item->SetSelected(false);
  }
  current = nullptr;
}

void SelectionGroup::ClearSelection() {
  DeselectAll();
  onSelectionChanged(this, false);
}

void SelectionGroup::ForgetSelection() {
  currentIndex = 0;
  current = nullptr;
}

void SelectionGroup::ResetToFirst() {
  currentIndex = 0;
  current = items.IsEmpty() ? nullptr : items.First();
}

int SelectionGroup::FirstIndexOfAny(const Items& candidates) const {
  for (const auto& candidate : candidates) {
    if (const int index = IndexOf(candidate); index >= 0) return index;
  }
  return -1;
}

int SelectionGroup::IndexInLastRow(int column) const {
  const int columns = GridColumns();
  if (items.IsEmpty()) return -1;
  // With 8 items in 3 columns the last row starts at 6, so column 1 gives 7, and column 2 is
  // clamped to 7 as well.
  return ClampIndex((Count() - 1) / columns * columns + column);
}

int SelectionGroup::LastIndexInNextRow(int index) const {
  const int columns = GridColumns();
  const int nextRowStart = (index / columns + 1) * columns;
  return nextRowStart < Count() ? ClampIndex(nextRowStart + columns - 1) : -1;
}

bool SelectionGroup::LandOn(int index) {
  const auto item = items[index];
  // The old highlight goes first, so that landing on the current item again leaves it highlighted.
  DeselectCurrent();
  current = item;
  currentIndex = index;
  item->SetSelected(true);
  return true;
}

// An item that has been destroyed has no highlight left to take.
void SelectionGroup::DeselectCurrent() {
  if (current) current->SetSelected(false);
}

int SelectionGroup::GridColumns() const {
  if (layout.columns <= 0) throw Error("The selection group is not a grid");
  return layout.columns;
}

}  // namespace pebblor
