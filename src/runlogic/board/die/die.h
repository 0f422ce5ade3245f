#pragma once

#include <string>
#include <string_view>

#include "runlogic/actions/action_reactor.h"
#include "runlogic/actions/die_actions.h"
#include "runlogic/actions/handler_actions.h"
#include "runlogic/actions/item_actions.h"
#include "runlogic/actions/roll_actions.h"
#include "runlogic/board/action_options.h"
#include "runlogic/board/actor/face_display_data.h"
#include "runlogic/board/die/die_flags.h"
#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

class Animator;
class ChallengeDefinition;
class DiceLineup;
class DieConfig;
class DieDefinition;
class DieTrait;
class DieUpgradeDefinition;
class EncounterDefinition;
class EncounterRecord;
class ProjectileAction;
class RollRecord;
class SaveRecord;
enum class DieClass;

/// What a new die is made from.
struct DieBinding {
  Ref<DieDefinition> definition;
  Ref<DieTrait> trait;
};

/// How many faces show each row, in the order of first appearance.
using FaceCounts = OrderedMap<Ref<DieFace>, int>;

/// The rules of one die, and the base of every die kind: six faces with their abilities, the faces that are sealed,
/// blocked or forced, one piece of gear and a cell. It outlives its body, the `DieActor`, which is the reactor that
/// the queue knows and which forwards each phase to the die. Kinds differ only by the hooks they override.
///
/// Face numbers run from 1 to 6, and face indices from 0 to 5.
class Die : public CachedBehaviour, public IActionReactor {
 public:
  /// The bodies, among the actor prefabs.
  static constexpr const char* kBodyPrefab = "DieBody";
  static constexpr const char* kSpecialBodyPrefab = "SpecialDieBody";
  static constexpr const char* kAlternateBodyPrefab = "AlternateDieBody";
  /// The speech bubbles, among the overlay prefabs.
  static constexpr const char* kBubblePrefab = "SpeechBubble";
  static constexpr const char* kSecondBubblePrefab = "ShoutBubble";
  /// A line's key is the prefix, the definition's name and the ending; then the separator and a suffix, if any.
  static constexpr const char* kSpeechPrefix = "Speech_";
  static constexpr const char* kSpeechEnding = "_Line";
  static constexpr const char* kSpeechSeparator = "_";
  /// The lines of a foe that leaves the board: by its own face, for want of room to move, or sent off by the party.
  static constexpr std::string_view kRetreatSpeech = "Speech_Retreat";
  static constexpr std::string_view kNoRoomSpeech = "Speech_NoRoom";
  static constexpr std::string_view kSentOffSpeech = "Speech_SentOff";
  static constexpr std::string_view kFledSpeech = "Speech_Fled";

  // Its making and its end.

  /// Called by the dice inventory on every new die. Takes the definition, class and trait, then calls `Init`.
  virtual void Bind(const DieBinding& binding);
  /// Called at the end of `Bind`, before any saved state is loaded. Builds the faces.
  virtual void Init();
  void SetLineup(Ref<DiceLineup> lineup, Ref<Board> board);
  /// Changes the die's class and has the inventory count again.
  void SetKind(DieClass newKind);
  void AddTag(int tag) { tags.Add(tag); }
  /// False for the special dice that encounters put on the board; they skip most reactions.
  bool IsActiveKind() const;
  bool HasCategoryFlag() const;
  bool IsActorMissing() const { return !actor; }
  bool IsNextInRoster() const;
  /// The definition's name.
  const std::string& Key() const;
  Ref<DieConfig> GetConfig();

  /// Creates the body and shows the faces on it. The caller runs its `Setup` and registers it with the queue.
  Ref<DieActor> SpawnActor();
  /// Takes the body off its cell, out of the lineup's used dice and out of the queue, and destroys it.
  virtual void DespawnActor();
  /// Called when the die is given up, or has left the board for good. Despawns it, removes its gear and destroys it.
  virtual void DestroyDie();
  /// Called when the die is dismissed from the party. Marks it, tells the gear and frees its cell.
  virtual void KnockOut();
  /// Called on a new die that the player would not take into the party. By default it goes as a given-up die does.
  virtual void NotifyDeclined() { DestroyDie(); }
  /// Also makes the body that cell's occupant. None takes the die off its cell and leaves the occupant alone.
  void PlaceOnCell(Ref<Cell> newCell);
  /// Shows the body and registers it with the queue, or the reverse.
  void Activate();
  void Deactivate();

