#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/core/coroutine.h"
#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/board/cell/cell_item.h"
#include "runlogic/board/release_mode.h"
#include "runlogic/board/side.h"
#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/rules/status_kind.h"
#include "runlogic/ui/framework/selection_group.h"

namespace pebblor {

class Animator;
class Board;
class Cell;
class CellMarker;
class CellOverlay;
class Die;
class DieActor;
class GameAction;
class ParticleSystem;
class Renderer;

using CellCallback = Callback<void(Ref<Cell>)>;
using CellSwitchCallback = Callback<void(Ref<Cell>, bool on)>;

/// What a cell reports to its board.
struct CellCallbacks {
  CellCallback itemsChanged;
  Callback<void(StatusKind, bool countFlag)> itemAdded;
  CellCallback clicked;
  Callback<void(Ref<Object>)> signal;
  CellSwitchCallback overlayHighlight;
  CellItemSelectedCallback itemSelected;
  CellSwitchCallback selected;
  /// A click or a press on the cell came while the fight held the player's input back.
  CellCallback refused;
};

/// How `Cell::AddItem` brings an item in.
struct AddItemOptions {
  Ref<Transform> spawnFrom;  ///< Where the view starts.
  bool notify = true;        ///< Counts the item in the encounter's statistics.
  bool detached = false;     ///< The item is not kept even if there is room.
  bool countFlag = false;    ///< Handed to the statistics with the kind.
};

/// One place of the board. It holds at most one die and four items, and may carry an overlay.
class Cell : public CachedBehaviour, public ISelectableItem, public IPointerDownHandler {
 public:
  static constexpr int kCapacity = 4;
  /// The zone that dice may enter only if they carry its number as a tag.
  static constexpr int kBarredZone = 1;

  /// The animator's parameters: whether a die comes up rather than goes down, and whether the ground opens at all.
  static constexpr const char* kEmergeParameter = "Emerge";
  static constexpr const char* kBurrowParameter = "Burrow";

  /// Numbers the cell and puts it in its starting state.
  void SetIndex(int newIndex);
  /// Keeps the old callback wherever the new one is empty.
  void SetCallbacks(const CellCallbacks& callbacks);
  void SetFacingCell(Ref<Cell> facing) { facingCell = facing; }
  void SetSideNeighbours(Ref<Cell> left, Ref<Cell> right);
  void SetRowNeighbours(Ref<Cell> previousRow, Ref<Cell> nextRow);
  void SetRingNeighbours(Ref<Cell> next, Ref<Cell> previous);
  void SetLinkedCells(const List<Ref<Cell>>& neighbours);
  void SetGroupCells(const List<Ref<Cell>>& neighbours) { groupCells = neighbours; }
  void SetZone(int newZone) { zone = newZone; }

  /// The column and the row, for the log.
  std::string GetLabel() const;
  /// `None` for a cell that is no neighbour.
  Side GetSideOf(Ref<Cell> other) const;
  Ref<Cell> GetNeighbour(std::optional<Side> side) const;

  /// True when no die stands here, whatever the items.
  bool IsEmpty() const;
  /// The die that stands here, or none.
  Ref<Die> OccupantDie() const;
  bool CanShiftOccupant() const;
  bool AskOccupant() const;
  bool AskOccupantWith(Ref<Object> value) const;
  /// Hides the occupant and takes it off the cell and out of the lineup's used dice.
  void ReleaseOccupant(ReleaseMode mode);
  /// Frees the cell at once, and waits while the occupant flies back to the lineup.
  FloatCoroutine ReleaseOccupantRoutine(Ref<GameAction> action);

  bool HasItems() const { return !items.IsEmpty(); }
  bool IsFull() const { return items.Count() >= kCapacity; }
  /// Always true for `None`.
  bool HasItem(StatusKind kind) const;
  /// Always true for `None`.
  bool HasAtLeastItems(StatusKind kind, int count) const;
  /// One of each common kind.
  bool HasItemsOfKinds123() const;
  bool HasReservedItem() const;
  Ref<CellItem> FindLastItemOfKind(StatusKind kind) const;
  /// The newest item that is no Spark.
  Ref<CellItem> FindLastItemNotKind4() const;
  List<Ref<CellItem>> GetItemsOfKind(StatusKind kind) const;
  List<Ref<CellItem>> GetItemsOfKindReversed(StatusKind kind) const;
  int CountItems(bool includeSpent) const;
  /// The items that can be taken: neither spent nor locked.
  List<Ref<CellItem>> GetAvailableItems(bool includeReserved) const;
  /// Without `all`, leaves out the spent, reserved and locked items.
  List<StatusKind> GetItemKinds(bool all) const;
  List<Ref<CellItemView>> GetItemViews() const;
  /// Where the next item will stand; the last anchor on a full cell.
  Ref<Transform> GetNextItemAnchor() const;
  /// A point at the component's height, `min` to `max` away from it. With both 0, just off a cell's edge.
  static Vec3 RandomPointAround(Ref<Component> centre, float min = 0, float max = 0);

  bool AnyGroupCellHasItem(StatusKind kind) const;
  bool AllGroupCellsFull() const;
  bool AllGroupCellsOccupied() const;
  bool NoGroupCellHasActiveDie() const;

