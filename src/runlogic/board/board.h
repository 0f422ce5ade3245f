#pragma once

#include <string>

#include "runlogic/actions/action_reactor.h"
#include "runlogic/actions/flow_actions.h"
#include "runlogic/board/action_options.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/input_listener.h"
#include "runlogic/ui/framework/selection_group.h"

namespace pebblor {

class CharacterSlot;
class BoardConfig;
class CellEffectDefinition;
class ChallengeDefinition;
class ConsumablePoolEntry;
class DiceLineup;
class DieDefinition;

class EncounterRecord;
class GamepadPrompt;
class BoardFootprintTile;
class ReactiveBoardObject;
class RowTextPair;
class SpriteBoardObject;

using ReactiveObjectCallback = Callback<void(Ref<ReactiveBoardObject>)>;
using SpriteObjectCallback = Callback<void(Ref<SpriteBoardObject>)>;

/// Everything that the board reports to the pointer controller. An empty member clears that handler.
struct BoardPointerCallbacks {
  Callback<void(Ref<Object>)> cellSignal;
  ReactiveObjectCallback reactiveObjectClicked;
  SpriteObjectCallback spriteObjectActivated;
  ReactiveObjectCallback reactiveObjectHoverIn;
  ReactiveObjectCallback reactiveObjectHoverOut;
  SpriteObjectCallback spriteObjectFocus;
  SpriteObjectCallback spriteObjectUnfocus;
  CellSwitchCallback cellOverlayHighlight;
  CellItemSelectedCallback cellItemSelected;
  CellSwitchCallback cellHighlight;
  CellCallback cellRefused;
  NavigateOutHandler cellNavigateOut;
  NavigateOutHandler objectNavigateOut;
  SelectionChangedHandler selectionChanged;
};

/// The battle board: eight cells in two facing rows, 0 to 3 above and 4 to 7 below. It answers questions of geometry,
/// carries out the actions marked as its own, spawns dice, and keeps the consumables that lie beside it.
///
/// The `Queue` operations add their action as the last child of `parent`, or at the end of the queue without one.
class Board : public CachedBehaviour, public IActionReactor, public IInputListener {
 public:
  static constexpr int kCellCount = 8;
  static constexpr int kMaxReactiveObjects = 3;
  /// The tag of the actions that `QueueCoroutineAndRun` makes.
  static constexpr const char* kRoutineTag = "BoardRoutine";
  /// The prefabs that the hazard and wave routines send over the board.
  static constexpr const char* kHazardPrefab = "BoardHazard";
  static constexpr const char* kWavePrefab = "BoardWave";
  /// The tutorial text that is spoken when the best dice of earlier runs join the party.
  static constexpr const char* kTopDiceLine = "OldFriendsArrive";

  /// Numbers and links the cells, and joins the input, the queue and the encounter's events.
  void Init(Callback<void()> onBoardChanged, Callback<void(StatusKind, bool)> onItemCounted);
  void LinkCells();
  void Subscribe();
  /// Also leaves the action queue.
  void Unsubscribe();
  Ref<BoardConfig> GetConfig();
  int NextItemId() { return nextItemId++; }

  Ref<Cell> GetPreviousRowCell(Ref<Cell> cell) const;
  Ref<Cell> GetNextRowCell(Ref<Cell> cell) const;
  Ref<Cell> GetRightNeighbour(Ref<Cell> cell) const;
  Ref<Cell> GetLeftNeighbour(Ref<Cell> cell) const;
  /// The end cell of the other row, on the far side.
  Ref<Cell> GetFarCornerCell(Ref<Cell> cell) const;
  List<Ref<Cell>> GetFirstRowCells() const;
  List<Ref<Cell>> GetSecondRowCells() const;
  /// The edge at which something moving in `direction` enters: all of it, or up to `count` of its cells at random.
  List<Ref<Cell>> GetEdgeCells(Side direction, int count, bool all) const;
  /// The cells of these indices in their order, or all cells for an empty list.
  List<Ref<Cell>> CellsAt(const List<int>& indices) const;
  Ref<Cell> GetRandomCell() const;
  /// The draws are independent, so a cell may come more than once.
  List<Ref<Cell>> PickRandomCells(int count, const List<Ref<Cell>>& excluded = {}) const;
  Ref<Cell> GetRandomEmptyCell() const;
  List<Ref<Cell>> GetZoneZeroCells() const;
  /// The lineup's bodies, then the other occupants.
  List<Ref<DieActor>> GetAllActors() const;
  /// The dice that stand on these cells, in their order: all, or only those that are not special.
  /// The cell whose collider lies under the screen point, seen through the main camera; null over none.
  static Ref<Cell> CellAtScreenPoint(Vec2 point);
  static List<Ref<Die>> DiceOn(const List<Ref<Cell>>& among);
  static List<Ref<Die>> OrdinaryDiceOn(const List<Ref<Cell>>& among);
  List<Ref<Die>> SpecialDice() const;