  // Faces. Each operation that changes one makes a new ability for it and refreshes the body.

  int GetFaceNumber() const { return currentFaceIndex + 1; }
  Ref<DieFace> GetCurrentFace() const { return currentFaces[currentFaceIndex]; }
  void InitFacesFromDefinition();
  /// Rebuilds the base, current and active faces, without a refresh.
  void InitFacesFromList(const List<Ref<DieFace>>& rows);
  /// These three change the current faces only, and do nothing without a body.
  void RebuildCurrentFaces();
  void RestoreBaseFaces();
  void SetFace(Ref<DieFace> row, int faceNumber);
  /// These three change the current faces only.
  void SetCurrentFaces(List<Ref<DieFace>> rows);
  void SetAllCurrentFaces(Ref<DieFace> row);
  void ReplaceFaces(Ref<DieFace> oldRow, Ref<DieFace> newRow);
  /// These four change the base faces too, so the change lasts.
  void ReplaceFacesEverywhere(Ref<DieFace> oldRow, Ref<DieFace> newRow);
  void SetFacesTo(const List<int>& faceNumbers, Ref<DieFace> row);
  void SetAllFaces(Ref<DieFace> row);
  void SetFaces(List<Ref<DieFace>> rows);
  /// Has the lineup restore the base faces when the encounter ends.
  void MarkFacesReplaced() { facesReplaced = true; }
  /// Has the lineup restore the base faces at every turn start.
  void MarkFaceReplaced() { faceReplaced = true; }
  /// Publishes the base or the current faces as the active ones, and shows them. Needs a body.
  void RefreshFaces(bool fromBase = false, bool firstShow = false);

  /// The numbers of the current faces with this row's id; none for no row.
  List<int> FacesShowing(Ref<DieFace> row) const;
  List<int> FacesShowingBlockedRow() const { return FacesShowing(blockedFace); }
  List<int> FacesShowingForcedRow() const { return FacesShowing(forcedFace); }
  List<int> FacesWithAbilityRow(Ref<DieFace> row, bool fromBase) const;
  /// The active faces that are neither special nor excluded.
  FaceCounts CountActiveFaceRows() const;
  /// The active faces that are not excluded.
  FaceCounts CountActiveUsableFaceRows() const;
  /// The active faces that are special and not excluded.
  FaceCounts CountActiveSpecialFaceRows() const;
  FaceCounts CountBaseFaceRows() const;
  /// Every distinct row is equally likely.
  Ref<DieFace> RandomBaseFaceRow() const;
  /// Each ability on its base, current or active faces once, in that order.
  List<Ref<Ability>> FaceAbilities() const;

  // The roll.

  /// Keeps the next roll off this row. A forced row wins over a different blocked one, and yields to the same one.
  void SetBlockedFace(Ref<DieFace> row);
  /// Makes the next roll land on this row.
  void SetForcedFace(Ref<DieFace> row);
  /// Called by the lineup when an encounter starts and finishes. Clears both rows and tells the gear.
  virtual void ClearFaceOverrides();
  /// Clears both rows without telling the gear, as every roll does.
  void ResetFaceOverrides();
  /// A face that shows the forced row, or else the current one.
  int GetFaceNumberToUse() const;
  /// Asked by the body before it draws. Gives the faces that show the forced row, or else all six; a repeated number
  /// weighs more, and an empty list means all six.
  virtual List<int> GetAllowedFaces(Ref<RollRecord> record);
  /// Called by the body once the face is decided. Stores `lastRoll`, turns the face and applies it.
  virtual void OnRolled(Ref<RollRecord> record);
  /// Places the die on the record's cell and fires the face, unless it is sealed.
  void ApplyRolledFace(int index, Ref<RollRecord> record);
  /// Called at the end of `ApplyRolledFace`, also for a sealed face.
  virtual void AfterRolledFace(Ref<RollRecord> record) {}
  /// Called by the body after `OnRolled`, for a throw from the lineup only.
  virtual void OnRollRecordFlagged(Ref<RollRecord> record) {}
  /// Called by the body when it starts to show a face. The record is none when that is not for a roll.
  virtual void OnFaceShown(Ref<Animator> animator, Ref<RollRecord> record) {}
  /// Called by the body when the roll's animation is over.
  virtual void OnRollShown(Ref<RollRecord> record) {}
  /// Lets the ability of the rolled face, or of this one, preview the roll.
  void ShowRolledAbility(Ref<RollRecord> record);
  void ShowAbilityAt(int index, Ref<RollRecord> record);
  /// Tells the current face's ability that the die has moved.
  void AskCurrentAbility(Ref<ProjectileAction> move);

