/*
 * Lets an object on the board do its work through the action queue. The queueing methods mark each
 * action with this object, `Accepts` knows it again by that mark, and `React` hands it to the
 * coroutine for its type. That coroutine changes the cell and, for items taken or moved, reports
 * through the action's callback. `Init` registers the object as a reactor, so it has to come
 * before the first queued action, and `DestroySelf` ends the registration.
 */
#include "runlogic/rules/objects/reactive_board_object.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/data/config/board_configs.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/framework/coroutines/run_and_wait.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/rules/item_placement.h"
#include "runlogic/rules/objects/board_footprint_tile.h"

namespace pebblor {
namespace {

constexpr float kStandingHeight = 0.03f;
constexpr float kConsumeStepSeconds = 0.1f;

// Whether the cell holds enough for the whole selection. There is no partial take: `LastCount`
// with a count of 3 fails on a cell that counts 2, and nothing is removed.
bool CanConsume(const MultiTargetAction& action) {
  const Ref<Cell> cell = action.cell;
  switch (action.selectionKind) {
    case ItemSelection::OneOfEachKind: return cell->HasItemsOfKinds123();
    case ItemSelection::All: return cell->CountItems(false) >= 1;
    case ItemSelection::LastCount: return cell->CountItems(false) >= action.count;
    case ItemSelection::CountOfKind: return cell->HasAtLeastItems(action.itemKind, action.count);
    case ItemSelection::AllOfKind: return cell->HasItem(action.itemKind);
    default: return false;
  }
}

/// Newest first. A count of 0 sets no limit.
List<StatusKind> KindsToConsume(const MultiTargetAction& action) {
  using enum ItemSelection;
  const ItemSelection selection = action.selectionKind;
  List<StatusKind> available = action.cell->GetItemKinds(false);
  available.Reverse();

  List<StatusKind> chosen;
  for (const StatusKind kind : available) {
    // Keeps the first of each kind and leaves Spark out: for two other kinds X and Y, the list X,
    // Spark, X, Y gives X, Y.
    if (selection == OneOfEachKind && (kind == StatusKind::Spark || chosen.Contains(kind))) continue;
    if ((selection == CountOfKind || selection == AllOfKind) && kind != action.itemKind) continue;
    chosen.Add(kind);
    // Compared after the add, which is why a count of 0 sets no limit: at the first test one kind
    // has already been chosen.
    if ((selection == LastCount || selection == CountOfKind) && chosen.Count() == action.count) break;
  }
  return chosen;
}

}  // namespace

void ReactiveBoardObject::Init(Ref<ConsumablePoolEntry> entry) {
  poolEntry = entry;
  poolValue = entry->value;
  ActionQueue::Instance()->RegisterReactor(this);
}

void ReactiveBoardObject::SetCallbacks(Handler clicked, Handler hoverIn, Handler hoverOut) {
  onClicked = clicked;
  onHoverIn = hoverIn;
  onHoverOut = hoverOut;
}

void ReactiveBoardObject::DestroySelf() {
  // Unregistered first, so that the queue does not keep a reactor whose object is being destroyed.
  ActionQueue::Instance()->UnregisterReactor(this);
  Destroy(GetGameObject());
}

void ReactiveBoardObject::SetShown(bool value) {
  shown = value;
  visualRoot->SetActive(value);
}

void ReactiveBoardObject::SetHighlight(bool on) { highlightObject->SetActive(on); }

// The position is the average of the tiles, so two tiles at x = 0 and x = 2 put the object at x =
// 1, raised a little by the standing height. The rotation is that of the first tile, so the order
// of the list matters.
void ReactiveBoardObject::PlaceOn(const Tiles& newTiles) {
  const Quat rotation = newTiles.First()->GetTransform()->Rotation();
  Vec3 sum = kZero;
  for (const Ref<BoardFootprintTile> tile : newTiles) {
    sum += tile->GetTransform()->Position();
    tile->SetOccupied();
  }
  GetTransform()->SetPositionAndRotation(sum / static_cast<float>(newTiles.Count()) + kUp * kStandingHeight, rotation);
  // Set before `OnPlaced`, so a kind's override already finds the object placed and its tiles
  // occupied.
  placed = true;
  OnPlaced(newTiles);
}

// Frees the tiles in `tiles`, so only those that the kind recorded in `OnPlaced` become available
// again. That list is kept and returned, while `cells` is emptied.
ReactiveBoardObject::Tiles ReactiveBoardObject::Lift() {
  placed = false;
  visualRoot->SetActive(false);
  cells.Clear();
  for (const Ref<BoardFootprintTile> tile : tiles) tile->ClearOccupied();
  return tiles;
}

// One click has two meanings: a placed object handles it itself, and one that is not placed passes
// it to the callback from `SetCallbacks`.
void ReactiveBoardObject::OnPointerClick(PointerEvent&) {
  if (!GameManager::Instance()->CanInteract()) return;
  if (placed) {
    OnClickedWhilePlaced();
  } else {
    onClicked(this);
  }
}

void ReactiveBoardObject::OnPointerEnter(PointerEvent&) { onHoverIn(this); }

void ReactiveBoardObject::OnPointerExit(PointerEvent&) { onHoverOut(this); }

bool ReactiveBoardObject::Accepts(Ref<GameAction> action) {
  // An own action is told by its `object`, since `QueueAction` sets no origin. The item actions
  // below carry this object as their origin instead.
  if (const Ref<BoardObjectAction> own = action.As<BoardObjectAction>()) return own->object == this;
  const bool isAboutItems =
      action.Is<MultiTargetAction>() || action.Is<EffectAction>() || action.Is<ItemTransferAction>();
  return isAboutItems && action->origin == this;
}

FloatCoroutine ReactiveBoardObject::React(Ref<GameAction> action) {
  if (const auto own = action.As<BoardObjectAction>()) {
    co_yield RunAndWait(HandleOwnAction(own));
  } else if (const auto consumption = action.As<MultiTargetAction>()) {
    co_yield RunAndWait(ConsumeItems(consumption));
  } else if (const auto effect = action.As<EffectAction>()) {
    co_yield RunAndWait(CreateItem(effect));
  } else if (const auto transfer = action.As<ItemTransferAction>()) {
    co_yield RunAndWait(TransferItem(transfer));
  }
}

FloatCoroutine ReactiveBoardObject::HandleOwnAction(Ref<BoardObjectAction>) { co_return; }

FloatCoroutine ReactiveBoardObject::ConsumeItems(Ref<MultiTargetAction> action) {
  // The callback hears of a failed check only if `alwaysReport` is set, and then gets an empty
  // list. Otherwise whoever queued the action is not called at all.
  if (!CanConsume(*action)) {
    if (action->alwaysReport) action->callback(action, {});
    co_return;
  }
  // The choice is made before the first wait, and both the loop and the callback use this list.
  // One step passes before each removal, so three items take about 0.3 seconds.
  const List<StatusKind> kinds = KindsToConsume(*action);
  co_yield CoroutineScheduler::WaitForSeconds(kConsumeStepSeconds);
  for (int i = 0; i < kinds.Count(); ++i) {
    if (i > 0) co_yield CoroutineScheduler::WaitForSeconds(kConsumeStepSeconds);
    action->cell->RemoveItem(kinds[i]);
  }
  action->callback(action, kinds);
}

FloatCoroutine ReactiveBoardObject::CreateItem(Ref<EffectAction> effect) {
  // The effect can be stopped between queueing and this point; then no item is made and
  // `placedItem` is not set.
  if (effect->Cancelled() || effect->IsPrevented()) co_return;
  const Ref<CellItem> item = AddEffectItem(effect, CachedTransform());
  if (!item || item->detached) {
    // A full cell hands the item back loose: it bounces off, rather than hang at the object for good.
    if (item) SpillItem(item->view, effect->targetCell, ItemFlightConfig());
    effect->SetCancelled(true);
    co_return;
  }
  effect->placedItem = item;
  // The item starts plain, whatever the effect's `timed` and `persistent` say. Only a positive
  // duration or `locksItem` changes it in the lines that follow.
  item->Trigger(false, false, 0, false);
  if (effect->duration > 0) item->SetTimer(effect->duration);
  if (effect->locksItem) item->MakePersistent();
  // The item joins its cell at once, as one that a die throws does, rather than wait at the object for the next move.
  effect->targetCell->RePlaceItems();
}

FloatCoroutine ReactiveBoardObject::TransferItem(Ref<ItemTransferAction> transfer) {
  transfer->sourceCell->MoveItemTo(transfer->item, transfer->targetCell);
  // There is no wait after the move, so the handler runs in the same step.
  transfer->completion(transfer);
  co_return;
}

void ReactiveBoardObject::QueueAction(BoardObjectCallback callback) {
  const auto action = New<BoardObjectAction>();
  action->object = this;
  action->callback = callback;
  QueueUnder(nullptr, action);
}

// `reportEmpty` becomes `alwaysReport`, by which `ConsumeItems` decides whether an empty cell is
// reported.
void ReactiveBoardObject::QueueMultiTarget(Ref<Cell> cell, MultiTargetHandler callback, Ref<GameAction> parent,
                                           bool reportEmpty) {
  const auto action = New<MultiTargetAction>();
  action->origin = this;
  action->selectionKind = ItemSelection::All;
  action->cell = cell;
  action->callback = callback;
  action->alwaysReport = reportEmpty;
  QueueUnder(parent, action);
}

void ReactiveBoardObject::QueueEffect(Ref<Cell> cell, Ref<GameAction> parent, StatusKind kind) {
  const auto effect = New<EffectAction>();
  effect->origin = this;
  effect->kind = kind;
  effect->targetCell = cell;
  QueueUnder(parent, effect);
}

// `extra` and `onSource` are only carried along for the completion handler; `TransferItem` reads
// neither.
void ReactiveBoardObject::QueueItemTransfer(Ref<CellItem> item, Ref<Cell> sourceCell, Ref<Cell> targetCell,
                                            ItemTransferHandler callback, Ref<GameAction> parent, Ref<Object> extra,
                                            bool onSource) {
  const auto transfer = New<ItemTransferAction>();
  transfer->origin = this;
  transfer->item = item;
  transfer->sourceCell = sourceCell;
  transfer->targetCell = targetCell;
  transfer->completion = callback;
  transfer->extra = extra;
  transfer->onSource = onSource;
  QueueUnder(parent, transfer);
}

}  // namespace pebblor
