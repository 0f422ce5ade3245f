/*
 * Changes the kind and the lifetime of a token on a cell and keeps its view in step. The flags
 * decide how long the token lasts: `persistent` carries it over a new turn, and `timed` lets
 * `TickTimer` count it down. Locking, reserving or spending it closes it to later changes of kind
 * or timer, so those come last. Changes of kind are reported to the cell.
 */
#include "runlogic/board/cell/cell_item.h"

#include "engine/scene/transform.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/cell/cell_item_view.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/game_utils.h"

namespace pebblor {
namespace {

/// A timer that starts in the middle of a throw would lose a round at once, when that throw ends the round.
int WithRunningRound(int rounds) { return EncounterController::Instance()->IsBusy() ? rounds + 1 : rounds; }

}  // namespace

StatusKind KindOrRandom(StatusKind kind) {
  // The roll is cast straight to a kind, so the common kinds must keep the enum values that the
  // roll can give.
  return kind == StatusKind::None ? static_cast<StatusKind>(GameUtils::RollOneToThree()) : kind;
}

CellItem::CellItem(Ref<Cell> cell, StatusKind kind, Ref<CellItemView> view, int serial)
    : kind(kind), view(view), cell(cell), serial(serial) {
  view->ResetTransform();
  view->PlayAppear();
}

// Neither tests for a blocked item nor reports to the cell; the callers do both. A random kind is
// drawn once and stored, so the view shows the one that counts.
void CellItem::Recolour(StatusKind newKind) {
  kind = KindOrRandom(newKind);
  view->ShowKind(kind);
}

void CellItem::ChangeKind(StatusKind newKind) {
  if (IsBlocked()) return;
  Recolour(newKind);
  cell->RaiseItemsChanged();
}

void CellItem::Change(StatusKind newKind, bool makePersistent, bool makeTimed, int value) {
  if (IsBlocked()) return;
  Recolour(newKind);
  if (makePersistent) {
    MakePersistent();
  } else if (makeTimed) {
    counter = value;
    timed = true;
    persistent = false;
    view->SetVisual(ItemViewState::Timed);
  } else {
    view->SetVisual(ItemViewState::Plain);
  }
  cell->RaiseItemsChanged();
}

void CellItem::Trigger(bool makePersistent, bool makeTimed, int turns, bool convert) {
  if (IsBlocked() || !view) return;
  if (makePersistent) {
    MakePersistent();
  } else if (makeTimed) {
    persistent = false;
    // With 0 turns in the middle of a throw this gives 3 + 1 = 4 rounds; with 2 turns and no throw
    // running, 2.
    SetTimer(WithRunningRound(turns == 0 ? kDefaultRounds : turns));
  } else if (convert) {
    Recolour(StatusKind::Tar);
    Reserve();
    cell->RaiseItemsChanged();
  } else {
    view->SetVisual(ItemViewState::Plain);
  }
}

void CellItem::SetTimer(int value) {
  if (IsBlocked()) return;
  timed = true;
  counter = value;
  view->SetVisual(ItemViewState::Timed);
  view->SetCounter(counter);
}

void CellItem::MakePersistent() {
  if (IsBlocked()) return;
  timed = false;
  persistent = true;
  counter = 0;
  view->SetVisual(ItemViewState::Persistent);
}

void CellItem::Lock() {
  locked = true;
  persistent = true;
  view->SetVisual(ItemViewState::Held);
}

void CellItem::Reserve() {
  reserved = true;
  // Persistent carries it over the turn change, and timed still lets it run out.
  persistent = true;
  timed = true;
  counter = WithRunningRound(kDefaultRounds);
  view->SetVisual(ItemViewState::Held);
  view->SetCounter(counter);
  view->RefreshVisual();
}

void CellItem::MarkSpent() {
  spent = true;
  persistent = true;
  view->SetVisual(ItemViewState::Spent);
}

bool CellItem::TickTimer() {
  if (!timed) return false;
  --counter;
  view->SetCounter(counter);
  // True on one call only: from 3 the counter goes 2, 1, 0, and further calls take it below zero.
  return counter == 0;
}

void CellItem::DestroyView() {
  if (view) view->DestroySelf();
  // `Trigger`, `MoveViewTo` and a second call here allow for the missing view.
  view = nullptr;
}

void CellItem::MoveViewTo(Ref<Transform> anchor) {
  if (!view || !anchor) return;
  view->SetAnchor(anchor);
  view->MoveToAnchor();
}

void CellItem::SetSelectionCallback(CellItemSelectedCallback callback) {
  onSelected = callback;
  view->SetSelectionCallback({Weakly(this), &CellItem::RaiseSelected});
}

void CellItem::RaiseSelected(bool on) { onSelected(on ? Ref<CellItem>(this) : nullptr, on); }

}  // namespace pebblor