  // Seals. A sealed face does not fire.

  bool HasSealedFaces() const { return !sealedFaces.IsEmpty(); }
  bool IsCurrentFaceSealed() const { return sealedFaces.Contains(GetFaceNumber()); }
  /// Seals one face that can be sealed at once, outside the queue. False, doing nothing, when no such face is left.
  bool SealRandomFace();
  /// Called by the seal routine. They pass over faces whose ability cannot be sealed, and note in `seal` what they did.
  virtual void SealCurrentFace(Ref<DieRowAction> seal);
  virtual void SealAllFaces(Ref<DieRowAction> seal);
  virtual void SealRandomFaces(Ref<DieRowAction> seal);
  /// The gear may refuse. True when something was unsealed.
  virtual bool UnsealCurrentFace();
  virtual bool UnsealAllFaces();

  // Reactions. The body asks each test, and awaits the routine where it holds.

  int Priority() override { return kLatePriority; }
  /// The gear's answer, false without gear.
  bool AcceptsPre(Ref<GameAction> action) override;
  /// Whether the action is for this die or its gear to carry out.
  bool Accepts(Ref<GameAction> action) final;
  /// Lets the gear react, then carries the action out.
  FloatCoroutine React(Ref<GameAction> action) override;
  /// Typed tests, asked only by a kind's own `AcceptsPre` and `AcceptsPost`.
  virtual bool CanPreReactToRollGroup(Ref<RollGroupAction> group) { return false; }
  virtual bool CanPreReactToRoll(Ref<RollAction> roll) { return false; }
  virtual bool CanPreReactToEffect(Ref<EffectAction> effect) { return false; }
  virtual bool CanPreReactToProjectile(Ref<ProjectileAction> move) { return false; }
  virtual bool CanPreReactToDieRow(Ref<DieRowAction> seal) { return false; }
  virtual bool CanPostReactToRollGroup(Ref<RollGroupAction> group) { return false; }
  virtual bool CanPostReactToRoll(Ref<RollAction> roll) { return false; }
  virtual bool CanPostReactToEffect(Ref<EffectAction> effect) { return false; }
  virtual bool CanPostReactToProjectile(Ref<ProjectileAction> move) { return false; }
  /// Asks the typed test of the action's class, for a kind's `AcceptsPre` or `AcceptsPost`; false for other classes.
  bool PassesTypedPreTest(Ref<GameAction> action);
  bool PassesTypedPostTest(Ref<GameAction> action);

  // Hooks of the body and the board. "The gear's" means that of its hook, and true or nothing without gear.

