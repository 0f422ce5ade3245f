#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/core/list.h"
#include "engine/core/ordered_map.h"
#include "runlogic/actions/action_reactor.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/framework/singleton.h"
#include "runlogic/rules/status_kind.h"

namespace pebblor {

class Board;
class Cell;
class CellEffectDefinition;
class ChallengeDefinition;
class ConsumablePoolEntry;
class DieDefinition;
class EncounterTwist;
class GameAction;
class PlaceDefinition;
class RecordSet;
class Stage;
class StageDefinition;
class TurnCounter;
class UnlockGroup;
enum class AssetKind;

/// What `EncounterController::StartById` puts into the record besides the definition.
struct EncounterOptions {
  int tier = 0;
  bool turnLimitEnabled = true;
  Ref<ScriptCommand> command;
  CommandType origin{};
  Ref<Object> payload;
};

/// Runs one encounter at a time: chooses and starts it, advances its turns, charges for the turns past the limit, and
/// ends it. An encounter is either won, by a challenge, which pays at most one pending reward, or closed, which drops
/// them. Encounters may follow each other in a chain. Everything else follows the fight through the events here.
class EncounterController : public Singleton<EncounterController>, public IActionReactor {
 public:
  void SetBoard(Ref<Board> newBoard);
  void RegisterSelf();

  /// Where every builder ends.
  void SetRecordAndStart(Ref<EncounterRecord> record);
  void StartEncounter(Ref<EncounterRecord> record);
  /// Tells the party, then everyone else, that the encounter is entered.
  void EnterRecord(Ref<EncounterRecord> record);
  /// The board has come into view: runs the definition's effects and the twists, and tells relics and dice.
  void ApplyDefinitionEffects();
  /// Only the effects of `ApplyDefinitionEffects`.
  void RunDefinitionEffects();
  void SpawnTwistDice(Ref<EncounterTwist> twist);
  /// `parameters` may name the cells and the count.
  void PlaceOverlaysByParameters(Ref<CellEffectDefinition> overlay, std::string_view parameters);

  /// The player ends the turn. The number changes only when the queued action reaches the controller.
  void NextTurn();
  void QueueTurnAction();
  void SetRound(int newRound);
  /// Not strict: ending this turn costs coins. Strict: the limit already lies behind.
  bool IsTurnLimitReached(bool strict = false) const;
  /// What ending a turn past the limit costs, to `charge` it or just to show it.
  int ComputeTurnCost(bool charge) const;
  /// A throw of the player is still being resolved.
  bool IsBusy() const;

  void SetStage(Ref<StageDefinition> definition);
  void ClearStage();
  void BeginStage();

  /// Throws for an id that the table does not hold.
  static Ref<EncounterDefinition> GetDefinitionById(std::string_view id);
  static Ref<EncounterDefinition> PickAnyDefinition();
  /// The definition of `id`, or a seeded pick of the tier that differs from the last one and, while the tier has any
  /// left, from every fight met in this run. Starts nothing.
  Ref<EncounterDefinition> PickDefinition(int newTier, std::string_view id = {});
  /// The definition of `id`, or a seeded pick from the tier's first list.
  void StartAtTier(int newTier, std::string_view id = {});
  /// The definition of `id`, or an unseeded pick from the tier's second list.
  void StartAtTierB(int newTier, std::string_view id = {});
  /// An unseeded pick from the tier's third list.
  void StartAtTierC(int newTier);
  /// Starts a fight for the offered dice.
  void StartDefinition(Ref<EncounterDefinition> definition, bool withTurnLimit = true);
  void StartDefinitionB(Ref<EncounterDefinition> definition);
  void StartById(std::string_view id, const EncounterOptions& options = {});
  /// Starts the fight of a map node, chosen by the pending tip, the place's markers and the tier.
  void BuildEncounter(int newTier, std::string_view id = {}, std::string_view placeId = {});

