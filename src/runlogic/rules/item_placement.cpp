/*
 * Covers both ends of an effect: `QueueOwnEffects` builds the actions and queues them under their
 * parent, and when the origin carries one out, `PlaceOwnEffectItem` makes the item, sets its state
 * and starts a flight. The cell decides the outcome: an item that it keeps flies to its anchor,
 * and one that comes back detached bounces off. The effect records which it was, through
 * `placedItem` or through `detached` and its cancellation.
 */
#include "runlogic/rules/item_placement.h"

#include "engine/scene/transform.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/cell/cell_item_view.h"
#include "runlogic/board/cell/item_flights.h"
#include "runlogic/data/config/board_configs.h"
#include "runlogic/rules/rule_utils.h"

namespace pebblor {
namespace {

void Shape(CellItem& item, const EffectAction& effect) {
  // Ash counts as spent whatever the flag says, but persistent and timed win over spent: a timed
  // Ash effect goes to `Trigger` with its duration.
  const bool isSpent = effect.spent || effect.kind == StatusKind::Ash;
  if (isSpent && !effect.persistent && !effect.timed) return item.MarkSpent();
  item.Trigger(effect.persistent, effect.timed, effect.duration, false);
}

}  // namespace

void QueueOwnEffects(Ref<Object> origin, Ref<Cell> targetCell, StatusKind kind, int count, Ref<GameAction> parent,
                     const PlacementOptions& options) {
  for (int i = 0; i < count; ++i) {
    const auto effect = New<EffectAction>();
    effect->origin = origin;
    effect->targetCell = targetCell;
    effect->kind = kind == StatusKind::None ? RandomCommonKind() : kind;
    effect->onlyIfAbsent = options.onlyIfAbsent;
    effect->timed = options.timed;
    effect->persistent = options.persistent;
    effect->allowWithoutCell = options.allowWithoutCell;
    effect->locksItem = options.locksItem;
    effect->notifyOnAdd = options.notifyOnAdd;
    effect->spent = options.spent;
    effect->group = options.group;
    // The group lists the effect before it is queued, so it already expects it when the queue
    // takes it over.
    if (options.group) options.group->expected.Add(effect);
    QueueUnder(parent, effect);
  }
}

Ref<CellItem> AddEffectItem(Ref<EffectAction> effect, Ref<Transform> spawnFrom) {
  // A timed effect adds its item without the notice, even if `notifyOnAdd` is set.
  const AddItemOptions options{
      .spawnFrom = spawnFrom, .notify = effect->notifyOnAdd && !effect->timed, .detached = effect->detached};
  return effect->targetCell->AddItem(effect->kind, options);
}

void FlyItemIn(Ref<CellItemView> view, Vec3 landing, const ItemFlightConfig& flight) {
  // After the jump the view settles on its anchor, as the board's do: an item taken off meanwhile leaves no gap.
  FlyItemToCell(view, view->GetTransform()->Position(), landing, flight);
}

void SpillItem(Ref<CellItemView> view, Ref<Cell> cell, const ItemFlightConfig& flight) {
  BounceItemOff(view, cell->standPoint->Position(), cell, flight);
}

void PlaceOwnEffectItem(Ref<EffectAction> effect, Ref<Transform> spawnFrom) {
  if (effect->Cancelled() || effect->IsPrevented()) return;
  // Read before the item is added, since it is the anchor of the next item and this one is about
  // to take it.
  const Vec3 landing = effect->targetCell->GetNextItemAnchor()->Position();
  const Ref<CellItem> item = AddEffectItem(effect, spawnFrom);
  Shape(*item, *effect);

  effect->detached = item->detached;
  if (item->detached) {
    // Without a source the bounce starts at the board's effect origin, not at `spawnFrom`.
    const Ref<Transform> origin = effect->source ? effect->source->GetTransform() : EncounterBoard()->effectOrigin;
    item->view->GetTransform()->SetPosition(origin->Position());
    SpillItem(item->view, effect->targetCell, ItemFlightConfig());
    effect->SetCancelled(true);
  } else {
    effect->placedItem = item;
    FlyItemIn(item->view, landing, ItemFlightConfig());
  }
}

}  // namespace pebblor
