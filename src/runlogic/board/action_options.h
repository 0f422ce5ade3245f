#pragma once

#include <string>

#include "runlogic/actions/die_actions.h"
#include "runlogic/actions/item_actions.h"
#include "runlogic/actions/roll_actions.h"
#include "runlogic/board/release_mode.h"

// The less common settings of the actions that dice and the board queue. Name them at the call, in the order in which
// they are declared: `die->QueueEffects(cell, StatusKind::Dew, 2, parent, {.timed = true, .duration = 2})`.

namespace pebblor {

struct EffectOptions {
  bool onlyIfAbsent = false;  ///< Places nothing where the kind already lies.
  bool persistent = false;    ///< The item outlasts the turn.
  bool timed = false;         ///< The item counts down `duration` rounds; 0 means the default.
  int duration = 0;
  bool reserveForOccupant = false;  ///< The item is reserved, and seals the die that stands on its cell.
  bool locksItem = false;           ///< The item is made persistent after it was shaped.
  bool allowWithoutCell = false;    ///< The die throws although it is not on the board.
  List<Ref<Cell>> targets;          ///< Without a target cell, one of these is drawn; any cell when there are none.
  float delay = 0;
  std::string tag;
  Callback<bool()> condition;  ///< False cancels the effect.
  EffectCompletionCallback
      placed;                  ///< Called when the item was kept or, only if absent, needed none; not when turned away.
  Ref<EffectGroup> collector;  ///< Told when all of its effects have run.
  EffectPlaceHandler placeHandler;  ///< Replaces the item's usual flight.
  Ref<Component> source;            ///< Where the item flies from, in place of the die.
  bool countFlag = false;
};

struct BoardEffectOptions {
  bool onlyIfAbsent = false;
  bool persistent = false;
  bool timed = false;
  int duration = 0;
  bool reserveForOccupant = false;
  bool spent = false;
  bool allowWithoutCell = false;  ///< Passed on to whoever reacts; the board has no use for it.
  List<Ref<Cell>> targets;
  Ref<EffectGroup> collector;
  Ref<Component> source;  ///< Where the item flies from, in place of the board's `effectOrigin`.
};

struct RollOptions {
  bool joinGroup = false;  ///< Under a roll group, counts among its rolls.
  Ref<Cell> target;        ///< The die's own cell unless given.
  Ref<Cell> redirectCell;
  bool ignoreSeal = false;
  bool forceJump = false;
  Callback<void(Ref<RollAction>)> completion;
};

struct SealOptions {
  bool allFaces = false;
  int count = 0;  ///< So many random faces; 0 seals the current face.
  SealCallback completion;
  std::string tag;
};

struct DieToDieOptions {
  float delay = 0;  ///< Waited afterwards.
  ReleaseMode releaseMode = ReleaseMode::Plain;
  Callback<void(Ref<Transform>)> callback;  ///< Given the body that is hit.
  bool playHit = false;                     ///< The body of the die that queues it sinks into the ground first.
};

struct KindEffectOptions {
  float delay = 0;
  Ref<Object> payload;
  ActionRoutineCallback followUp;
};

struct GearEffectOptions {
  float delay = 0;
  Ref<Object> payload;
  bool front = false;  ///< Goes before the parent's other children.
  float postDelay = 0;
};

/// What a queued item change does. With neither `kindOnly` nor `trigger`, both the kind and the state change.
struct ItemChange {
  Ref<CellItemAction> ToAction(Ref<CellItem> item, Ref<Die> die) const;

  StatusKind kind = StatusKind::None;
  bool kindOnly = false;
  bool trigger = false;  ///< Changes the state alone.
  bool makePersistent = false;
  bool makeTimed = false;
  int value = 0;  ///< The rounds of a timed item.
};

struct ItemTransferOptions {
  Ref<ItemTransferAction> ToAction(Ref<CellItem> item, Ref<Cell> source, Ref<Cell> target, Ref<Die> die) const;

  ItemTransferHandler targetFull;  ///< Called by a die that finds the target full.
  bool onSource = false;           ///< A die moves the item only while the source still holds it.
  ItemTransferHandler completion;
  bool notify = false;  ///< Tells the die on the target cell.
};

/// For a die that collects items.
struct CollectOptions {
  bool alwaysReport = false;   ///< Calls back even when there was nothing to take.
  List<Ref<Cell>> targets;     ///< Collects from these cells instead of the one cell.
  Ref<Transform> destination;  ///< Where the items fly, instead of into the die.
  Ref<Object> payload;
};

/// For the board when it consumes items.
struct ConsumeOptions {
  bool alwaysReport = false;
  bool includeReserved = false;
  List<Ref<Cell>> targets;
};

}  // namespace pebblor