  /// Moves the dice one step round the ring 0, 1, 2, 3, 7, 6, 5, 4. Only the books change, not where bodies are seen.
  void ShiftDiceForward();
  void ShiftDiceBackward();
  /// False when the die refuses. Without an actor, empties the cell.
  bool MoveActorToCell(Ref<Cell> cell, Ref<DieActor> actor);
  void RotateItemsForward();
  void RotateItemsBackward();
  /// Turns the items of the cell's neighbours clockwise; the cell keeps its own.
  void RotateItemsAroundCell(Ref<Cell> cell);
  void RotateItemsAroundCellReverse(Ref<Cell> cell);

  /// An empty handler keeps the old one.
  void SetCellCallback(CellCallback handler);
  void SetPointerCallbacks(const BoardPointerCallbacks& callbacks);
  void SetPromptIconEnabled(bool on);
  void SelectFirstEmptyCell();
  void RefreshObjectSelection();
  /// Shows or hides the badge of every body.
  void ShowActorHints(bool shown);
  void ShowMarks(const List<Ref<Cell>>& marked);
  void ShowAltMarks(const List<Ref<Cell>>& marked);
  void ClearMarks() { ShowMarks({}); }
  void ClearAltMarks() { ShowAltMarks({}); }
  bool IsBlocking() const override { return false; }
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override { return false; }

  /// Destroys the special dice and empties every cell.
  void ResetCells();
  void ResetCellsKeepOccupants();
  void DestroySpecialDice();
  /// Asks each die of the active kind on the board its flag question.
  void NotifyActiveDice();
  void ExpireAllItems();
  void DestroyAllItemViews();
  void AddItemToAllCells(StatusKind kind);

  /// Throws `count` items from beside the board. `None` draws a common kind for each; without a target each effect
  /// draws a cell that has room.
  void QueueEffects(Ref<Cell> target, StatusKind kind, int count, Ref<GameAction> parent,
                    const BoardEffectOptions& options = {});
  void QueueConsumeAllItems(Ref<Cell> cell, MultiTargetHandler callback, Ref<GameAction> parent,
                            const ConsumeOptions& options = {});
  void QueueConsumeItemsOfKind(Ref<Cell> cell, StatusKind kind, MultiTargetHandler callback, Ref<GameAction> parent,
                               const ConsumeOptions& options = {});
  /// A triggering change to Tar converts the item.
  void QueueCellItemChange(Ref<CellItem> item, const ItemChange& change, Ref<GameAction> parent, float delay = 0,
                           Ref<Die> die = nullptr);
  /// The board carries the transfer out, unless a die is given to do it.
  void QueueItemTransfer(Ref<CellItem> item, Ref<Cell> source, Ref<Cell> target, Ref<GameAction> parent,
                         const ItemTransferOptions& options = {}, Ref<Die> die = nullptr);
  /// Has a die in the lineup roll for show, then calls back.
  virtual void QueueDieTargetAction(Ref<Die> die, Ref<GameAction> parent, DieTargetCallback callback);
  /// Queues an action that runs `routine` if there is one, then `afterRoutine` (one of the effect routines below),
  /// then `finished`; and starts the queue.
  void QueueCoroutineAndRun(CoroutineActionCallback afterRoutine, const std::string& parameters = {},
                            Callback<void()> finished = {}, CoroutineActionRoutine routine = {},
                            const List<Ref<Die>>& targets = {});
  /// Has `die` deal the items of these cells out among them, none to the cell that it came from.
  void ShuffleItems(const List<Ref<Cell>>& among, Ref<Die> die, Ref<GameAction> parent);

