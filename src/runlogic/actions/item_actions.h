#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "runlogic/actions/game_action.h"
#include "runlogic/rules/status_kind.h"

namespace pebblor {

class Cell;
class CellItem;
class CellItemView;
class Component;
class Die;
class DieActor;
class EffectAction;
class ItemTransferAction;
class MultiTargetAction;
class PairEffectAction;
class Transform;

using EffectCompletionCallback = Callback<void(Ref<EffectAction>)>;
/// Receives the effect that completed last, and all that have.
using EffectGroupCallback = Callback<void(Ref<EffectAction>, List<Ref<EffectAction>>)>;
/// Animates a new item towards its landing point.
using EffectPlaceHandler = Callback<void(Ref<CellItem>, Ref<EffectAction>, Vec3)>;

/// Collects effects, and reports when all of them have completed.
class EffectGroup : public Object {
 public:
  /// Counts the effect as completed.
  void Add(Ref<EffectAction> effect);

  /// Filled by whoever queues an effect for this group.
  List<Ref<EffectAction>> expected;
  List<Ref<EffectAction>> completed;
  EffectGroupCallback callback;
};

/// Throws one item at a cell. It is carried out by its source die, by the board when `boardHandled` is set, or by its
/// `origin`. An item that finds no room bounces off, and the action ends cancelled.
class EffectAction : public GameAction {
 public:
  EffectAction();

  /// Without a target, draws one of the `targets` that has room, or cancels the action.
  void Begin() override;
  void Complete() override;
  std::string Describe() const override;

  /// Whether `onlyIfAbsent` keeps the item from being made.
  bool IsPrevented() const;
  /// Whether an item really lies on the cell by now: `placedItem` is no longer the placeholder, and has not expired.
  bool HasPlacedItem() const;
  /// Whether the item to come is neither Tar nor Ash, by its kind or by its state.
  bool BringsOrdinaryItem() const;

  StatusKind kind = StatusKind::None;
  int amount = 1;
  Ref<DieActor> sourceActor;
  Ref<Die> sourceDie;
  Ref<Cell> targetCell;
  /// The cells to draw the target from; when empty, the whole board.
  List<Ref<Cell>> targets;
  /// Seconds that the source die waits before it places the item.
  float delay = 0.0f;
  /// Asked before the item is made; false cancels the action.
  Callback<bool()> condition;
  /// A placeholder without a view until an item has been kept.
  Ref<CellItem> placedItem;
  Ref<EffectGroup> group;

  /// Nothing is placed on a cell that has an item of this kind, and a Spark never is.
  bool onlyIfAbsent = false;
  /// The source die acts although it stands on no cell.
  bool allowWithoutCell = false;
  bool boardHandled = false;
  /// An instant effect: the item is triggered as it lands, and so outlasts the turn.
  bool persistent = false;
  /// The item lasts for `duration` rounds, where 0 means 3.
  bool timed = false;
  int duration = 0;
  /// The item is made persistent after it was shaped, whatever the shape.
  bool locksItem = false;
  /// The item is reserved, and seals the die on its cell.
  bool reserveForOccupant = false;
  /// The cell announces the new item, unless it is timed.
  bool notifyOnAdd = true;
  bool spent = false;
  /// Set beforehand, the item bounces off; afterwards, it tells that the item did.
  bool detached = false;
  /// Goes with the item into the cell's announcement.
  bool countFlag = false;

  /// Raised only after an item was kept.
  Event<void(Ref<EffectAction>)> placed;
  /// Replaces the source die's usual flight of the item.
  EffectPlaceHandler placeHandler;
  /// Awaited by a sprite board object after it has started the flight.
  Callback<FloatCoroutine(Ref<EffectAction>)> followUp;
  /// While it is alive, the flight starts here.
  Ref<Component> source;

 protected:
  void DropLinks() override;
};

/// Changes the kind or the state of one item, after `preDelay` when the board does it.
class CellItemAction : public GameAction {
 public:
  std::string Describe() const override;

