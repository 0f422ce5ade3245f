#pragma once

#include "runlogic/actions/item_actions.h"

// How stages, overlays and board objects, which are neither dice nor the board, throw items of their own.

namespace pebblor {

class ItemFlightConfig;

/// The settings of such an item; see the fields of `EffectAction`.
struct PlacementOptions {
  bool onlyIfAbsent = false;
  Ref<EffectGroup> group;
  bool timed = false;
  bool persistent = false;
  bool allowWithoutCell = false;
  bool locksItem = false;
  bool notifyOnAdd = true;
  bool spent = false;
};

/// Queues `count` effects that `origin` has to carry out. With no kind, each draws its own.
void QueueOwnEffects(Ref<Object> origin, Ref<Cell> targetCell, StatusKind kind, int count, Ref<GameAction> parent,
                     const PlacementOptions& options);

/// Makes the effect's item at `spawnFrom` and starts its flight, which goes on after the call. An item that finds no
/// room bounces off, and the effect is cancelled.
void PlaceOwnEffectItem(Ref<EffectAction> effect, Ref<Transform> spawnFrom);

/// The steps of that. Both flights start where the view is, and the second destroys it.
Ref<CellItem> AddEffectItem(Ref<EffectAction> effect, Ref<Transform> spawnFrom);
void FlyItemIn(Ref<CellItemView> view, Vec3 landing, const ItemFlightConfig& flight);
void SpillItem(Ref<CellItemView> view, Ref<Cell> cell, const ItemFlightConfig& flight);

}  // namespace pebblor
