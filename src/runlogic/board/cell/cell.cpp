/*
 * Runs one place of the board: its links to other cells, the die on it, its overlay, its particles
 * and the player's input. Neighbours and callbacks are handed in from outside, and the cell
 * reports clicks, selection and highlights through those callbacks. A press is either accepted,
 * refused with a report, or dropped without one. The occupant and the overlay may each be none, so
 * the methods here test for that before they use them.
 */
#include "runlogic/board/cell/cell.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/graphics/material.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell_marker.h"
#include "runlogic/board/die/die.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/framework/coroutines/run_and_wait.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/rules/overlays/cell_overlay.h"
#include "runlogic/run/run_manager.h"

namespace pebblor {
namespace {

void SwitchParticles(Ref<ParticleSystem> system, bool on) {
  // Asking for the present state does nothing, so a running effect is not restarted by a second
  // call.
  if (on == system->IsPlaying()) return;
  if (on) {
    system->Play();
  } else {
    system->Stop(true, ParticleStop::StopEmittingAndClear);
  }
}

template <class Handler>
void ReplaceIfGiven(Handler& stored, const Handler& given) {
  if (given) stored = given;
}

}  // namespace

// Also switches input on: a cell starts out unclickable, and this undoes `DisableInput`.
void Cell::SetIndex(int newIndex) {
  index = newIndex;
  for (const Ref<ParticleSystem>& system : {pointerParticles, markParticles, altMarkParticles}) system->Stop();
  clickable = true;
  marker->Clear();
}

void Cell::SetCallbacks(const CellCallbacks& callbacks) {
  ReplaceIfGiven(onItemsChanged, callbacks.itemsChanged);
  ReplaceIfGiven(onItemAdded, callbacks.itemAdded);
  ReplaceIfGiven(onClicked, callbacks.clicked);
  ReplaceIfGiven(onSignal, callbacks.signal);
  ReplaceIfGiven(onOverlayHighlight, callbacks.overlayHighlight);
  ReplaceIfGiven(onItemSelected, callbacks.itemSelected);
  ReplaceIfGiven(onSelected, callbacks.selected);
  ReplaceIfGiven(onRefused, callbacks.refused);
}

void Cell::SetSideNeighbours(Ref<Cell> left, Ref<Cell> right) {
  leftCell = left;
  rightCell = right;
}

void Cell::SetRowNeighbours(Ref<Cell> previousRow, Ref<Cell> nextRow) {
  previousRowCell = previousRow;
  nextRowCell = nextRow;
}

void Cell::SetRingNeighbours(Ref<Cell> next, Ref<Cell> previous) {
  ringNext = next;
  ringPrevious = previous;
}

void Cell::SetLinkedCells(const List<Ref<Cell>>& neighbours) {
  linkedCells = neighbours;
  linkedCells.Add(this);
}

// With four cells to a row, index 6 gives 6 % 4 = 2 and 6 / 4 = 1, so "Cell(2, 1)".
std::string Cell::GetLabel() const {
  constexpr int kColumns = 4;
  return fmt::format("Cell({}, {})", index % kColumns, index / kColumns);
}

Side Cell::GetSideOf(Ref<Cell> other) const {
  for (Side side : {Side::Left, Side::Right, Side::Up, Side::Down}) {
    // A neighbour may be none, so without the first test a missing `other` would match the first
    // side that has no cell.
    if (other && GetNeighbour(side) == other) return side;
  }
  return Side::None;
}

Ref<Cell> Cell::GetNeighbour(std::optional<Side> side) const {
  switch (side.value_or(Side::None)) {
    case Side::Right: return rightCell;
    case Side::Down: return nextRowCell;
    case Side::Left: return leftCell;
    case Side::Up: return previousRowCell;
    case Side::None: break;
  }
  return nullptr;
}

bool Cell::AllGroupCellsOccupied() const {
  return groupCells.All([](Ref<Cell> cell) { return !cell->IsEmpty(); });
}

bool Cell::NoGroupCellHasActiveDie() const {
  return groupCells.All([](Ref<Cell> cell) { return cell->IsEmpty() || !cell->occupant->IsActiveKind(); });
}

bool Cell::IsEmpty() const { return !occupant; }

Ref<Die> Cell::OccupantDie() const { return occupant ? occupant->die : nullptr; }

// An empty cell answers true here and in the two queries below, so true does not show that a die
// is present.
bool Cell::CanShiftOccupant() const { return IsEmpty() || occupant->die->CanShift(); }

bool Cell::AskOccupant() const { return IsEmpty() || occupant->die->OccupantQuery(); }

bool Cell::AskOccupantWith(Ref<Object> value) const { return IsEmpty() || occupant->die->OccupantQueryWith(value); }

void Cell::ReleaseOccupant(ReleaseMode mode) {
  if (IsEmpty()) return;
  occupant->SetVisible(false);
  if (mode == ReleaseMode::UntilNextTurn) occupant->stateFlags.SetHidden(true);
  if (mode == ReleaseMode::UntilCleared) occupant->stateFlags.SetKeptHidden(true);
  board->lineup->usedDice.Remove(occupant);
  occupant->die->PlaceOnCell(nullptr);
  occupant->ClearCell();
  // The steps above still need the occupant, so the cell lets go of it last.
  occupant = nullptr;
}

FloatCoroutine Cell::ReleaseOccupantRoutine(Ref<GameAction> action) {
  if (IsEmpty()) {
    co_yield CoroutineScheduler::kWaitForOneFrame;
    co_return;
  }
  const CoroutineHandle leaving = CoroutineScheduler::RunCoroutine(occupant->LeaveCellRoutine(action));
  // The cell counts as empty before the wait begins, while the old die is still on its way; the
  // handle is enough to wait on.
  occupant = nullptr;
  co_yield CoroutineScheduler::WaitUntilDone(leaving);
}

// Setting the overlay that is already here skips the removal, and only attaches and shows it
// again. The new one must not be none; `ClearOverlay` takes an overlay away.
void Cell::SetOverlay(Ref<CellOverlay> newOverlay) {
  // A covered overlay would go on acting unseen; the new one takes its place.
  if (overlay && overlay != newOverlay) overlay->Remove();
  overlay = newOverlay;
  newOverlay->Attach(this);
  marker->ShowOverlay(newOverlay->definition);
  marker->SetBadge(newOverlay->GetBadge());
}

void Cell::ClearOverlay() {
  if (!overlay) return;
  overlay->Remove();
  overlay = nullptr;
  marker->ClearSprite();
}

void Cell::PulseMarker() { marker->Pulse(); }

void Cell::RaiseOverlayHighlightOn() {
  if (overlay) onOverlayHighlight(this, true);
}

void Cell::RaiseOverlayHighlightOff() {
  if (overlay) onOverlayHighlight(this, false);
}

void Cell::SetPointerParticles(bool on) { SwitchParticles(pointerParticles, on); }

void Cell::SetMarkParticles(bool on) { SwitchParticles(markParticles, on); }

void Cell::SetAltMarkParticles(bool on) { SwitchParticles(altMarkParticles, on); }

void Cell::SetAnimatorFlag(bool emerge) {
  // The direction is set before the flag that opens the ground, so it is settled by the time the
  // ground opens.
  animatorHost->SetBool(kEmergeParameter, emerge);
  animatorHost->SetBool(kBurrowParameter, true);
}

void Cell::ClearAnimatorFlag() { animatorHost->SetBool(kBurrowParameter, false); }

void Cell::SetSelected(bool on) {
  selectionMarker->SetActive(on);
  onSelected(this, on);
  if (overlay) onOverlayHighlight(this, on);
}

// Differs from `IsHeldBack` in the last condition alone, so at most one of the two is true. A cell
// with its input off, or outside a running encounter, gets neither, and the press is dropped
// without a refusal.
bool Cell::TakesInput() const {
  return RunManager::Instance()->encounterState == EncounterState::Running && clickable &&
         GameManager::Instance()->CanInteract();
}

bool Cell::IsHeldBack() const {
  return RunManager::Instance()->encounterState == EncounterState::Running && clickable &&
         !GameManager::Instance()->CanInteract();
}

void Cell::Click() {
  // A press that is let through but is not on the tutorial's target ends here, with no refusal.
  if (GameManager::Instance()->IsTutorialTarget(CachedGameObject())) onClicked(this);
}

void Cell::Submit(bool pressed) {
  if (!pressed) return;
  if (TakesInput()) {
    Click();
  } else if (IsHeldBack()) {
    onRefused(this);
  }
}

void Cell::OnPointerDown(PointerEvent& event) {
  // The right button cancels: it must not lift the die that stands here as it puts the held one down.
  if (!event.IsLeft() || event.used) return;
  if (TakesInput()) {
    Click();
  } else if (IsHeldBack()) {
    // The board answers it: it keeps a throw for when it is free, and tells the player of anything else it cannot do.
    onRefused(this);
  }
}

void Cell::SetWaiting(bool on) {
  // How much of its light a tile keeps while it waits: dark enough that the grey arc of an aim stands out on it.
  constexpr float kWaitingBrightness = 0.35f;
  if (!tile) return;
  const Ref<Material> material = tile->GetMaterial();
  // Taken once and kept, because the material itself gets darkened: a second darkening of a
  // channel at 0.8 gives 0.28 again, not 0.098.
  if (!tileColour) tileColour = material->MainColor();
  const Color shade = *tileColour * kWaitingBrightness;
  // Only the three colour channels are darkened; the alpha stays the tile's own.
  material->SetMainColor(on ? Color{shade.r, shade.g, shade.b, tileColour->a} : *tileColour);
}

void Cell::RaiseItemSelected(Ref<CellItem> item, bool on) { onItemSelected(item, on); }

void Cell::RaiseSignal(Ref<Object> value) { onSignal(value); }

}  // namespace pebblor
