#pragma once

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/core/ordered_map.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/framework/movement/movable_object.h"
#include "runlogic/ui/framework/selection_group.h"

namespace pebblor {

class Board;
class Cell;
class ChallengeDefinition;
class Die;
class DieActor;
class DieTargetAction;
class EncounterRecord;
class GameAction;
class GamepadPrompt;
class MeshRenderer;
class RollAction;
class RollGroupAction;

/// Where and how a die is thrown. Without a target it lands on a random candidate that takes it, and without
/// candidates on any empty cell.
struct ThrowOptions {
  Ref<Cell> target;
  List<Ref<Cell>> candidates;
  Ref<GameAction> parent;
  bool chooseFace = false;  ///< The player picks the face.
  bool animate = false;     ///< The body plays its entrance.
};

/// The row of the player's dice beside the board. It keeps the books of a turn (who may still be thrown, who was, the
/// round, what counts as the first and the last roll), turns a throw into a roll group, finds the group's cell when
/// it runs, and builds the record that the body rolls with.
class DiceLineup : public MovableObject {
 public:
  /// The die, or none once it is put down or left, and its body.
  using DieHandler = Callback<void(Ref<Die>, Ref<DieActor>)>;

  /// Starts following the managers that exist by now. Calling it again changes nothing.
  void Init();
  void SetHandlers(DieHandler onHeld, DieHandler onHovered, NavigateOutHandler onNavigateOut = {},
                   SelectionChangedHandler onSelectionChanged = {});
  void SetPromptIconEnabled(bool enabled);

  /// Spawns the die's body in the next slot.
  void AddDie(Ref<Die> die);
  /// Destroys the die and its body.
  void OnDieRemoved(Ref<Die> die);
  /// Parks the body of a dismissed die at the dismiss anchor.
  void RemoveDie(Ref<Die> die);
  /// Lets go of the body of a die that stays in the party but has left the board for good, and closes the ranks.
  void ReleaseBody(Ref<DieActor> actor);
  void Clear();

  Ref<RollGroupAction> QueueRollGroup(Ref<DieActor> actor, Ref<Die> die, const ThrowOptions& options = {});
  /// Settles the group's cell and books the throw, or cancels the group when no cell takes the die.
  void ChooseTarget(Ref<RollGroupAction> group);
  /// Books the roll and has the body roll. A die that stands on a cell rolls in place.
  void RollDie(Ref<DieActor> actor, Ref<Cell> target, Ref<RollAction> action, bool lineupThrow, bool chooseFace);
  /// Has the body roll only to show a value; nothing is booked.
  static void CreateRollRecord(Ref<Die> die, Ref<DieActor> actor, Ref<DieTargetAction> action);
  /// Moves the body back to its slot and makes it ready again.
  FloatCoroutine ReturnToLineup(Ref<DieActor> actor);

  /// Takes in a body that replaced another on the board, as already thrown.
  void MarkRolled(Ref<DieActor> actor);
  /// No die can be thrown for the rest of the turn.
  void ExhaustReady();
  /// Sends every thrown die that may leave its cell back to its slot, to be thrown again, and waits until all are
  /// back.
  FloatCoroutine ResetRolled();
  void ExhaustDie(Ref<DieActor> actor);
  void AddToReady(Ref<DieActor> actor);
  bool RemoveFromReady(Ref<DieActor> actor) { return readyDice.Remove(actor); }

  /// The round advances once the action queue has run empty.
  void RequestRoundAdvance() { roundAdvancePending = true; }
  void AdvanceRound();

  /// Each of the two statuses makes the next throw of a party die a first, or a last, roll.
  void AddFirstRollStatus();
  void AddLastRollStatus();
  void RemoveFirstRollStatus();
  void RemoveLastRollStatus();
  /// Every roll is a first roll until the turn ends.
  void ForceFirstRoll() { forceFirstRoll = true; }
  bool IsFirstRollBoosted() const { return firstRollStatus || forceFirstRoll; }

