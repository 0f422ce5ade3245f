#pragma once

#include "runlogic/actions/item_actions.h"

// How stages, overlays and board objects, which are neither dice nor the board, throw items of their own.

namespace pebblor {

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

/// The heights, distances and seconds of its flight.
struct ItemFlight {
  float jumpPower = 0.2f;
  float flightDuration = 0.2f;
  float fadeInDuration = 0.2f;
  // An item that does not fit jumps to a point beside the cell and rebounds from there.
  float spillDuration = 0.3f;
  float reboundDistanceMin = 0.02f;
  float reboundDistanceMax = 0.04f;
  float reboundPowerMin = 0.08f;
  float reboundPowerMax = 0.13f;
  float reboundDuration = 0.4f;
  float fadeOutDuration = 0.3f;
};

/// Queues `count` effects that `origin` has to carry out. With no kind, each draws its own.
void QueueOwnEffects(Ref<Object> origin, Ref<Cell> targetCell, StatusKind kind, int count, Ref<GameAction> parent,
                     const PlacementOptions& options);

/// Makes the effect's item at `spawnFrom` and starts its flight, which goes on after the call. An item that finds no
/// room bounces off, and the effect is cancelled.
void PlaceOwnEffectItem(Ref<EffectAction> effect, Ref<Transform> spawnFrom);

/// The steps of that. Both flights start where the view is, and the second destroys it.
Ref<CellItem> AddEffectItem(Ref<EffectAction> effect, Ref<Transform> spawnFrom);
void FlyItemIn(Ref<CellItemView> view, Vec3 landing, const ItemFlight& flight = {});
void SpillItem(Ref<CellItemView> view, Ref<Cell> cell, const ItemFlight& flight = {});

}  // namespace pebblor
