#pragma once

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "runlogic/framework/nav_direction.h"
#include "runlogic/ui/framework/selectable_item.h"

namespace pebblor {

class SelectionGroup;

/// A move in this direction could not be made within the group, so the owner may pass the focus to another.
using NavigateOutHandler = Callback<void(Ref<SelectionGroup>, NavDirection)>;
/// True when the highlight has landed on an item; false when a move failed or the selection was cleared.
using SelectionChangedHandler = Callback<void(Ref<SelectionGroup>, bool)>;

/// How a group's items are laid out.
struct SelectionLayout {
  /// Whether a line is a row rather than a column.
  bool horizontal = true;
  /// Kept for the owner; the group does not look at it.
  bool secondFlag = true;
  /// Whether a move along a line goes on into the next, and from one end of the list to the other.
  bool wrap = true;
  /// Items in a line; 0 puts them all in one.
  int columns = 0;
  /// Whether a move into a shorter last line lands on its last item rather than failing.
  bool snapToShortLine = true;
};

/// Moves the keyboard's or gamepad's focus through a line or grid of items. It remembers the focused index when the
/// highlight is taken away, so that `Focus` can bring it back.
class SelectionGroup final : public Object {
 public:
  using Items = List<Ref<ISelectableItem>>;

  void Configure(SelectionLayout newLayout) { layout = newLayout; }
  void SetColumns(int columns) { layout.columns = columns; }
  /// A disabled group ignores `Navigate`, `Submit` and `Focus`.
  void SetEnabled(bool enable) { enabled = enable; }
  /// An empty handler leaves the old one in place.
  void SetHandlers(NavigateOutHandler navigateOut, SelectionChangedHandler selectionChanged);
  void ReplaceHandlers(NavigateOutHandler navigateOut, SelectionChangedHandler selectionChanged);

  Items& GetItems() { return items; }
  int Count() const { return items.Count(); }
  Ref<ISelectableItem> GetCurrent() const { return current; }
  int GetCurrentIndex() const { return currentIndex; }

  void Add(Ref<ISelectableItem> item) { items.Add(item); }
  /// These two take the highlight from a current item that leaves the list, but it stays the current one.
  void SetItems(Items newItems);
  void Clear() { SetItems({}); }
  /// Forgets the items and the current one, without telling them.
  void ClearItems();

  void Navigate(NavDirection direction);
  bool Select(int index);
  bool SelectLast();
  /// Makes the item current without highlighting it or telling the owner.
  bool SetCurrent(Ref<ISelectableItem> item);
  /// Highlights the remembered item again.
  void Focus();
  void Submit(bool pressed);

  /// A move that fails changes nothing. Unlike `Navigate`, these do not tell the owner.
  bool MoveNext();
  bool MovePrevious();
  bool MoveNextRow();
  bool MovePreviousRow();

  /// Takes the highlight from every item, and keeps the index.
  void DeselectAll();
  /// The same, and tells the owner.
  void ClearSelection();
  /// These two go back to index 0 without telling the items.
  void ForgetSelection();
  void ResetToFirst();

  int IndexOf(Ref<ISelectableItem> item) const { return items.IndexOf(item); }
  /// The index of the first of `candidates` that the group holds, or -1.
  int FirstIndexOfAny(const Items& candidates) const;
  int ClampIndex(int index) const { return index < Count() ? index : Count() - 1; }
  /// These three are for grids only; the last two give -1 where there is no such item.
  int ColumnOfCurrent() const { return currentIndex % GridColumns(); }
  int IndexInLastRow(int column) const;
  int LastIndexInNextRow(int index) const;

 private:
  bool Move(NavDirection direction);
  bool LandOn(int index);
  void DeselectCurrent();
  bool StartsLine(int index) const { return layout.columns > 0 && index % layout.columns == 0; }
  int GridColumns() const;

  SelectionLayout layout;
  Items items;
  Ref<ISelectableItem> current;
  int currentIndex = 0;
  bool enabled = true;
  NavigateOutHandler onNavigateOut;
  SelectionChangedHandler onSelectionChanged;
};

}  // namespace pebblor