  /// Marks the encounter to be closed, or the run to be lost, at the next `ResolveEnding`.
  void SetEnding(bool lost);
  void ResolveEnding();
  void EndEncounterNow(bool advance);
  /// Closes the encounter after a pause, and with `advance` lets the run go on a little later.
  void EndEncounter(bool advance);
  /// As `EndEncounter`, but advances through `AdvanceAndRelease`.
  void EndEncounterB(bool advance);
  void AdvanceAndRelease();
  /// Finishes the encounter without a result, dropping its rewards.
  void CloseStage();
  /// Wins the encounter: speaks its closing line, then claims the reward.
  void FinishWithDialogue(Ref<ChallengeDefinition> result);
  void ClaimNextReward(Ref<ChallengeDefinition> result);
  /// `result` is the winning challenge, or none.
  void FinishEncounter(Ref<ChallengeDefinition> result);
  FloatCoroutine DelayedCall(Callback<void()> action, float seconds);

  void ResetChain();
  void StartNextInChain(bool resumed, CommandType origin);
  void StartChainByIds(const List<std::string>& ids, CommandType origin);
  void StartChainForPlace(Ref<PlaceDefinition> place);
  /// Replaces the running encounter by a chain, after a pause.
  CoroutineHandle OfferChain(List<Ref<EncounterDefinition>> definitions, CommandType origin);
  /// Enters the running encounter again after a pause, keeping its turn and variables.
  CoroutineHandle StartSequence();
  void RestartRecord(Ref<EncounterRecord> record);
  /// After a win in a place scene: leaves the scene, plays the next entry, or returns to the path track.
  void NextChainStep();
  void SetupBattleScene(Ref<RecordSet> savedState);
  void SetupSceneA(Ref<RecordSet> savedState);
  void SetupSceneB(Ref<RecordSet> savedState);
  void SetupSceneC();

  /// Counts an item that was added this turn.
  void CountStat(StatusKind kind, bool flag);
  void ResetStatCounts();
  void AddCounter(Ref<TurnCounter> counter) { counters.Add(counter); }
  void TickCounters();
  void RemoveDoneCounters();
  /// The payload of the first done counter. If it has one, every done counter is removed.
  Ref<Object> TakeDoneCounter();

  /// Sets an encounter variable.
  void SetFlagValue(std::string_view key, std::string_view value);
  /// Empty when the encounter has no such variable.
  std::string GetFlagValue(std::string_view key) const;

  void SetPendingDie(Ref<DieDefinition> definition);
  void SetOffers(const List<Ref<Die>>& dice) { offers = dice; }
  /// None past the end.
  Ref<Die> GetOffer(int index) const;
  void AddPendingCoins(int amount) { SetPendingCoins(pendingCoins + amount); }
  void SetPendingCoins(int amount);
  void SetPendingCoinsQuiet(int amount);

  void AddTurnCostBase(int amount);
  void ScaleMultiplier(float factor);
  void WaiveTurnCost();
  void AddToTotal(int amount) { total += amount; }
  void MarkEffect() { effectMark = true; }
  void SetMode(int newMode);
  /// Adds stacks of the status that raises the turn cost.
  void AddGlobalStatus(int count);

  void SetChallenges(const List<Ref<ChallengeDefinition>>& list) { challenges = list; }
  /// Runs the challenge's effects and actions, while an encounter runs. `context` reaches the effects.
  void CompleteChallenge(Ref<ChallengeDefinition> challenge, Ref<Object> context = nullptr);
  /// As `CompleteChallenge`, but all effects come first, and every challenge gives an upgrade point.
  void CompleteChallenges(const List<Ref<ChallengeDefinition>>& completed, Ref<Object> context = nullptr);

