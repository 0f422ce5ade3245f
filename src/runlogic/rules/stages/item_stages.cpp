/*
 * Stages that act on items in three ways: they change those that land, fill a row, or drop some at
 * the start. The row fillers wait for the encounter's `definitionEffectsApplied` event, which
 * calls their `FillBoard`; `FillRow` then queues the items and starts the queue. Stages that
 * change the look of items or the zone of cells put it back in `Dispose`, since the board goes on
 * without them.
 */
#include "runlogic/rules/stages/item_stages.h"

#include "engine/scene/prefab.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/cell/cell_item_view.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/rules/rule_prefabs.h"
#include "runlogic/rules/rule_utils.h"

namespace pebblor {
namespace {

void SetFirstRowZone(int zone) {
  for (const Ref<Cell> cell : EncounterBoard()->GetFirstRowCells()) cell->SetZone(zone);
}

}  // namespace

void DimmedItemsStage::Begin() {
  ReactingStage::Begin();
  DimAllItems(true);
}

void DimmedItemsStage::Dispose() {
  DimAllItems(false);
  ReactingStage::Dispose();
}

bool DimmedItemsStage::AcceptsPost(Ref<GameAction> action) {
  // Lets through just the effects that have placed an item, so `PostReact` can use `placedItem`
  // without a test.
  const Ref<EffectAction> effect = Heard<EffectAction>(action);
  return effect && effect->HasPlacedItem();
}

FloatCoroutine DimmedItemsStage::PostReact(Ref<GameAction> action) {
  // `Begin` dims the items that are there at the time; this catches those that land later. As in
  // `DimAllItems`, true means dimmed.
  action.As<EffectAction>()->placedItem->view->SetLabelState(true);
  co_return;
}

void RowFillingStage::Register() {
  if (EncounterController::HasInstance()) {
    // The member is virtual, so the event runs the `FillBoard` of the concrete stage.
    EncounterController::Instance()->definitionEffectsApplied.Add({this, &Stage::FillBoard});
  }
  ReactingStage::Register();
}

void RowFillingStage::Unregister() {
  if (EncounterController::HasInstance()) {
    EncounterController::Instance()->definitionEffectsApplied.Remove({this, &Stage::FillBoard});
  }
  ReactingStage::Unregister();
}

void RowFillingStage::FillRow(const List<Ref<Cell>>& row, StatusKind kind, const PlacementOptions& options) {
  // The count is for each cell: with the default of 4, a row of five cells asks for 20 items. The
  // queue is started once, after the whole row is in it.
  for (const Ref<Cell> cell : row) QueueEffects(cell, kind, itemCount, nullptr, options);
  RunQueue();
}

void FirstRowSpentItemsStage::FillBoard() {
  FillRow(EncounterBoard()->GetFirstRowCells(), StatusKind::Ash, {.spent = true});
}

void SparkRowStage::FillBoard() {
  // Lets the turn starts refill from now on. Until the board has been filled once, `OnTurnStarted`
  // does nothing.
  filled = true;
  RefillBoard();
}

// Kept apart from `FillBoard`, so that the refill of each turn does not repeat what a derived
// stage adds to the first fill, such as the marker of `FirstRowZoneStage`.
void SparkRowStage::RefillBoard() {
  FillRow(EncounterBoard()->GetSecondRowCells(), StatusKind::Spark, {.persistent = true, .notifyOnAdd = false});
}

void SparkRowStage::OnTurnStarted(int) {
  if (filled) RefillBoard();
}

void SparkRowStage::SpawnMarker() {
  Instantiate(AssetLibrary::Instance()->GetPrefabC(rule_prefabs::kSparkShower), EncounterBoard()->effectOrigin);
}

void SecondRowItemsStage::Begin() {
  SparkRowStage::Begin();
  SpawnMarker();
}

void FirstRowZoneStage::Begin() {
  SparkRowStage::Begin();
  SetFirstRowZone(Cell::kBarredZone);
}

void FirstRowZoneStage::Dispose() {
  // The board outlives the stage: left barred, its first row would stay shut to moves in the fights that follow.
  SetFirstRowZone(0);
  SparkRowStage::Dispose();
}

void FirstRowZoneStage::FillBoard() {
  // Shown here, with the first fill, while `SecondRowItemsStage` shows it as soon as it begins.
  SpawnMarker();
  SparkRowStage::FillBoard();
}

void RandomCellItemsStage::Begin() {
  ReactingStage::Begin();
  // The cells are all different: with the defaults, two cells get 3 Sparks each, 6 in all.
  for (const Ref<Cell> cell : GameUtils::PickDistinct(EncounterBoard()->cells, cellCount)) {
    QueueEffects(cell, StatusKind::Spark, itemCount, nullptr, {.locksItem = true});
  }
  RunQueue();
}

void FirstItemTimerStage::Begin() {
  ReactingStage::Begin();
  // A cell stays in this list until its first item has been made timed.
  pendingCells = EncounterBoard()->cells;
}

void FirstItemTimerStage::Dispose() {
  EncounterController::Instance()->ClearCellOverlays();
  pendingCells.Clear();
  ReactingStage::Dispose();
}

bool FirstItemTimerStage::AcceptsPost(Ref<GameAction> action) {
  const Ref<EffectAction> effect = Heard<EffectAction>(action);
  // An item that is timed already does not use up its cell's turn; the next untimed one there
  // still counts.
  return effect && effect->HasPlacedItem() && !effect->placedItem->timed && pendingCells.Contains(effect->targetCell);
}

FloatCoroutine FirstItemTimerStage::PostReact(Ref<GameAction> action) {
  const Ref<EffectAction> effect = action.As<EffectAction>();
  const ItemChange change{.trigger = true, .makeTimed = true, .value = kRounds};
  EncounterBoard()->QueueCellItemChange(effect->placedItem, change, effect);
  // Taken off here, without waiting for the queued change, so a second item on this cell is
  // already refused.
  pendingCells.Remove(effect->targetCell);
  co_return;
}

}  // namespace pebblor