  Ref<CellItem> item;
  /// The die that carries it out, unless it is `boardHandled`.
  Ref<Die> die;
  /// The new kind; `None` draws a common one.
  StatusKind kind = StatusKind::None;
  bool makePersistent = false;
  bool makeTimed = false;
  /// The item turns into Tar.
  bool convert = false;
  /// The rounds of a timed item.
  int value = 0;
  /// Only the kind changes. It wins over `trigger`.
  bool kindOnly = false;
  /// Only the state changes.
  bool trigger = false;
  bool boardHandled = false;
};

using ItemTransferHandler = Callback<void(Ref<ItemTransferAction>)>;

/// Moves one item to another cell. A full cell refuses it.
class ItemTransferAction : public GameAction {
 public:
  std::string Describe() const override;

  Ref<CellItem> item;
  /// The die that carries it out, unless the board or the `origin` does.
  Ref<Die> die;
  Ref<Cell> sourceCell;
  Ref<Cell> targetCell;
  /// The die acts only while the item still lies on the source cell.
  bool onSource = false;
  /// The die on the target cell is told.
  bool notify = false;
  Ref<Object> extra;
  ItemTransferHandler targetFull;
  /// Called whether or not the item moved.
  ItemTransferHandler completion;
  bool boardHandled = false;
};

/// Passes the items of each of several cells on to the next of them.
class ItemRotationAction : public GameAction {
 public:
  std::string Describe() const override;

  Ref<Die> die;
  List<Ref<Cell>> cells;
  /// Cell k of these takes what cell k - 1 of `cells` held, and the first takes what the last held.
  List<Ref<Cell>> receivingCells;
  List<List<Ref<CellItem>>> itemSnapshots;
  List<List<Ref<CellItemView>>> viewSnapshots;
  /// Seconds to wait afterwards.
  float delay = 0.0f;
};

/// Which items a `MultiTargetAction` takes from a cell. Spent, locked and reserved items are not available.
enum class ItemSelection {
  None = 0,
  OneOfEachKind = 1,  ///< Needs an Ember, a Dew and a Moss.
  All = 2,
  LastCount = 3,    ///< The last `count` items, or nothing when there are fewer.
  CountOfKind = 4,  ///< `count` items of `itemKind`, or nothing when there are fewer.
  AllOfKind = 5,
  UpToCount = 6,
  AllButKind = 7,
};

/// Receives the kinds of the items that were taken.
using MultiTargetHandler = Callback<void(Ref<MultiTargetAction>, List<StatusKind>)>;

/// Takes items off one cell or several, and reports what was taken.
class MultiTargetAction : public GameAction {
 public:
  std::string Describe() const override;

  ItemSelection selectionKind = ItemSelection::None;
  StatusKind itemKind = StatusKind::None;
  int count = 0;
  /// The die that collects, unless the board or the `origin` does.
  Ref<DieActor> actor;
  Ref<Die> die;
  Ref<Cell> cell;
  /// Used instead of `cell` when `hasTargets` is set.
  List<Ref<Cell>> targets;
  bool hasTargets = false;
  /// Where the items fly, instead of to the die.
  Ref<Transform> destination;
  /// Kept for the callback.
  Ref<Object> payload;
  /// The kinds taken from each cell, in the order of taking.
  OrderedMap<Ref<Cell>, List<StatusKind>> results;
  MultiTargetHandler callback;
  /// The callback is called also when nothing was taken.
  bool alwaysReport = false;
  bool includeReserved = false;
  bool boardHandled = false;
};

using PairEffectHandler = Callback<void(Ref<PairEffectAction>)>;

/// Tests, when its turn comes, whether a cell holds at least `count` items of a kind.
class PairEffectAction : public GameAction {
 public:
  std::string Describe() const override;

  StatusKind itemKind = StatusKind::None;
  int count = 0;
  Ref<DieActor> actor;
  Ref<Die> die;
  Ref<Cell> cell;
  /// Kept for the callbacks.
  Ref<Object> payload;
  PairEffectHandler onSuccess;
  PairEffectHandler onFailure;
};

}  // namespace pebblor