  void RaiseEncounterUpdated() { encounterUpdated.Raise(); }
  void RaiseValuesChanged() { valuesChanged.Raise(); }
  void RaiseBoardChanged() { boardChanged.Raise(); }
  void RaiseDiePanelRequest(Ref<ChallengeDefinition> completed, bool wins) { diePanelRequest.Raise(completed, wins); }
  void RaiseRollResolved(Ref<GameAction> roll, Ref<Die> die) { rollResolved.Raise(roll, die); }
  void RaiseDieValueResolved(Ref<Die> die) { dieValueResolved.Raise(die); }
  void RaiseDieMessage(const std::string& text) { dieMessage.Raise(text); }
  /// Nothing for an empty list.
  void RaiseSelectionListMade(const List<Ref<Die>>& dice);
  /// The player chose a challenge card: tells the party, then raises `dieChosen`.
  void ChooseDie(Ref<ChallengeDefinition> challenge);
  void NotifyDiePlaced(Ref<Die> die);
  void NotifySelectionMade(Ref<ChallengeDefinition> challenge);
  static void PlayRandomSound();

  /// Seals a face of up to `count` random dice on the cells, and returns those dice.
  List<Ref<Die>> PickRandomBoardDice(int count, const List<Ref<Cell>>& cells);
  /// Seals a face of every die on the cells.
  void QueueCellCommands(const List<Ref<Cell>>& cells);
  /// Rolls the board's own dice of that name, or all of them without a name.
  void RollBoardDice(std::string_view definitionName);
  void ClearCellOverlays();
  int CountBoardDiceOfKinds(const List<std::string>& definitionNames) const;
  Ref<Die> FindBoardDieOfKind(std::string_view definitionName) const;

  /// The controller reacts to the turn action, after everyone else.
  int Priority() override;
  bool AcceptsPre(Ref<GameAction> action) override { return Accepts(action); }
  bool Accepts(Ref<GameAction> action) override;
  FloatCoroutine React(Ref<GameAction> action) override;
  bool AcceptsPost(Ref<GameAction> action) override { return Accepts(action); }
  FloatCoroutine PostReact(Ref<GameAction> action) override;

  Ref<Board> board;
  Ref<Stage> stage;
  Ref<EncounterRecord> currentRecord;
  Ref<EncounterDefinition> currentDefinition;
  List<Ref<ChallengeDefinition>> challenges;
  int turn = 1;
  int round = 1;
  bool isActive = false;
  bool isEnding = false;
  bool endAsLost = false;
  bool isRestarting = false;

  /// The pending rewards. A win pays the first that is set, in this order.
  Ref<Die> pendingDie;
  Ref<GearDefinition> pendingGear;
  int pendingCoins = 0;
  Ref<ConsumablePoolEntry> pendingConsumable;
  bool pendingCounterStep = false;
  List<Ref<Die>> offers;
  int chosenOfferIndex = 0;
  /// Whether the encounter was started from a draft card that held a die.
  bool startedWithChosenDie = false;

  int turnLimit = 3;
  bool turnLimitEnabled = false;
  int turnCostBase = 0;
  float multiplier = 1.0f;  ///< Scales this turn's cost.
  bool turnCostWaived = false;
  int mode = 0;  ///< Any other value than 0 suspends the turn cost.

  OrderedMap<StatusKind, int> statCounts;  ///< The items added this turn.
  List<Ref<TurnCounter>> counters;
  OrderedMap<std::string, std::string> variables;
  int total = 0;  ///< Added to the targets of counter goals.
  bool effectMark = false;

  int tier = 0;  ///< The tier that the last definition was chosen for.
  Ref<EncounterDefinition> lastPicked;
  Ref<EncounterDefinition> lastBuilt;
  /// The fights picked or built for the run's stops, so that a stop meets another while the tier has one left.
  List<Ref<EncounterDefinition>> metThisRun;
  List<Ref<EncounterDefinition>> chain;
  int chainIndex = 0;  ///< The next entry; the running one is the one before it.
  AssetKind sceneKind{};

  /// A start raises these five, in this order.
  Event<void(Ref<EncounterRecord>)> encounterStarting;
  Event<void(Ref<EncounterRecord>)> encounterStarted;
  Event<void(Ref<EncounterRecord>)> encounterRecordSet;
  Event<void()> encounterUpdated;
  Event<void(Ref<EncounterRecord>)> encounterEntered;
  Event<void()> definitionEffectsApplied;
  /// `result` is the winning challenge, or none after a close.
  Event<void(Ref<ChallengeDefinition> result)> encounterFinished;