  /// Called at the end of `SpawnActor`.
  virtual void OnActorSpawned() {}
  /// An event of the die's own actions, with its flag and value. A kind that answers it overrides this.
  virtual void OnActorEvent(bool flag, int value) {}
  /// Called at the end of the body's `Setup`.
  virtual void OnActorReady() {}
  /// Called at the end of `RefreshFaces`.
  virtual void OnFacesRefreshed() {}
  /// Called by the body when it is picked up or put down, and with false at every landing. Tells the gear and resets
  /// the body's priority.
  virtual void OnSelectedChanged(bool selected);
  /// Called by the body after it has run the handler of one of this die's abilities.
  virtual void AfterAbilityEffect(Ref<AbilityEffectAction> action) {}
  /// Asked by the body, the cell and the lineup when the dice return; false keeps the die on its cell. False when it
  /// is knocked out or removed, else the gear's.
  virtual bool LeavesCellOnReturn();
  /// Asked by the seal routine alone; false protects the die. False when it is knocked out or removed, else the gear's.
  virtual bool IsAvailable();
  /// Asked before the die is sent back to the lineup; false cancels that. The gear's.
  virtual bool CanLeaveCellNow(Ref<GameAction> action);
  /// Asked before another die knocks this one off its cell.
  virtual bool AcceptsDieToDie(Ref<GameAction> action) { return true; }
  /// Called after another die has knocked this one off its cell.
  virtual void AfterDieToDie() {}
  /// Asked before the die is moved together with others.
  virtual bool CanShift() { return true; }
  /// Asked by `QueryHook`, before the board or the body moves the die to this cell.
  virtual bool AskHook(Ref<Cell> target) { return true; }
  bool QueryHook(Ref<Cell> target) { return AskHook(target); }
  /// Called by the body when a move has arrived, before the current ability is told.
  virtual void AfterFlight() {}
  /// Asked by `Cell::AskOccupant` and `Cell::AskOccupantWith`.
  virtual bool OccupantQuery() { return true; }
  virtual bool OccupantQueryWith(Ref<Object> value) { return true; }
  /// Called by its cell at every round change, with the kinds of the timed items that ran out.
  virtual void OnItemsExpired(const List<StatusKind>& kinds) {}
  /// Called when a transfer that asks for it has been aimed at this die's cell.
  virtual void OnItemReceived(Ref<ItemTransferAction> transfer) {}
  /// Asked by the board when it stands the die on a cell without a throw: the index of the face to show.
  virtual int GetStartingFace() { return 0; }
  /// Asked by the lineup and the pointer of each cell that the die might be thrown at. The gear's.
  virtual bool CanTargetCell(Ref<Cell> target);
  /// Asked by the pointer while the die is aimed at a cell: the cells to show with the first marker.
  virtual List<Ref<Cell>> GetAimCells(Ref<Cell> target) { return {}; }
  /// The same for the second marker. The gear's hover cells.
  virtual List<Ref<Cell>> GetAimCellsAlt(Ref<Cell> target);

  // Hooks of the turn, called by the lineup, the inventory and (for special dice) the board.

  /// Called when an encounter is entered, or the die joins during one. The gear's.
  virtual void OnEncounterEntered(Ref<EncounterRecord> record);
  /// Called once the encounter's starting effects are on the board.
  virtual void OnDefinitionEffectsApplied() {}
  /// Called at every round change. Tells the gear and resets the body's priority.
  virtual void OnRoundChanged(int round);
  /// Called when the player ends the turn, while thrown dice still stand on their cells.
  virtual void OnTurnEnding() {}
  /// Called with the coming turn's number, as the first step toward it. The gear's.
  virtual void OnNextTurn(int turn);
  /// Called in the new turn, once the dice are back in the lineup.
  virtual void OnTurnStarted() {}
  /// Called last, after the new turn has started. Tells the gear and clears `flags.removed`.
  virtual void OnTurnClosing();
  /// Called when the die starts to fly back to the lineup in the middle of a turn.
  virtual void OnReturningToLineup() {}
  /// Called when the encounter finishes; the result is none when it was only closed. The gear's.
  virtual void OnEncounterFinished(Ref<EncounterDefinition> encounter, Ref<ChallengeDefinition> result, int turn);
  /// Called by the challenge list. The gear's.
  virtual void OnChallengePlayed(Ref<ChallengeDefinition> challenge);
  virtual void OnChallengeChosen(Ref<ChallengeDefinition> challenge);
  /// Asked whether the die adds to the cost of a turn past the limit, when it is shown or being charged. The gear's.
  virtual bool SharesTurnLimitValue(bool charging);
  /// Asked how much it adds, given the usual share.
  virtual int TurnLimitValueShare(int share) { return share; }
  /// Lets the die change the whole cost, after the shares are summed.
  virtual int AdjustTurnLimitValue(int value) { return value; }
  /// Called when that cost has been charged. The gear's.
  virtual void OnTurnLimitCharged(int share);

  // Hooks of the party, called by the dice inventory.

  /// Called last when the die has joined.
  virtual void OnAdded() {}
  /// These three are the gear's.
  virtual void OnOtherDieAdded(Ref<Die> other);
  virtual void OnPartyChanged();
  /// Asked of every die of the active kind when the board notifies them, and after a change of the party. No gear
  /// answers it, so it is false unless the kind answers.
  virtual bool AskGearFlag() { return false; }
  /// Called when the coins have fallen below 0, before the run is lost for it.
  virtual void OnOutOfCoins();
  /// Lets the die change a shop price. The gear's, or the value.
  virtual int AdjustOfferValue(int value);
  /// Called in this order when the player confirms a choice on a screen.
  virtual void OnChoiceConfirmed(int first, int second) {}
  virtual void OnChoiceApplied(int first, int second) {}

  // Hooks that the base game offers to kinds and gear but does not call itself.