  /// Seals the current face of up to `count` ordinary dice on these cells, and returns them in the order drawn.
  List<Ref<Die>> CommandRandomDice(int count, const List<Ref<Cell>>& among, Ref<GameAction> parent);
  /// Seals the current face of every die on these cells.
  void CommandAllDice(const List<Ref<Cell>>& among);
  /// Rolls the special dice of this name; all of them for an empty name.
  void RollSpecialDice(const std::string& name);
  void NotifySpecialDiceOfTurn(int turn);
  void RemoveDiceNamed(const std::string& name);
  void RemoveSpecialDice();

  /// Creates dice and throws them at the empty ones of these cells. Gives none when there is no such cell: an empty
  /// list rather than a null one, since a list here is never null and every caller only walks it.
  List<Ref<Die>> SpawnDice(const std::string& name, int count, const List<Ref<Cell>>& among, Ref<GameAction> parent);
  /// Stands new dice on empty cells without a throw. The occupied and the used cells leave the list.
  void SpawnDiceOnCells(Ref<DieDefinition> definition, int count, List<Ref<Cell>>& among);
  /// Throws a copy of `source` at these cells; none when no cell takes it.
  Ref<Die> SpawnDieCopy(const List<Ref<Cell>>& among, Ref<GameAction> parent, Ref<Die> source);
  Ref<Die> SpawnLastSpecialDie(const List<Ref<Cell>>& among, Ref<GameAction> parent);
  /// The cells that have or get an overlay leave the list.
  void PlaceOverlays(Ref<CellEffectDefinition> definition, int count, List<Ref<Cell>>& among);

  void AddReactiveObject(Ref<ConsumablePoolEntry> entry);
  /// Lifts the reactive objects off the cells and back to their places.
  void LayoutReactiveObjects();
  /// The tile beside the cell on which a reactive object can stand.
  Ref<BoardFootprintTile> FootprintTileOf(Ref<Cell> cell) const;
  /// Shows the tiles that are free, while the player has an object in hand; or hides them all.
  void ShowFreeFootprints(bool on);
  void AddSpriteObject(Ref<RowTextPair> entry);
  void RemoveSpriteObject(Ref<RowTextPair> entry);
  void RemoveSpriteObjectInstance(Ref<SpriteBoardObject> object);
  void ClearSpriteObjects();
  void LayoutSpriteObjects();
  void ClearObjects();

  /// The effect routines, for `QueueCoroutineAndRun`. Each reads its count, cells, direction or names from the
  /// running action's parameters, and most queue their work under it.
  void SwapItemsWithFacing(Ref<CoroutineAction> action);
  void ShiftItemsAlongRing(Ref<CoroutineAction> action);
  void ConsumeOnCellsRoutine(Ref<CoroutineAction> action);
  void ThrowRandomLineupDice(Ref<CoroutineAction> action);
  /// Seals random dice and sends them back to the lineup.
  void CommandRandomDiceRoutine(Ref<CoroutineAction> action);
  void SendHazardsFromEdge(Ref<CoroutineAction> action);
  void SendHazardFromRandomSide(Ref<CoroutineAction> action);
  void SendWaveFromEdge(Ref<CoroutineAction> action);
  /// Forces the next roll of every ordinary die on the board to the face that it shows.
  void LockAllFaces(Ref<CoroutineAction> action);
  void LockRandomFaces(Ref<CoroutineAction> action);
  void RollNamedSpecialDice(Ref<CoroutineAction> action);
  void RollNamedSpecialDiceTwice(Ref<CoroutineAction> action);
  void SpawnDiceRoutine(Ref<CoroutineAction> action);
  /// Sends the named dice back to the lineup.
  void DieValueToNamedDice(Ref<CoroutineAction> action);
  void DieValueToNamedDiceAndThrowOthers(Ref<CoroutineAction> action);
  void SpawnDiceViaBattleScene(Ref<CoroutineAction> action);
  /// Rolls dice in the lineup for show, and forces their next roll to their current face.
  void LineupDiceTargetAction(Ref<CoroutineAction> action);
  void AllLineupDiceTargetAction(Ref<CoroutineAction> action);
  void CommandOneRandomDie(Ref<CoroutineAction> action);
  void CommandTwoRandomDice(Ref<CoroutineAction> action);
  void CommandDiceOnCells(Ref<CoroutineAction> action);
  void AddTopDiceToParty(Ref<CoroutineAction> action);
  void ClearParty(Ref<CoroutineAction> action);
  void RemoveTargetDiceFromParty(Ref<CoroutineAction> action);
  /// Makes the items persistent.
  void TriggerItemsOnCells(Ref<CoroutineAction> action);
  /// Makes the items timed.
  void TriggerItemsOnCellsWithValue(Ref<CoroutineAction> action);
  void ThrowLastLineupDie(Ref<CoroutineAction> action);
  void LockFaceOfFirstLineupDie(Ref<CoroutineAction> action);
  void RotateTypeCycleForward();
  void RotateTypeCycleBackward();