  /// Ending a turn raises these three, in this order, all with the number of the new turn.
  Event<void(int turn)> turnEnding;
  Event<void(int turn)> turnStarted;
  Event<void(int turn)> turnClosing;
  Event<void(int round)> roundChanged;

  Event<void(StatusKind kind, bool flag)> statCounted;
  Event<void(int coins)> pendingCoinsChanged;
  /// The turn cost may have changed.
  Event<void()> valuesChanged;
  Event<void(int mode, int turn)> modeChanged;
  /// Carries none when the stage goes, then the definition of a stage that replaces it.
  Event<void(Ref<StageDefinition>)> stageCleared;
  Event<void()> boardChanged;
  Event<void(Ref<GameAction> roll, Ref<Die>)> rollResolved;
  Event<void(Ref<Die>)> dieValueResolved;
  Event<void(Ref<Die>)> diePlaced;
  Event<void(const std::string& text)> dieMessage;

  Event<void(Ref<ChallengeDefinition>)> dieChosen;
  Event<void(Ref<ChallengeDefinition>)> selectionMade;
  Event<void(const List<Ref<Die>>&)> selectionListMade;
  /// A challenge was completed.
  Event<void(Ref<ChallengeDefinition>, bool wins)> diePanelRequest;
  /// The running encounter is about to be restarted or replaced by a chain.
  Event<void()> rewardsPending;
  /// An offered chain has started.
  Event<void()> rewardsPrepared;

 protected:
  void Awake() override { RegisterSelf(); }
  void OnDestroy() override;

 private:
  void ResetEncounterValues();
  void ApplyDefinitionStatuses();
  void ApplyRunPhaseRule(Ref<EncounterRecord> record);
  void SpawnDefinitionDice();
  void SpawnDiceByParameters(Ref<DieDefinition> die, std::string_view parameters);
  void SpawnPlaceVisitor();
  void ChargeTurnCost();
  void Escalate();

  /// A record of the definition that carries the pending die, gear and coins.
  Ref<EncounterRecord> NewRecord(Ref<EncounterDefinition> definition, int recordTier, CommandType origin) const;
  /// Lowers `tier` as far as it takes to find any.
  List<Ref<EncounterDefinition>> FindCandidates(const List<Ref<UnlockGroup>>& markers);
  Ref<EncounterDefinition> ChooseCandidate(List<Ref<EncounterDefinition>> candidates);
  /// A fresh draw in place of `drawn` when the run has met it and the candidates hold one it has not met (nor `last`).
  Ref<EncounterDefinition> AvoidMetFight(Ref<EncounterDefinition> drawn,
                                         const List<Ref<EncounterDefinition>>& candidates,
                                         Ref<EncounterDefinition> last);

  /// Runs a routine on the scheduler for as long as the controller lives.
  CoroutineHandle RunWhileAlive(FloatCoroutine routine);
  /// Closes the input gate for a pause between two encounters, or opens it.
  void RestrictInput(bool restricted);
  void CallLater(Callback<void()> action, float seconds);
  void AdvanceSoon();
  void BeginClosing(bool advance, Callback<void()> advanceAction);
  void DropRewards();
  void ReopenPathTrack();
  /// False when nothing was pending.
  bool GivePendingReward(Ref<ChallengeDefinition> result);
  void ContinueWithoutReward();
  void HandOverChosenOffer();

  void StartChain(List<Ref<EncounterDefinition>> definitions, CommandType origin);
  void StartChainEntry(bool resumed, CommandType origin);
  FloatCoroutine ChainOfferRoutine(List<Ref<EncounterDefinition>> definitions, CommandType origin);
  FloatCoroutine RestartRoutine();
  static void ReportSceneSetup(AssetKind kind);

  bool restrictsInput = false;
};

}  // namespace pebblor
