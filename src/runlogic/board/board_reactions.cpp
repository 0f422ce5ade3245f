/*
 * Carries out the game actions that the board handles: placing an effect's item, consuming items,
 * changing one or transferring one. Accepts decides by the action's own flag, and React then sends
 * it to the matching routine. Consuming first selects items cell by cell, then takes them off one
 * after another and reports their kinds to the action's callback. Placing adds the item to its
 * cell before its view sets off, and reports back through the action's fields and its placed
 * event. After a throw, AcceptsPost and PostReact may queue one more command for the die.
 */
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell_item_view.h"
#include "runlogic/board/cell/item_flights.h"
#include "runlogic/board/die/die.h"
#include "runlogic/board/item_handling.h"
#include "runlogic/data/config/board_configs.h"
#include "runlogic/framework/coroutines/run_and_wait.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"

namespace pebblor {
namespace {

using Items = List<Ref<CellItem>>;

// The first matching case wins, so a persistent effect ignores its duration, and a timed Tar
// effect is triggered for its duration instead of being reserved.
void ShapeItem(Ref<CellItem> item, Ref<EffectAction> effect) {
  if (effect->persistent) {
    item->MakePersistent();
  } else if (effect->timed) {
    item->Trigger(false, true, effect->duration, false);
  } else if (effect->reserveForOccupant || effect->kind == StatusKind::Tar) {
    item->Reserve();
  } else if (effect->spent || effect->kind == StatusKind::Ash) {
    item->MarkSpent();
  } else {
    item->Trigger(false, false, 0, false);
  }
}

/// The items to consume on one cell, newest first; nothing when the cell does not meet the action's demand.
std::optional<Items> SelectToConsume(Ref<MultiTargetAction> action, Ref<Cell> cell) {
  // Reversed so that taking from the front takes the newest: with A, B, C on the cell and a count
  // of 2, C and B are chosen.
  const Items available = Reversed(cell->GetAvailableItems(action->includeReserved));
  const Items ofKind = available.Where([action](Ref<CellItem> item) { return item->IsKind(action->itemKind); });
  const auto upToCount = [action](const Items& items) {
    // A count of zero or less means no limit.
    return action->count > 0 ? items.Slice(0, action->count) : items;
  };
  // Keeps a demand that is not met (no value) apart from one that is met with nothing to take (an
  // empty list), since ConsumeItemsFromCell calls back for the second.
  const auto onlyIf = [](bool met, const Items& items) { return met ? std::optional(items) : std::nullopt; };

  switch (action->selectionKind) {
    // Met without consuming anything: the callback runs, but the items stay on the cell.
    case ItemSelection::OneOfEachKind: return onlyIf(!action->hasTargets && cell->HasItemsOfKinds123(), {});
    case ItemSelection::All: return onlyIf(!available.IsEmpty(), available);
    case ItemSelection::LastCount: return onlyIf(available.Count() >= action->count, upToCount(available));
    case ItemSelection::CountOfKind:
      return onlyIf(cell->HasAtLeastItems(action->itemKind, action->count), upToCount(ofKind));
    case ItemSelection::AllOfKind: return onlyIf(cell->HasItem(action->itemKind), ofKind);
    case ItemSelection::UpToCount: return onlyIf(action->hasTargets && !available.IsEmpty(), upToCount(available));
    default: return std::nullopt;
  }
}

// The callback holds the item until the tween ends and only then destroys its view, so the item
// can leave its cell at once while the view still rises and fades.
void LiftAway(Ref<CellItem> item, const BoardConfig& config) {
  const Ref<Transform> transform = item->view->CachedTransform();
  Tweens::NewSequence()
      ->Append(Tweens::Move(transform, transform->Position() + config.consumeOffset, config.consumeMoveDuration)
                   ->SetEase(config.consumeMoveEase))
      ->Join(item->view->FadeTo(0, config.consumeFadeDuration)->SetEase(config.consumeFadeEase))
      ->SetDelay(config.consumeDelay)
      ->OnComplete({item, &CellItem::DestroyView});
}

}  // namespace

bool Board::AcceptsPre(Ref<GameAction> action) {
  Log::Debug("The board has nothing to prepare");
  return false;
}

// An action of any other type is accepted too, but React has no branch for it and ends without
// doing anything.
bool Board::Accepts(Ref<GameAction> action) {
  if (const auto effect = action.As<EffectAction>()) return effect->boardHandled;
  if (const auto consume = action.As<MultiTargetAction>()) return consume->boardHandled;
  if (const auto change = action.As<CellItemAction>()) return change->boardHandled;
  if (const auto transfer = action.As<ItemTransferAction>()) return transfer->boardHandled;
  return true;
}

FloatCoroutine Board::React(Ref<GameAction> action) {
  if (const auto effect = action.As<EffectAction>()) {
    Log::Debug("The board takes on an effect for {}", effect->targetCell->Name());
    co_yield RunAndWait(RunEffect(effect));
  } else if (const auto consume = action.As<MultiTargetAction>()) {
    co_yield RunAndWait(consume->hasTargets ? ConsumeItemsFromCells(consume) : ConsumeItemsFromCell(consume));
  } else if (const auto change = action.As<CellItemAction>()) {
    // The delay comes before the change is checked, so a cancellation or a lost view during the
    // wait still counts.
    co_yield CoroutineScheduler::WaitForSeconds(change->preDelay);
    ApplyCellItemChange(change);
  } else if (const auto transfer = action.As<ItemTransferAction>()) {
    TransferItem(transfer);
  }
}

// Holds only for an ordinary die thrown at a cell with a reserved item. The target cell is tested
// before it is used, as a roll may have none.
bool Board::AcceptsPost(Ref<GameAction> action) {
  const auto roll = action.As<RollAction>();
  return roll && roll->isThrow && roll->targetCell && roll->sourceDie->IsActiveKind() &&
         roll->targetCell->HasReservedItem();
}

FloatCoroutine Board::PostReact(Ref<GameAction> action) {
  if (const auto roll = action.As<RollAction>()) roll->sourceDie->QueueDieCommand(roll);
  co_return;
}

FloatCoroutine Board::RunEffect(Ref<EffectAction> action) {
  Log::Debug("The board throws an item at {}", action->targetCell->Name());
  PlaceEffectItem(action);
  co_return;
}

void Board::PlaceEffectItem(Ref<EffectAction> action) {
  Log::Debug("The board places an item on {}", action->targetCell->Name());
  // The condition is asked now, when the item is due to be placed, not when the action was made.
  if (action->condition && !action->condition()) action->SetCancelled(true);
  if (action->Cancelled() || action->IsPrevented()) return;

  const Ref<Cell> cell = action->targetCell;
  // Read before AddItem changes what the cell holds.
  const Vec3 landing = cell->GetNextItemAnchor()->Position();
  const Ref<CellItem> item = cell->AddItem(
      action->kind,
      {.spawnFrom = CachedTransform(), .notify = action->notifyOnAdd && !action->timed, .detached = action->detached});
  ShapeItem(item, action);

  const Vec3 origin = (action->source ? action->source->GetTransform() : effectOrigin)->Position();
  // The field goes in as a request and comes out as the result, since the item itself says whether
  // it ended up detached.
  action->detached = item->detached;
  if (item->detached) {
    // A detached item bounces off and the action counts as cancelled: placedItem stays unset and
    // placed is not raised.
    BounceItemOff(item->view, origin, cell, *GetConfig());
    action->SetCancelled(true);
    return;
  }
  action->placedItem = item;
  FlyItemToCell(item->view, origin, landing, *GetConfig());
  // Raised once the flight has been started; nothing here waits for the item to land.
  action->placed.Raise(action);
}

void Board::OnEffectItemPlaced(Ref<EffectAction> action) { SealOccupantOfTarget(action); }

// ConsumeItems runs even for an empty selection and writes the cell's results, which are read just
// after. Reversing them gives the callback the oldest kind first.
FloatCoroutine Board::ConsumeItemsFromCell(Ref<MultiTargetAction> action) {
  const std::optional<Items> selected = SelectToConsume(action, action->cell);
  co_yield RunAndWait(ConsumeItems(action, action->cell, selected.value_or(Items())));
  if (selected || action->alwaysReport) action->callback(action, Reversed(action->results.Get(action->cell)));
}

// Handles the cells in turn, choosing on each only after the one before is done, and calls back
// once at the end. The whole list is reversed: C, B from the first cell and E from the second
// arrive as E, B, C. Unlike with a single cell, a demand met with nothing consumed does not count.
FloatCoroutine Board::ConsumeItemsFromCells(Ref<MultiTargetAction> action) {
  List<StatusKind> consumed;
  for (Ref<Cell> cell : action->targets) {
    const Items selected = SelectToConsume(action, cell).value_or(Items());
    consumed.AddRange(KindsOf(selected));
    co_yield RunAndWait(ConsumeItems(action, cell, selected));
  }
  if (!consumed.IsEmpty() || action->alwaysReport) action->callback(action, Reversed(consumed));
}

// The selection is taken by value because the coroutine still needs it after each wait, when a
// caller's temporary would be gone.
FloatCoroutine Board::ConsumeItems(Ref<MultiTargetAction> action, Ref<Cell> cell, Items selected) {
  for (int i = 0; i < selected.Count(); ++i) {
    // Waits only between items, so three items take two pauses and a single one goes at once.
    if (i > 0) co_yield CoroutineScheduler::WaitForSeconds(GetConfig()->consumeStep);
    PlayEffect(sounds::kConsume);
    if (selected[i]->view) LiftAway(selected[i], *GetConfig());
    cell->RemoveItemObject(selected[i]);
  }
  cell->RePlaceItems();
  action->results[cell].AddRange(KindsOf(selected));
}

// An item whose view has gone can no longer be changed, so the action is cancelled for whoever
// looks at it later.
void Board::ApplyCellItemChange(Ref<CellItemAction> action) {
  if (action->Cancelled()) return;
  if (action->item->view) {
    ChangeItem(action);
  } else {
    action->SetCancelled(true);
  }
}

void Board::TransferItem(Ref<ItemTransferAction> action) { CarryOutTransfer(action); }

}  // namespace pebblor
