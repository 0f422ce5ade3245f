#pragma once

#include "engine/ui/pointer_events.h"
#include "runlogic/actions/action_reactor.h"
#include "runlogic/actions/handler_actions.h"
#include "runlogic/actions/item_actions.h"
#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

class BoardFootprintTile;
class ConsumablePoolEntry;

/// A contraption that the player stands on the board and clicks to set off. It reacts only to the actions it queued
/// itself, and takes, makes and moves items as a die would.
class ReactiveBoardObject : public CachedBehaviour,
                            public IActionReactor,
                            public IPointerClickHandler,
                            public IPointerEnterHandler,
                            public IPointerExitHandler {
 public:
  using Handler = Callback<void(Ref<ReactiveBoardObject>)>;
  using Tiles = List<Ref<BoardFootprintTile>>;

  /// The board calls these two right after it made the object.
  void Init(Ref<ConsumablePoolEntry> entry);
  void SetCallbacks(Handler clicked, Handler hoverIn, Handler hoverOut);
  void DestroySelf();

  /// An object is shown once it has been set off.
  void SetShown(bool value) override;
  /// The same, without a change of looks.
  void MarkShown() { shown = true; }
  void SetHighlight(bool on);

  /// Stands the object in the middle of the tiles, of which there must be at least one.
  void PlaceOn(const Tiles& newTiles);
  /// Takes it off the board, and gives the tiles that it stood on.
  virtual Tiles Lift();

  int Priority() override { return kLatePriority; }
  bool Accepts(Ref<GameAction> action) override;
  FloatCoroutine React(Ref<GameAction> action) override;

  void OnPointerClick(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;

  Ref<GameObject> highlightObject;
  Ref<GameObject> visualRoot;
  Ref<ConsumablePoolEntry> poolEntry;
  int poolValue = 0;
  /// The cells that it covers and the tiles that it stands on; a kind fills both in `OnPlaced`.
  List<Ref<Cell>> cells;
  Tiles tiles;
  bool placed = false;
  bool shown = false;

 protected:
  /// The main phase of an action from `QueueAction`. Empty by default.
  virtual FloatCoroutine HandleOwnAction(Ref<BoardObjectAction> action);
  /// A click on the placed object while the player may interact. Nothing by default.
  virtual void OnClickedWhilePlaced() {}
  /// The last step of `PlaceOn`. Nothing by default.
  virtual void OnPlaced(const Tiles& newTiles) {}

  /// Always goes to the end of the queue.
  void QueueAction(BoardObjectCallback callback);
  /// Takes every available item off the cell.
  void QueueMultiTarget(Ref<Cell> cell, MultiTargetHandler callback, Ref<GameAction> parent, bool reportEmpty = false);
  void QueueEffect(Ref<Cell> cell, Ref<GameAction> parent, StatusKind kind);
  void QueueItemTransfer(Ref<CellItem> item, Ref<Cell> sourceCell, Ref<Cell> targetCell, ItemTransferHandler callback,
                         Ref<GameAction> parent, Ref<Object> extra = nullptr, bool onSource = false);

 private:
  FloatCoroutine ConsumeItems(Ref<MultiTargetAction> action);
  FloatCoroutine CreateItem(Ref<EffectAction> effect);
  FloatCoroutine TransferItem(Ref<ItemTransferAction> transfer);

  Handler onClicked;
  Handler onHoverIn;
  Handler onHoverOut;
};

}  // namespace pebblor