  /// Hands the action to the gear, and marks the body as settled.
  virtual void AskGear(Ref<GameAction> action);
  virtual void OnActionSignal(Ref<GameAction> action) {}
  virtual void CopyEffectAcrossBoard(Ref<Object> source, Ref<GameAction> action) {}
  virtual void ApplyRoundFace() {}
  virtual List<StatusKind> NewRuleKindList() { return {}; }

  // Texts for the info panels.

  /// A line to add to the die's description.
  virtual std::string ExtraDescription() { return {}; }
  /// A line to add to one face's description.
  virtual std::string GetFaceInfoText(Ref<DieFace> face) { return {}; }
  /// Fills the die's numbers into a description.
  virtual std::string FormatDescription(const std::string& text) { return text; }

  // The ready pose: a die in the lineup fidgets when throwing it now would earn a bonus.

  bool ReadyPoseTest();
  bool IsReadyPose() { return ReadyPoseTest(); }
  virtual bool ReadyHookAlways() { return false; }
  /// Whether the trait or a face cares about being thrown first; and about being thrown last.
  virtual bool ReadyHookTraitA();
  virtual bool ReadyHookTraitB();
  /// Whether a throw now would count as the first of the turn; and as the last.
  virtual bool ReadyHookOwnerCount();
  virtual bool ReadyHookOwnerFlags();

  // Gear, upgrades and the save.

  /// Breaks the gear that it had.
  void SetGear(Ref<Gear> newGear);
  void RemoveGear();
  bool CanBeUpgraded() const;
  /// 0 goes back to the definition; a number without an upgrade row does nothing.
  void ApplyUpgrade(int number, bool silent = false);
  void ApplyUpgradeRow(Ref<DieUpgradeDefinition> row, bool silent);
  void UpgradeRandomly();
  /// Called for every upgrade row that is applied, also on loading. Logs it in the run's record unless silent.
  virtual void LogCommandEvent(Ref<DieUpgradeDefinition> row, bool silent);
  /// Counts progress of the first and the second kind in the current command.
  void LogItemEvents(bool first, bool second);
  /// Kinds add their own keys after the base.
  virtual Ref<SaveRecord> ToSaveRecord();
  /// Kinds read their keys after the base, and skip them when `gearOnly`.
  virtual void LoadSaveRecord(Ref<SaveRecord> record, bool gearOnly);

  // Speech.

  /// Shows the die's line with this suffix in a bubble; false when the speech table has none.
  bool Say(std::string_view suffix = {});
  void SayText(const std::string& text);
  /// The same in the second kind of bubble.
  void SayText2(const std::string& text);
  /// Leaves the board by its body's exit under `parent`, and as it sinks says the line of the speech table under
  /// `speechKey`, so that the player sees why it went. An exit that finds the die already gone says nothing.
  void LeaveSaying(Ref<GameAction> parent, std::string_view speechKey);
  void SetAlertState(bool on);

  // Queueing. Call each on the die that is to carry the action out or undergo it. The action becomes the last child
  // of `parent`, or goes to the end of the queue without one.

