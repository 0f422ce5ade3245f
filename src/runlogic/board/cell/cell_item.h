#pragma once

#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/rules/status_kind.h"

namespace pebblor {

class Cell;
class CellItem;
class CellItemView;
class Transform;

/// Told of the item under the pointer; the item is none when the pointer has left.
using CellItemSelectedCallback = Callback<void(Ref<CellItem>, bool on)>;

/// The kind itself, or a random common one for `None`.
StatusKind KindOrRandom(StatusKind kind);

/// A token lying on a cell. A plain item vanishes when the next turn starts; a persistent one stays, and a timed one
/// counts down as the rounds change. A locked, reserved or spent item takes no further changes.
class CellItem : public Object {
 public:
  /// The rounds that a timed item lasts when no number is given, and that a reserved item always lasts.
  static constexpr int kDefaultRounds = 3;

  /// A placeholder: no kind, no view, no cell.
  CellItem() = default;
  CellItem(Ref<Cell> cell, StatusKind kind, Ref<CellItemView> view, int serial);

  bool IsKind(StatusKind other) const { return kind == other; }
  bool IsBlocked() const { return locked || reserved || spent; }

  /// `None` draws a common kind.
  void ChangeKind(StatusKind newKind);
  /// Changes the kind, and makes the item persistent, or else timed for `value` rounds, or else shows it plain.
  void Change(StatusKind newKind, bool makePersistent, bool makeTimed, int value);
  /// Makes the item persistent, or else timed (0 turns means the default), or else converts it to reserved Tar, or
  /// else shows it plain.
  void Trigger(bool makePersistent, bool makeTimed, int turns, bool convert);
  /// Starts a countdown and leaves `persistent` as it is.
  void SetTimer(int value);
  void MakePersistent();
  void Lock();
  /// Holds the item for a few rounds, during which it seals whatever is thrown onto its cell.
  void Reserve();
  void MarkSpent();
  void MarkDetached() { detached = true; }
  /// Counts a timed item down; true when it has just run out.
  bool TickTimer();

  /// Expires the item: its view is destroyed.
  void DestroyView();
  void MoveViewTo(Ref<Transform> anchor);
  void SetSelectionCallback(CellItemSelectedCallback callback);
  void RaiseSelected(bool on);

  StatusKind kind = StatusKind::None;
  Ref<CellItemView> view;  ///< None once the item has expired.
  Ref<Cell> cell;          ///< The cell it was created on; moves do not update it.
  int serial = 0;
  int counter = 0;  ///< The rounds that a timed item has left.
  bool timed = false;
  bool persistent = false;
  bool skipOnce = false;  ///< Outlasts the next turn start, once.
  bool locked = false;
  bool reserved = false;
  bool spent = false;
  bool detached = false;  ///< It was created but the cell did not keep it.

 private:
  void Recolour(StatusKind newKind);

  CellItemSelectedCallback onSelected;
};

}  // namespace pebblor
