/*
 * Throws items onto cells and collects them again. A throw adds the item to the cell first and
 * then animates its view from the source to the landing place. A collection picks its items by the
 * selection kind, takes them one by one with a pause after each, and then reports the kinds taken.
 * These routines are coroutines, so the board may change during their waits.
 */
#include "engine/animation/tweens.h"
#include "engine/scene/transform.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/cell/cell_item_view.h"
#include "runlogic/board/cell/item_flights.h"
#include "runlogic/board/die/die.h"
#include "runlogic/board/item_handling.h"
#include "runlogic/data/config/board_configs.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/rules/ability.h"

namespace pebblor {
namespace {

using Items = List<Ref<CellItem>>;

void ShapeThrownItem(Ref<CellItem> item, Ref<EffectAction> effect) {
  // Reserving needs an effect that is neither persistent nor timed. A timed Tar effect is
  // therefore triggered, not reserved.
  if (!effect->persistent && !effect->timed && (effect->reserveForOccupant || effect->kind == StatusKind::Tar)) {
    item->Reserve();
  } else {
    item->Trigger(effect->persistent, effect->timed, effect->duration, false);
  }
  if (effect->locksItem) item->MakePersistent();
}

/// The items that a die takes from one cell, in the order of taking.
Items SelectToCollect(Ref<MultiTargetAction> collect, Ref<Cell> cell) {
  const Items available = cell->GetAvailableItems(collect->includeReserved);
  const Items newestFirst = Reversed(available);
  const auto isOfKind = [collect](Ref<CellItem> item) { return item->IsKind(collect->itemKind); };
  // A negative count is treated as zero.
  const int count = std::max(collect->count, 0);

  switch (collect->selectionKind) {
    case ItemSelection::All: return newestFirst;
    // All or nothing: from a, b, c a count of 2 takes c then b, while a count of 4 takes nothing.
    case ItemSelection::LastCount: return available.Count() >= count ? newestFirst.Slice(0, count) : Items();
    case ItemSelection::CountOfKind:
      return cell->HasAtLeastItems(collect->itemKind, count) ? newestFirst.Where(isOfKind).Slice(0, count) : Items();
    case ItemSelection::AllOfKind: return newestFirst.Where(isOfKind);
    // Passes false whatever includeReserved says, unlike the other kinds, which use the list
    // fetched above.
    case ItemSelection::UpToCount: return Reversed(cell->GetAvailableItems(false)).Slice(0, count);
    // Keeps the cell's own order, where the other selections run in reverse.
    case ItemSelection::AllButKind: return available.Where([&](Ref<CellItem> item) { return !isOfKind(item); });
    default: return {};
  }
}

}  // namespace

FloatCoroutine Die::PerformEffect(Ref<EffectAction> effect) {
  // CanReactToEffect has tested the condition already, but it may have stopped holding since the
  // effect was accepted.
  if (effect->condition && !effect->condition()) effect->SetCancelled(true);
  if (effect->Cancelled()) co_return;
  // Only an effect aimed at the cell where its source die stands is diverted.
  if (redirectCell && effect->sourceDie && effect->sourceDie->cell == effect->targetCell) {
    effect->targetCell = redirectCell;
  }
  // Asked before the delay, so a change during the wait does not alter the answer.
  const bool prevented = effect->IsPrevented();
  if (effect->delay > 0) co_yield CoroutineScheduler::WaitForSeconds(effect->delay);
  if (prevented) {
    // Nothing was asked to be placed, so the effect is complete all the same; only a full cell turns it away
    // unfinished.
    effect->placed.Raise(effect);
    co_return;
  }

  // Read before AddItem, while the anchor for the next item is still the one meant for this item.
  const Vec3 landing = effect->targetCell->GetNextItemAnchor()->Position();
  const AddItemOptions how{.spawnFrom = effect->sourceActor->CachedTransform(),
                           .notify = effect->notifyOnAdd && !effect->timed,
                           .detached = effect->detached,
                           .countFlag = effect->countFlag};
  const Ref<CellItem> item = effect->targetCell->AddItem(effect->kind, how);
  ShapeThrownItem(item, effect);

  effect->detached = item->detached;
  // The item's own flag decides from here on. A detached item cancels the effect, still gets its
  // flight, and then ends the routine before placed is raised or an ability hears of it.
  if (item->detached) {
    effect->SetCancelled(true);
  } else {
    effect->placedItem = item;
  }
  if (effect->placeHandler) {
    effect->placeHandler(item, effect, landing);
  } else {
    FlyItemView(item, effect, landing);
  }
  if (item->detached) co_return;
  effect->placed.Raise(effect);
  for (Ref<Ability> ability : FaceAbilities()) ability->NoteItem(effect);
}

void Die::FlyItemView(Ref<CellItem> item, Ref<EffectAction> effect, Vec3 landing) {
  // Starts at the effect's own source when it has one, otherwise at the first effect point of the
  // source actor.
  const Vec3 start = (effect->source ? effect->source->GetTransform() : effect->sourceActor->effectPointA)->Position();
  if (item->detached) {
    item->view->CachedTransform()->SetPosition(start);
    BounceItemOff(item->view, start, effect->targetCell, *GetConfig());
  } else {
    FlyItemToCell(item->view, start, landing, *GetConfig());
  }
}

void Die::OnEffectResolved(Ref<EffectAction> effect) { SealOccupantOfTarget(effect); }

void Die::TakeItem(Ref<MultiTargetAction> collect, Ref<Cell> from, Ref<CellItem> item) {
  actor->StartCollectFeedback();
  PlayEffect(sounds::kCollect);
  if (item->view) {
    const Ref<DieConfig> timing = GetConfig();
    const Vec3 end = (collect->destination ? collect->destination : actor->effectPointA)->Position();
    Tweens::Jump(item->view->CachedTransform(), end, timing->collectJumpPower, 1, timing->collectDuration)
        ->SetEase(timing->collectEase)
        ->OnComplete({item->view, &CellItemView::DestroySelf});
  }
  // The item leaves the cell at once, while its view is still in the air and destroys itself on
  // landing. Game logic therefore need not wait for the jump.
  from->RemoveItemObject(item);
}

FloatCoroutine Die::CollectItemsFromCell(Ref<MultiTargetAction> collect) {
  const Ref<Cell> from = collect->cell;
  // The choice is fixed before the first wait, so items that arrive while the die is collecting
  // are not taken.
  const Items taken = SelectToCollect(collect, from);
  for (Ref<CellItem> item : taken) {
    TakeItem(collect, from, item);
    co_yield CoroutineScheduler::WaitForSeconds(GetConfig()->collectInterval);
  }
  if (taken.IsEmpty()) co_yield CoroutineScheduler::WaitForSeconds(GetConfig()->collectDuration);

  // Runs once after the last removal, so the remaining items do not shift between one taking and
  // the next.
  from->RePlaceItems();
  actor->StopCollectFeedback();
  collect->results.Set(from, KindsOf(taken));
  // The results keep the order of taking, but the callback gets it reversed: c, b, a is reported
  // as a, b, c.
  if (!taken.IsEmpty() || collect->alwaysReport) collect->callback(collect, Reversed(KindsOf(taken)));
}

FloatCoroutine Die::CollectItemsFromTargets(Ref<MultiTargetAction> collect) {
  List<StatusKind> kinds;
  for (Ref<Cell> from : collect->targets) {
    const Items taken = SelectToCollect(collect, from);
    for (Ref<CellItem> item : taken) {
      TakeItem(collect, from, item);
      co_yield CoroutineScheduler::WaitForSeconds(GetConfig()->collectInterval);
    }
    // Appends to the entry of the cell, so a cell that is listed twice keeps the kinds from both
    // visits.
    collect->results[from].AddRange(KindsOf(taken));
    kinds.AddRange(KindsOf(taken));
    from->RePlaceItems();
  }
  co_yield CoroutineScheduler::WaitForSeconds(GetConfig()->collectDuration);

  actor->StopCollectFeedback();
  // One callback covers all the cells, with the kinds in the order of taking, not reversed as for
  // a single cell.
  if (!kinds.IsEmpty() || collect->alwaysReport) collect->callback(collect, kinds);
}

void Die::CheckCellItems(Ref<PairEffectAction> test) {
  (test->cell->HasAtLeastItems(test->itemKind, test->count) ? test->onSuccess : test->onFailure)(test);
}

void Die::ApplyCellItemChange(Ref<CellItemAction> change) {
  // An item without its view has already been taken off its cell; a change would tell that cell of an item it lacks.
  if (!change->Cancelled() && change->item->view) ChangeItem(change);
}

}  // namespace pebblor