  /// Throws `count` items at a cell. `None` draws a common kind for each; without a target each effect draws a cell
  /// that has room.
  virtual void QueueEffects(Ref<Cell> target, StatusKind itemKind, int count, Ref<GameAction> parent,
                            const EffectOptions& options = {});
  /// Called when the die handles its own throw. Queues the main roll under the group, with the group's settings.
  virtual void QueueDetailedRoll(Ref<RollGroupAction> group);
  /// Rolls the die again. Queued from within its own roll, the new roll becomes that roll's sibling.
  Ref<RollAction> QueueRoll(Ref<GameAction> parent, const RollOptions& options = {});
  /// Rolls the die for show while it is in the lineup.
  virtual void QueueTargetCallback(Ref<GameAction> parent, DieTargetCallback completion,
                                   Callback<void()> beforeRoll = {}, Ref<DieFace> face = nullptr);
  /// Queues nothing when there is no sequence, no finish callback and no routine. Makes a signal when given none.
  void QueueSignal(Ref<DieSignalAction> signal, Ref<GameAction> parent, SignalRoutine routine = {});
  /// Strikes the die, which then seals its current face or what the options say.
  void QueueDieCommand(Ref<GameAction> parent, const SealOptions& options = {});
  /// The seal itself. It needs a parent, whose tags it takes.
  Ref<DieRowAction> QueueRowAction(Ref<GameAction> parent, const SealOptions& options = {});
  /// Sends the die back to the lineup.
  void QueueDieValue(Ref<GameAction> parent, Callback<void()> completion = {}, float value = 0);
  /// Has this die knock the die that stands on `target` off the board; that may be itself.
  void QueueDieToDieAction(Ref<Cell> target, Ref<GameAction> parent, const DieToDieOptions& options = {});
  /// Runs a kind's own handler at its place in the queue.
  Ref<DieKindEffectAction> QueueKindEffect(DieKindEffectHandler handler, Ref<GameAction> parent,
                                           const KindEffectOptions& options = {});
  /// Runs a gear's handler at its place in the queue.
  Ref<GearEffectAction> QueueGearEffect(Ref<Gear> source, GearEffectHandler handler, Ref<GameAction> parent,
                                        const GearEffectOptions& options = {});
  void QueueCellItemChange(Ref<CellItem> item, const ItemChange& change, Ref<GameAction> parent);
  void QueueItemTransfer(Ref<CellItem> item, Ref<Cell> source, Ref<Cell> target, Ref<GameAction> parent,
                         const ItemTransferOptions& options = {});
  /// Passes the items of each of these cells on to the next.
  void QueueItemRotation(const List<Ref<Cell>>& cells, Ref<GameAction> parent, float delay = 0);
  /// Tests whether the cell holds `count` items of a kind, and calls the one callback or the other.
  void QueuePairEffect(Ref<Cell> target, StatusKind itemKind, int count, PairEffectHandler onSuccess,
                       PairEffectHandler onFailure, Ref<GameAction> parent, Ref<Object> payload = nullptr);
  /// Collects every available item.
  void QueueMultiTarget(Ref<Cell> from, MultiTargetHandler handler, Ref<GameAction> parent,
                        const CollectOptions& options = {});
  /// Asks for one of each common kind, which a die never takes. Always at the end of the queue.
  void QueueMultiTargetKind1(Ref<Cell> from, MultiTargetHandler handler);
  /// Collects the last `count` items, or none when there are fewer.
  void QueueMultiTargetKind3(Ref<Cell> from, int count, MultiTargetHandler handler, Ref<GameAction> parent,
                             const CollectOptions& options = {});
  /// Collects `count` items of a kind, or none when there are fewer.
  void QueueMultiTargetKind4(Ref<Cell> from, StatusKind itemKind, int count, MultiTargetHandler handler,
                             Ref<GameAction> parent, const CollectOptions& options = {});
  /// Collects every item of a kind.
  void QueueMultiTargetKind5(Ref<Cell> from, StatusKind itemKind, MultiTargetHandler handler, Ref<GameAction> parent,
                             const CollectOptions& options = {});
  /// Collects up to `count` items.
  void QueueMultiTargetKind6(Ref<Cell> from, int count, MultiTargetHandler handler, Ref<GameAction> parent);
  /// Collects every item that is not of a kind.
  void QueueMultiTargetKind7(Ref<Cell> from, StatusKind itemKind, MultiTargetHandler handler, Ref<GameAction> parent,
                             const CollectOptions& options = {});
  /// Has the die's lineup take its rolled dice back.
  void QueueLineupReset(Ref<GameAction> parent, float delay = 0);
  void QueueTurnAction(Ref<GameAction> parent, float delay = 0);

  Ref<DieActor> actor;  ///< None while the die is only in the inventory.
  Ref<DieDefinition> definition;
  Ref<DieTrait> trait;
  DieClass kind{};
  int level = 0;  ///< The number of the upgrade that was applied, or 0.
  DieFlags flags;
  Ref<Gear> gear;
  List<int> tags = {0};  ///< The zones that the die may be thrown into.

  List<Ref<DieFace>> baseFaces;  ///< Its own faces.
  List<Ref<Ability>> baseAbilities;
  List<Ref<DieFace>> currentFaces;  ///< With the passing changes.
  List<Ref<Ability>> currentAbilities;
  List<Ref<DieFace>> activeFaces;  ///< As last shown on the body. Rolls fire these.
  List<Ref<Ability>> activeAbilities;
  int currentFaceIndex = 0;
  List<int> sealedFaces;  ///< Face numbers, in the order of sealing.
  Ref<DieFace> blockedFace;
  Ref<DieFace> forcedFace;
  bool facesReplaced = false;
  bool faceReplaced = false;

