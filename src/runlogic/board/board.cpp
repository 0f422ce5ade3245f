/*
 * Connects the board to input, the action queue, the encounter and the inventory, and passes on
 * what its cells report. `Init` numbers the cells, points their callbacks at the board's handlers,
 * builds the selection groups and subscribes; the handlers then forward to listeners that can be
 * replaced without touching the cells. Turn and round events age the items, while the start and
 * end of an encounter clear the cells and restart the item numbers. `OnDestroy` takes back the
 * registrations made in `Init`.
 */
#include "runlogic/board/board.h"

#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board_layers.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/config/board_configs.h"
#include "runlogic/data/config/config_asset_registry.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/rules/objects/board_footprint_tile.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"

namespace pebblor {

Ref<Cell> Board::CellAtScreenPoint(Vec2 point) {
  // Farther than the board lies from the camera, and nearer than anything behind it.
  constexpr float kRayLength = 5;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return nullptr;
  const auto hit = Physics::Raycast(camera->ScreenPointToRay(point), kRayLength, board_layers::kCellsMask);
  // The mask limits which layers the ray can hit; the tag then turns away a hit on an object there
  // that is not marked as a cell.
  if (!hit || hit->collider->GetGameObject()->tag != board_layers::kCellTag) return nullptr;
  return hit->collider->GetComponent<Cell>();
}

void Board::Init(Callback<void()> onBoardChanged, Callback<void(StatusKind, bool)> onItemCounted) {
  InputManager::Instance()->AddListener(this);
  ActionQueue::Instance()->RegisterReactor(this);

  // A cell's index is its place in the list, so the list must hold the upper row first and then
  // the lower one, each in order.
  for (int i = 0; i < cells.Count(); ++i) {
    cells[i]->SetIndex(i);
    cells[i]->SetCallbacks({.itemsChanged = {this, &Board::OnCellItemsChanged},
                            .itemAdded = {this, &Board::OnCellItemAdded},
                            .clicked = {this, &Board::OnCellClicked},
                            .signal = {this, &Board::OnCellSignal},
                            .overlayHighlight = {this, &Board::OnCellOverlayHighlight},
                            .itemSelected = {this, &Board::OnCellItemSelected},
                            .selected = {this, &Board::OnCellHighlight},
                            .refused = {this, &Board::OnCellRefused}});
    cells[i]->board = this;
  }
  for (const Ref<BoardFootprintTile> tile : footprintTiles) tile->onClicked = {this, &Board::OnFootprintTileClicked};
  ShowFreeFootprints(false);
  // `SetPointerCallbacks` writes to both selection groups, so it may only be called once this has
  // run.
  CreateSelections();
  LinkCells();
  // An empty callback leaves the earlier listener in place, so a repeated `Init` need not pass
  // them again.
  if (onBoardChanged) boardChanged = onBoardChanged;
  if (onItemCounted) statListener = onItemCounted;
  Subscribe();

  thirdSlotDecoration->SetActive(GameManager::Instance()->slotCount == GameManager::kExtendedSlotCount);
  if (prompt) {
    prompt->SetAction(InputActionId::Alternate);
    prompt->SetIconEnabled(false);
  }
}

void Board::CreateSelections() {
  cellSelection = New<SelectionGroup>();
  // With a width of 4, the eight cells are navigated as two rows of four.
  cellSelection->Configure({.secondFlag = false, .wrap = false, .columns = width});
  cellSelection->SetItems(cells.Map([](Ref<Cell> cell) -> Ref<ISelectableItem> { return cell; }));
  objectSelection = New<SelectionGroup>();
  objectSelection->Configure({.horizontal = false});
}

void Board::Subscribe() {
  // A singleton that does not exist yet is skipped and not tried again later, so it must be there
  // before `Init` for its events to arrive.
  if (EncounterController::HasInstance()) {
    const Ref<EncounterController> encounter = EncounterController::Instance();
    encounter->turnStarted.Add({this, &Board::OnTurnStarted});
    encounter->encounterFinished.Add({this, &Board::OnEncounterFinished});
    encounter->encounterStarting.Add({this, &Board::OnEncounterStarting});
    encounter->roundChanged.Add({this, &Board::OnRoundChanged});
  }
  if (ConsumableInventory::HasInstance()) {
    ConsumableInventory::Instance()->added.Add({this, &Board::AddSpriteObject});
    ConsumableInventory::Instance()->poolEntryAdded.Add({this, &Board::AddReactiveObject});
  }
}

// Mirrors `Subscribe` entry by entry: an event added there needs its removal here. The reactor is
// registered in `Init` rather than in `Subscribe`, so calling `Subscribe` again after this does
// not bring it back. The instance checks cover singletons that are destroyed before the board.
void Board::Unsubscribe() {
  if (EncounterController::HasInstance()) {
    const Ref<EncounterController> encounter = EncounterController::Instance();
    encounter->turnStarted.Remove({this, &Board::OnTurnStarted});
    encounter->encounterFinished.Remove({this, &Board::OnEncounterFinished});
    encounter->encounterStarting.Remove({this, &Board::OnEncounterStarting});
    encounter->roundChanged.Remove({this, &Board::OnRoundChanged});
  }
  if (ConsumableInventory::HasInstance()) {
    ConsumableInventory::Instance()->added.Remove({this, &Board::AddSpriteObject});
    ConsumableInventory::Instance()->poolEntryAdded.Remove({this, &Board::AddReactiveObject});
  }
  if (ActionQueue::HasInstance()) ActionQueue::Instance()->UnregisterReactor(this);
}

void Board::OnDestroy() {
  Unsubscribe();
  if (InputManager::HasInstance()) InputManager::Instance()->RemoveListener(this);
}

Ref<BoardConfig> Board::GetConfig() {
  if (!config) config = ConfigAssetRegistry::BoardConfig();
  return config;
}

void Board::SetCellCallback(CellCallback handler) {
  if (handler) cellClickedHandler = handler;
}

// Replaces the whole set, unlike `SetCellCallback`, which ignores an empty handler. Both selection
// groups share one handler for a changed selection but have their own for navigating out.
void Board::SetPointerCallbacks(const BoardPointerCallbacks& callbacks) {
  pointer = callbacks;
  cellSelection->ReplaceHandlers(callbacks.cellNavigateOut, callbacks.selectionChanged);
  objectSelection->ReplaceHandlers(callbacks.objectNavigateOut, callbacks.selectionChanged);
}

void Board::SetPromptIconEnabled(bool on) { prompt->SetIconEnabled(on); }

void Board::SelectFirstEmptyCell() {
  // The lowest index wins, so the upper row is searched before the lower. A negative index means
  // that no cell is empty, and then the selection just moves on.
  const int index = cells.FindIndex([](Ref<Cell> cell) { return cell->IsEmpty(); });
  if (index >= 0) {
    cellSelection->Select(index);
  } else {
    cellSelection->MoveNext();
  }
}

void Board::ShowActorHints(bool shown) {
  for (Ref<DieActor> actor : GetAllActors()) {
    if (actor) actor->SetBadgeState(shown);
  }
}

void Board::ShowMarks(const List<Ref<Cell>>& marked) {
  // Every cell is set, not only the marked ones, so a call replaces the earlier marks and an empty
  // list clears them all.
  for (Ref<Cell> cell : cells) cell->SetMarkParticles(marked.Contains(cell));
}

void Board::ShowAltMarks(const List<Ref<Cell>>& marked) {
  for (Ref<Cell> cell : cells) cell->SetAltMarkParticles(marked.Contains(cell));
}

void Board::OnCellItemsChanged(Ref<Cell> cell) {
  // The listener that learns which cell changed runs before the one that learns only that
  // something on the board did.
  itemsChangedListener(cell);
  boardChanged();
}

void Board::OnCellItemAdded(StatusKind kind, bool countFlag) { statListener(kind, countFlag); }

void Board::OnCellClicked(Ref<Cell> cell) { cellClickedHandler(cell); }

void Board::OnCellSignal(Ref<Object> value) { pointer.cellSignal(value); }

void Board::OnCellOverlayHighlight(Ref<Cell> cell, bool on) { pointer.cellOverlayHighlight(cell, on); }

void Board::OnCellItemSelected(Ref<CellItem> item, bool on) { pointer.cellItemSelected(item, on); }

void Board::OnCellHighlight(Ref<Cell> cell, bool on) {
  if (on) {
    currentCell = cell;
  } else if (currentCell == cell) {
    currentCell = nullptr;
  }
  pointer.cellHighlight(cell, on);
}

void Board::OnTurnStarted(int turn) {
  // Items expire before the listener is told, so it sees the board as it stands for the new turn.
  ExpireAllItems();
  boardChanged();
}

void Board::OnRoundChanged(int round) {
  for (Ref<Cell> cell : cells) cell->TickTimedItems();
  for (Ref<Die> die : SpecialDice()) die->OnRoundChanged(round);
}

void Board::OnEncounterStarting(Ref<EncounterRecord> record) {
  // Reactive objects are lifted off the cells before these are reset. Item numbers restart at 0,
  // so they identify an item only within one encounter.
  LayoutReactiveObjects();
  nextItemId = 0;
  ResetCells();
}

void Board::OnEncounterFinished(Ref<ChallengeDefinition> result) {
  ResetCells();
  nextItemId = 0;
}

void Board::ResetCells() {
  // The special dice are destroyed before the cells that they stand on are emptied.
  DestroySpecialDice();
  for (Ref<Cell> cell : cells) cell->ResetAll();
}

// Leaves the special dice alone, which `ResetCells` would destroy.
void Board::ResetCellsKeepOccupants() {
  for (Ref<Cell> cell : cells) cell->ResetItems();
}

void Board::DestroySpecialDice() {
  for (Ref<Die> die : SpecialDice()) die->DestroyDie();
}

void Board::NotifyActiveDice() {
  for (Ref<Die> die : OrdinaryDiceOn(cells)) die->AskGearFlag();
}

void Board::ExpireAllItems() {
  for (Ref<Cell> cell : cells) cell->ExpireItemsOnNewTurn();
}

void Board::DestroyAllItemViews() {
  for (Ref<Cell> cell : cells) cell->DestroyItemViews();
}

// Calls the cells directly instead of queueing an `EffectAction` for each item. The kind is passed
// on as given; the draw that `QueueEffects` makes for `None` does not happen here.
void Board::AddItemToAllCells(StatusKind kind) {
  for (Ref<Cell> cell : cells) cell->AddItem(kind);
}

}  // namespace pebblor