  /// Creates an item with its view. A full cell returns it detached, and the caller must dispose of the view. A
  /// view that starts at `spawnFrom` stays there until the caller animates it, or calls `RePlaceItems`.
  virtual Ref<CellItem> AddItem(StatusKind kind, const AddItemOptions& options = {});
  void AddItemsOfKinds123();
  StatusKind AddRandomItem();
  /// Removes the newest item of the kind.
  void RemoveItem(StatusKind kind);
  void RemoveItemsOfKinds123();
  void RemoveAllItemsOfKind(StatusKind kind);
  /// Removes up to `count`, newest first, but always leaves one of the kind.
  void RemoveItemsOfKind(StatusKind kind, int count);
  void RemoveLastItems(int count);
  /// Removes the newest item that is no Spark and returns its kind, or `None`.
  StatusKind RemoveLastNonKind4Item();
  /// Takes the item off the list and reports it; its view and the other items stay where they are.
  void RemoveItemObject(Ref<CellItem> item);
  /// Takes the item off the list and closes the gap; its view stays and nothing is reported.
  void RemoveItemQuietly(Ref<CellItem> item);
  void RemoveAndExpireItem(Ref<CellItem> item);
  /// Takes in an existing item with its view. The caller sees that there is room.
  void AttachItem(Ref<CellItem> item);
  /// Does nothing when the other cell is full.
  void MoveItemTo(Ref<CellItem> item, Ref<Cell> other);
  /// Forgets the items. Their views stay and nothing is reported.
  void ClearItems() { items.Clear(); }
  void DestroyItemViews();
  void ResetItems();
  /// Also forgets the occupant.
  void ResetAll();
  void RestoreItems(const List<Ref<CellItem>>& newItems, const List<Ref<CellItemView>>& views);
  /// Each receiver takes the items of the source before it, and the first those of the last.
  static void RotateItems(const List<Ref<Cell>>& sources, const List<Ref<Cell>>& receivers);
  /// Moves each item's view to the anchor of its place.
  void RePlaceItems();
  void RaiseItemsChanged();
  void SkipNextItemExpiry() { skipNextExpiry = true; }
  /// Drops the plain items and lets go of a die that returns to the lineup.
  void ExpireItemsOnNewTurn();
  void TickTimedItems();

  /// Removes the overlay that was here before.
  void SetOverlay(Ref<CellOverlay> newOverlay);
  void ClearOverlay();
  void PulseMarker();
  void RaiseOverlayHighlightOn();
  void RaiseOverlayHighlightOff();

  void SetPointerParticles(bool on);
  void SetMarkParticles(bool on);
  void SetAltMarkParticles(bool on);
  /// Darkens the tile while it cannot be thrown onto yet, and lights it again.
  void SetWaiting(bool on);
  /// Opens the ground for a die that comes up or goes down.
  void SetAnimatorFlag(bool emerge);
  void ClearAnimatorFlag();

  void SetSelected(bool on) override;
  void Submit(bool pressed) override;
  void OnPointerDown(PointerEvent& event) override;
  void DisableInput() { clickable = false; }
  void RaiseItemSelected(Ref<CellItem> item, bool on);
  void RaiseSignal(Ref<Object> value);

  /// Called by `AddItem` for each item that is kept. This and the next three do nothing on a plain cell.
  virtual void OnItemAdded(StatusKind kind) {}
  virtual void HideParticleObjects() {}
  virtual void EmitSecondSet(StatusKind kind) {}
  virtual void SetTargetActive(bool active) {}

  Ref<ParticleSystem> pointerParticles;
  Ref<ParticleSystem> markParticles;
  Ref<ParticleSystem> altMarkParticles;
  List<Ref<Transform>> itemAnchors;
  Ref<Transform> standPoint;   ///< Where a die stands.
  Ref<Transform> secondPoint;  ///< Where a die is put as it burrows in or out.
  Ref<Animator> animatorHost;
  Ref<CellMarker> marker;
  Ref<GameObject> selectionMarker;
  Ref<Renderer> tile;

  List<Ref<CellItem>> items;  ///< Oldest first; item i stands on anchor i.
  int index = 0;
  Ref<DieActor> occupant;
  Ref<Cell> facingCell;
  List<Ref<Cell>> linkedCells;  ///< The neighbours, then the cell itself.
  List<Ref<Cell>> groupCells;   ///< The neighbours only: left, right, facing.
  Ref<Cell> previousRowCell;
  Ref<Cell> nextRowCell;
  Ref<Cell> leftCell;
  Ref<Cell> rightCell;
  Ref<Cell> ringNext;
  Ref<Cell> ringPrevious;
  Ref<Board> board;
  int zone = 0;  ///< Dice do not move between zones, and are thrown only into one whose number they carry as a tag.
  bool available = true;
  Ref<CellOverlay> overlay;
  bool skipNextExpiry = false;
  bool clickable = false;

 private:
  void RemoveAndExpireItems(const List<Ref<CellItem>>& doomed);
  void DiscardItems();
  bool TakesInput() const;
  /// Whether the fight, rather than the cell itself, holds back a click on it.
  bool IsHeldBack() const;
  void Click();

  CellCallback onItemsChanged;
  Callback<void(StatusKind, bool)> onItemAdded;
  CellCallback onClicked;
  CellSwitchCallback onOverlayHighlight;
  CellSwitchCallback onSelected;
  CellItemSelectedCallback onItemSelected;
  Callback<void(Ref<Object>)> onSignal;
  CellCallback onRefused;
  /// The tile's own colour, taken as it is first darkened.
  std::optional<Color> tileColour;
};

}  // namespace pebblor