  Ref<Cell> cell;
  Ref<Cell> redirectCell;  ///< Takes what the die throws at its own cell.
  Ref<DiceLineup> owner;
  Ref<Board> ownerExtra;  ///< The board of that lineup.
  Ref<Object> extra;
  Ref<RollRecord> lastRoll;
  int rollGroupValue = 0;  ///< The turn of its last throw.

 private:
  Ref<Ability> CreateAbility(Ref<DieFace> row);
  void PutCurrentFace(int index, Ref<DieFace> row);
  void PutBaseFace(int index, Ref<DieFace> row);
  bool CanSealFace(int faceNumber) const;
  List<int> SealableFaces() const;
  void SealFaces(const List<int>& faceNumbers, Ref<DieRowAction> seal);
  void ShowSeals();
  void AnnounceUnseal();
  void ShowBubble(const char* prefab, const std::string& text);
  FloatCoroutine SayAndExit(Ref<GameAction> action, std::string speechKey);
  void QueueCollect(Ref<MultiTargetAction> action, Ref<Cell> from, MultiTargetHandler handler, Ref<GameAction> parent,
                    const CollectOptions& options = {});

  bool Concerns(Ref<GameAction> action);
  bool CanReactToSignal(Ref<DieSignalAction> signal);
  bool CanReactToRollGroup(Ref<RollGroupAction> group);
  bool CanReactToEffect(Ref<EffectAction> effect);
  bool CanReactToDieCommand(Ref<DieCommandAction> command);
  bool CanReactToDieRow(Ref<DieRowAction> seal);
  bool CanReactToMultiTarget(Ref<MultiTargetAction> collect);
  bool CanReactToDieKindEffect(Ref<DieKindEffectAction> effect);
  bool CanReactToGearEffect(Ref<GearEffectAction> effect);
  bool CanReactToDieValue(Ref<DieValueAction> recall);
  bool CanReactToPairEffect(Ref<PairEffectAction> test);
  bool CanReactToItemTransfer(Ref<ItemTransferAction> transfer);
  bool CanReactToDieToDie(Ref<DieToDieAction> hit);
  bool CanReactToCellItem(Ref<CellItemAction> change);

  FloatCoroutine RoutineFor(Ref<GameAction> action);
  FloatCoroutine ReactToSignal(Ref<DieSignalAction> signal);
  FloatCoroutine ReactToRollGroup(Ref<RollGroupAction> group);
  FloatCoroutine ReactToEffect(Ref<EffectAction> effect);
  FloatCoroutine ReactToMultiTarget(Ref<MultiTargetAction> collect);
  FloatCoroutine ReactToDieKindEffect(Ref<DieKindEffectAction> effect);
  FloatCoroutine ReactToGearEffect(Ref<GearEffectAction> effect);
  FloatCoroutine ReactToDieValue(Ref<DieValueAction> recall);
  FloatCoroutine ReactToPairEffect(Ref<PairEffectAction> test);
  FloatCoroutine ReactToItemTransfer(Ref<ItemTransferAction> transfer);
  FloatCoroutine ReactToDieToDie(Ref<DieToDieAction> hit);
  FloatCoroutine ReactToItemRotation(Ref<ItemRotationAction> rotation);
  FloatCoroutine ReactToLineupReset(Ref<DieAmountAction> reset);
  FloatCoroutine ReactToDieCommand(Ref<DieCommandAction> command);
  FloatCoroutine ReactToDieRow(Ref<DieRowAction> seal);
  FloatCoroutine ReactToCellItem(Ref<CellItemAction> change);

  FloatCoroutine PerformEffect(Ref<EffectAction> effect);
  void FlyItemView(Ref<CellItem> item, Ref<EffectAction> effect, Vec3 landing);
  void OnEffectResolved(Ref<EffectAction> effect);
  FloatCoroutine CollectItemsFromCell(Ref<MultiTargetAction> collect);
  FloatCoroutine CollectItemsFromTargets(Ref<MultiTargetAction> collect);
  void TakeItem(Ref<MultiTargetAction> collect, Ref<Cell> from, Ref<CellItem> item);
  void CheckCellItems(Ref<PairEffectAction> test);
  void ApplyCellItemChange(Ref<CellItemAction> change);

  Ref<DieConfig> config;
};

}  // namespace pebblor