  int Priority() override { return kLatePriority; }
  bool AcceptsPre(Ref<GameAction> action) override;
  bool Accepts(Ref<GameAction> action) override;
  FloatCoroutine React(Ref<GameAction> action) override;
  /// An ordinary die that is thrown onto a reserved item has its face sealed.
  bool AcceptsPost(Ref<GameAction> action) override;
  FloatCoroutine PostReact(Ref<GameAction> action) override;

  int width = 4;
  int secondSize = 2;  ///< The number of rows.
  List<Ref<Cell>> cells;
  List<Ref<Transform>> reactiveAnchors;
  List<Ref<Transform>> spriteAnchors;
  Ref<CharacterSlot> auxReference;  ///< Holds the scene's battle character.
  Ref<GameObject> thirdSlotDecoration;
  Ref<Transform> effectOrigin;  ///< Where items fly from when their action names no source.
  Ref<GamepadPrompt> prompt;
  Ref<DiceLineup> lineup;

  Ref<SelectionGroup> cellSelection;
  Ref<SelectionGroup> objectSelection;
  Ref<Cell> currentCell;  ///< The cell with the gamepad's focus.
  List<Ref<ReactiveBoardObject>> reactiveObjects;
  /// One for each cell, in the cells' order.
  List<Ref<BoardFootprintTile>> footprintTiles;
  List<Ref<SpriteBoardObject>> spriteObjects;
  CellCallback itemsChangedListener;

 private:
  void OnDestroy() override;
  void CreateSelections();
  void OnCellItemsChanged(Ref<Cell> cell);
  void OnCellItemAdded(StatusKind kind, bool countFlag);
  void OnCellClicked(Ref<Cell> cell);
  void OnCellRefused(Ref<Cell> cell) { pointer.cellRefused(cell); }
  void OnCellSignal(Ref<Object> value);
  /// The cell under the tile tells the pointer, which stands the object in hand on it.
  void OnFootprintTileClicked(Ref<BoardFootprintTile> tile);
  void OnCellOverlayHighlight(Ref<Cell> cell, bool on);
  void OnCellItemSelected(Ref<CellItem> item, bool on);
  void OnCellHighlight(Ref<Cell> cell, bool on);
  void OnTurnStarted(int turn);
  void OnRoundChanged(int round);
  void OnEncounterStarting(Ref<EncounterRecord> record);
  void OnEncounterFinished(Ref<ChallengeDefinition> result);

  void ShiftDice(const List<Ref<Cell>>& ring, Ref<Cell> Cell::* destination);
  void RotateItems(const List<Ref<Cell>>& among);

  void ThrowAnywhere(Ref<DieActor> actor);
  void ChangeItemsOnCells(Ref<CoroutineAction> action, const ItemChange& change);

  void PlaceEffectItem(Ref<EffectAction> action);
  void OnEffectItemPlaced(Ref<EffectAction> action);
  FloatCoroutine RunEffect(Ref<EffectAction> action);
  FloatCoroutine ConsumeItemsFromCell(Ref<MultiTargetAction> action);
  FloatCoroutine ConsumeItemsFromCells(Ref<MultiTargetAction> action);
  FloatCoroutine ConsumeItems(Ref<MultiTargetAction> action, Ref<Cell> cell, List<Ref<CellItem>> selected);
  void ApplyCellItemChange(Ref<CellItemAction> action);
  void TransferItem(Ref<ItemTransferAction> action);

  Ref<BoardConfig> config;
  int nextItemId = 0;
  Callback<void(StatusKind, bool)> statListener;
  Callback<void()> boardChanged;
  CellCallback cellClickedHandler;
  BoardPointerCallbacks pointer;
};

}  // namespace pebblor
