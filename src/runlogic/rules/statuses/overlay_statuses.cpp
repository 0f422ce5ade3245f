/*
 * Places overlays on board cells for as long as a status needs them, and moves them when a turn or
 * round changes. One status keeps a whole field of them; the others keep a single overlay and
 * share Relocate, which clears the old cell, draws a free one and sets a new overlay there. The
 * row in cellEffect has to be found before anything can be placed, so it is looked up when the
 * status is added or given its parameters.
 */
#include "runlogic/rules/statuses/overlay_statuses.h"

#include <algorithm>

#include "runlogic/actions/effect_param.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/data/encounters/cell_effect_table.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/rules/overlays/cell_overlay_factory.h"
#include "runlogic/rules/overlays/landing_overlays.h"
#include "runlogic/rules/overlays/overlay_keys.h"
#include "runlogic/rules/overlays/passive_overlays.h"
#include "runlogic/rules/rule_utils.h"
#include "runlogic/run/inventories/dice_inventory.h"

namespace pebblor {
namespace {

List<Ref<Cell>> AllCells() {
  const Ref<Board> board = EncounterBoard();
  // Without a board the list is empty, so callers have no cell to draw and place nothing.
  return board ? board->cells : List<Ref<Cell>>();
}

List<Ref<Cell>> FreeCells() {
  return AllCells().Where([](Ref<Cell> cell) { return !cell->overlay; });
}

}  // namespace

void CellOverlayFieldStatus::OnAdded() {
  StatusEffect::OnAdded();
  cellEffect = CellEffectTable::Get(OverlayKey::kBullseye);
}

void CellOverlayFieldStatus::ApplyParameters(const std::string& parameters) {
  // The sign picks the direction: 2 adds two overlays, -1 takes one away, and 0 changes nothing.
  const int change = GameUtils::GetTaggedValue<int>(parameters, EffectParam::kAmount);
  if (change > 0) AddOverlays(change);
  if (change < 0) RemoveOverlays(-change);
}

void CellOverlayFieldStatus::AddOverlays(int added) {
  count += added;
  Cover(AllCells(), added);
}

void CellOverlayFieldStatus::RemoveOverlays(int taken) {
  // Lowered as well as the cells, or the next Refresh would put the overlays back. Taking 3 from a
  // count of 1 gives 0, not -2.
  count = std::max(count - taken, 0);
  for (const Ref<Cell> cell : GameUtils::PickDistinct(cells, taken)) {
    cell->ClearOverlay();
    cells.Remove(cell);
  }
}

void CellOverlayFieldStatus::Refresh() {
  // The old overlays go before FreeCells is asked, so their cells are candidates again and may be
  // drawn anew. The count is kept apart from the cells, so a turn with too little room does not
  // lower it.
  for (const Ref<Cell> cell : cells) cell->ClearOverlay();
  cells.Clear();
  Cover(FreeCells(), count);
}

void CellOverlayFieldStatus::Cover(const List<Ref<Cell>>& candidates, int wanted) {
  if (!cellEffect) return;
  for (const Ref<Cell> cell : GameUtils::PickDistinct(candidates, wanted)) {
    cells.Add(cell);
    // Created inside the loop, so each cell gets an overlay of its own.
    cell->SetOverlay(CellOverlayFactory::Create(cellEffect));
  }
}

void WanderingOverlayStatus::OnRemoved() {
  StatusEffect::OnRemoved();
  if (cell) cell->ClearOverlay();
}

void WanderingOverlayStatus::Relocate() {
  // Cleared before the free cells are gathered, so the overlay may land on the same cell again.
  if (cell) cell->ClearOverlay();
  const List<Ref<Cell>> candidates = FreeCells();
  if (candidates.IsEmpty() || !cellEffect) return;
  cell = PickOne(candidates);
  const Ref<CellOverlay> overlay = CellOverlayFactory::Create(cellEffect);
  // Has to come before SetOverlay, so that the overlay knows its die when it reaches the cell.
  Prepare(overlay);
  cell->SetOverlay(overlay);
}

void DieOverlayStatus::OnAdded() {
  StatusEffect::OnAdded();
  cellEffect = CellEffectTable::Get(OverlayKey::kNameplate);
}

void DieOverlayStatus::OnSettled() {
  // Drawn once, and before Relocate, which hands it to the overlay through Prepare. Later turns
  // only relocate, so the die stays the same.
  die = DiceInventory::Instance()->PickRandomDie();
  Relocate();
}

void DieOverlayStatus::Prepare(Ref<CellOverlay> overlay) {
  if (const auto nameplate = overlay.As<CellOverlayKind11>()) nameplate->SetDie(die);
}

void ConfiguredOverlayStatus::ApplyParameters(const std::string& parameters) {
  kind = ReadKind(GameUtils::GetTaggedValue<std::string>(parameters, EffectParam::kApplyKind));
  count = GameUtils::GetTaggedValue<int>(parameters, EffectParam::kAmount);
  cellEffect = CellEffectTable::Get(GameUtils::GetTaggedValue<std::string>(parameters, EffectParam::kOverlayKey));
  // Changes a well that is already on the board in place. Before the first move there is no cell,
  // and the values wait for MoveWell.
  Configure();
}

void ConfiguredOverlayStatus::MoveWell() {
  Relocate();
  // Relocate sets a fresh overlay that knows neither kind nor count, so they are handed over again
  // after every move.
  Configure();
}

void ConfiguredOverlayStatus::Configure() {
  // A well given a row that the table lacks is left as it stands, since without its row the cell's marker has nothing
  // to show.
  if (!cell || !cellEffect) return;
  const auto well = cell->overlay.As<CellOverlayKind12>();
  if (!well) return;
  well->SetEffect(kind, count);
  well->definition = cellEffect;
  // Comes last, so that the well is attached anew with its effect and row already in place.
  well->Reattach();
}

}  // namespace pebblor