  /// Puts the bodies into their slots and rebuilds the ready list. With `checkDie` they become throwable, and a die
  /// that holds on to its cell stays there, unless `force` is set.
  void Relayout(bool checkDie, bool force);
  /// Puts the bodies back into their slots, then makes the lists again from the party alone.
  void ResetLists();
  /// Lists the body of every party die as in the lineup and ready, without moving it.
  void AddPartyBodies();
  /// Rebuilds what the gamepad can select.
  void Rebuild();
  /// Hands the slots out again to the bodies of party dice, without moving them.
  void AssignOwnedSlots();
  /// Lets every ready die strike its ready pose, or leave it.
  void RefreshDieStates();
  void ClearAnimatorFlags();
  /// Undoes single replaced faces, and with `all` replaced sets of faces too.
  void RestoreChangedFaces(bool all);
  void ReleaseHeld();
  void ResetAll();
  void PrepareAllForTurn();
  void StopThrowPresenters();
  void NotifyLineupReset();
  void NotifyTurnStart();

  /// The ready body in the lowest slot.
  Ref<DieActor> FirstReadyDie() const;
  /// The ready body in the highest slot.
  Ref<DieActor> LastReadyDie() const;
  /// -1 for what is no slot.
  int SlotIndexOf(Ref<Transform> slot) const { return slotTransforms.IndexOf(slot); }
  /// The party dice that have not rolled this turn.
  int CountUnrolledDice() const;

  /// Makes the body report to this lineup.
  void Adopt(Ref<DieActor> actor);
  void OnActorHeld(Ref<DieActor> actor, Ref<Die> die, bool held);
  void OnActorHovered(Ref<DieActor> actor, Ref<Die> die, bool hovered);

  Ref<Transform> diceParent;
  List<Ref<Transform>> slotTransforms;  ///< One for every die, also for those forced in beyond the capacity.
  Ref<Transform> dismissAnchor;
  /// The tray that the party's dice stand on, which what is laid over the screen keeps clear of.
  Ref<MeshRenderer> trayBody;
  Ref<GamepadPrompt> prompt;
  Ref<Board> board;
  Ref<SelectionGroup> selection;

  List<Ref<DieActor>> allDice;         ///< In slot order.
  List<Ref<DieActor>> joinedDice;      ///< As `allDice`, but a dismissed die stays.
  List<Ref<DieActor>> selectableDice;  ///< Party dice that are neither hidden nor on a cell.
  List<Ref<DieActor>> readyDice;
  List<Ref<DieActor>> usedDice;
  OrderedMap<Ref<DieActor>, int> rollCounts;  ///< Since the last relayout.
  Ref<DieActor> dismissedActor;
  Ref<DieActor> heldActor;
  DieHandler heldChanged;
  DieHandler hoverChanged;

  int round = 1;
  int rollGroupsQueued = 0;  ///< In this encounter.
  int rollsThisTurn = 0;
  bool roundAdvancePending = false;
  bool firstRollStatus = false;
  bool lastRollStatus = false;
  bool forceFirstRoll = false;
  bool turnActive = false;

 protected:
  void OnDestroy() override { Unsubscribe(); }

 private:
  void Subscribe();
  void Unsubscribe();
  void OnEncounterStarted(Ref<EncounterRecord> record);
  void OnTurnEnding(int nextTurn);
  void OnTurnStarted(int turn);
  void OnTurnClosing(int turn);
  void OnEncounterFinished(Ref<ChallengeDefinition> result);
  void OnRunEnded();
  void OnQueueIdle();

  List<Ref<DieActor>> AllAndDismissed() const;
  void ForgetBody(Ref<DieActor> actor);
  void PlaceInSlot(Ref<DieActor> actor, int index);
  void MarkUsed(Ref<DieActor> actor);
  void RemoveStatuses();
  Ref<Cell> FindTarget(Ref<RollGroupAction> group) const;
  void BookThrow(Ref<RollGroupAction> group);
  /// Where a returning body belongs.
  Ref<Transform> HomeOf(Ref<DieActor> actor);
  /// Whether the body has a slot here to come back to.
  bool HasPlaceFor(Ref<DieActor> actor) const;
};

}  // namespace pebblor
