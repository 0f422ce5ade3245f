#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/core/list.h"
#include "engine/core/ordered_map.h"
#include "runlogic/framework/singleton.h"
#include "runlogic/run/hud_screen_id.h"
#include "runlogic/run/run_phase.h"
#include "runlogic/run/run_random.h"

namespace pebblor {

class CameraRig;
class CharacterDeal;
class CharacterOffer;
class CharacterOfferRule;
class CharacterRequest;
class CodexEntry;
class Command;
class CommandTemplate;
class Die;
class DieDefinition;
class EncounterDefinition;
class Json;
class PlaceDefinition;
class RecordSet;
class RelicDefinition;
class RunMap;
class RunMapNode;
class RunMapView;
class RunRecord;
class RunResumeRequest;
class SaveData;
class SaveRecord;
class ScreenNavigator;
class ScriptCommand;
class StoryEventPool;
class TileLayout;
class UnlockGroup;
struct CompendiumRequest;
enum class AssetKind;
enum class CommandType;
enum class RunMode;

/// Whether a fight is going on. The board and the lineup take input only while one is.
enum class EncounterState { None = 0, Over = 1, Running = 2 };

/// Where a variable lives: for the whole run, or until the encounter finishes.
enum class VariableScope { Run, Encounter };

/// The state of one run, and how it begins, goes on and ends. A run is a script of commands: each either does its work
/// and executes the next at once, or hands over to the player and waits until someone calls `Advance`. The run asks
/// for HUD screens, and announces its changes, through its events. The game scene is loaded anew for every run.
class RunManager : public Singleton<RunManager> {
 public:
  static constexpr int kStartCoins = 32;
  /// The run starts after everything else in its scene, since a request that nobody listens to yet is lost.
  static constexpr int kStartOrder = 1000;
  /// The id of the save record that holds the run variables.
  static constexpr std::string_view kVariablesRecordKey = "RunVariables";

  RunManager() { startOrder = kStartOrder; }

  /// Starts the run in the mode that the pending scene transition asks for.
  void Begin();
  void StartRunInMode(RunMode mode);
  void StartTutorialRun();
  /// The tutorial fight's start: its script of guided fights, with neither maps nor the run tutorial.
  void StartTutorialFight();
  /// A run over one authored map.
  void StartNewRun();
  /// The same run on the scene tutorial's own script, whose end calls `finish` in place of winning the run.
  void StartSceneTutorialRun(Callback<void()> finish);
  /// Whether the run follows the script of its scene's tutorial, which a run continued from the menu would not have.
  bool FollowsSceneScript() const { return static_cast<bool>(scriptFinish); }
  /// Whether the scene's run has ended, as against one that has not begun yet.
  bool HasEnded() const { return hasEnded; }
  /// The ordinary run: two generated maps that lead to a drawn destination.
  void StartRunAtPlace();
  /// Makes a run active that has no maps, no coins and no script yet. For a scene of fights alone.
  void PrepareMaplessRun(int seed);
  /// Continues the saved run.
  void ResumeAndNotify();
  /// Keeps a copy of the slot as it was before the restore, drops its saved run and goes back to the menu.
  void GiveUpSavedRun(const std::string& storedSlot, std::string_view cause);
  /// What every start and every restore does first.
  void ResetRunState();
  void LoadTutorialScript();
  void LoadNewRunScript();
  void LoadPlaceScript();
  void SetupNavigator();

  /// Does nothing unless a run is active. Afterwards the script stays still until the next `ResetRunState`.
  void EndRun(bool won);
  void EndRunLost() { EndRun(false); }
  void EndRunIfAborted();
  void EndSceneTutorialRun();
  /// The run ends won when the current command finishes.
  void RequestRunEnd() { endRequested = true; }
  /// Empties the script, so that the next step ends the run without recording it.
  void AbortScript();

  /// Speaks the last command's closing line, then takes the next command. `skipUnlockStep` keeps a map step from
  /// moving the unlock rules, as the first step of a run and a repeated step must.
  void Advance(bool skipUnlockStep = false);
  /// `Advance`, as a callback for whoever finishes the current step.
  Callback<void(bool)> Continuation();
  void RunNextCommand(bool skipUnlockStep = false);
  void ExecuteWithDialogue(Ref<ScriptCommand> command, bool skipUnlockStep);
  void ExecuteCommand(Ref<ScriptCommand> command, bool skipUnlockStep);

  /// The player has moved to a node of the map.
  void EnterNode(Ref<RunMapNode> node, Ref<CommandTemplate> content);
  /// Pays the node coin and announces a node, without a move and without raising the level.
  void EnterLevel();
  /// Offers the encounter of an encounter node outside the script.
  void EnterEventNode(Ref<CommandTemplate> content);
  void ShowNextChoices();
  /// Starts the visited list again at the map view's current node, and shows the next choices.
  void ResetVisitedNodes();
  void AdvanceToNextMap();
  /// Opens the path track of the active place scene. True when there is no such scene.
  bool OpenPlacePathTrack();

  /// The encounter tier of the run's level.
  int LevelTier() const;
  void StartEncounterAtLevelTier();
  /// Tier 0 means the level's tier.
  void StartEncounterAt(std::string_view id, int tier);
  void BuildEncounterAtLevelTier();
  /// Tier 0 means the level's tier.
  void BuildEncounterAt(std::string_view id, int tier);
  void StartEncounterAtLevelTierB();
  void StartRandomEncounterAtLevelTier();
  void StartEncounterForPlace();
  void BuildNodeEncounter();
  void StartEncounterById(std::string_view id, int tier, CommandType origin = {}, Ref<Object> payload = nullptr);

  /// The kind of scene that belongs to a place; none for an ordinary place.
  static AssetKind ClassifyPlace(Ref<PlaceDefinition> place);
  /// The kind of the destination, or of the current map's end when there is none.
  AssetKind GetCurrentPlaceKind() const;
  /// The end place of the next map, or of the current one when none follows.
  Ref<PlaceDefinition> GetNextMapEnd() const;
  /// The place of the node that the run stands on, if any.
  Ref<PlaceDefinition> CurrentPlace() const;
  const OrderedMap<int, List<Ref<RunMapNode>>>& GetMapNodeObjects() const;

  void AddToDieGroup(std::string_view key, Ref<Die> die);
  /// Empty for a key under which no die was filed.
  List<Ref<Die>> GetDieGroup(std::string_view key) const;

  void AddCoins(int amount);
  /// Falling below 0 loses the run, unless a handler of `outOfCoins` or a die makes up for it. `logTurn` records the
  /// turn of that loss.
  void SpendCoins(int amount, bool logTurn = false);
  void SetCoins(int amount);
  void ResetCoins() { SetCoins(0); }
  void NotifyDiceCoinsSpent();

  void AddUpgradePoints(int amount);
  void SpendUpgradePoints(int amount);
  void SetUpgradePoints(int amount);
  /// The price of the next die upgrade, in upgrade points; with `later`, of the one after that many more.
  int GetUpgradeCost(int later = 0) const;
  bool CanAffordUpgrade() const { return upgradePoints >= GetUpgradeCost(); }
  void CountUpgradeBought() { SetUpgradesBought(upgradesBought + 1); }
  void SetUpgradesBought(int count);

  /// `reasonKey` names the text, with the amount in it, that tells the counter what the points are for; empty for none.
  /// `source`, where the text has a second place, names what gave them.
  void AddMetaPoints(int amount, std::string_view reasonKey = {}, std::string source = {});
  void RemoveMetaPoints(int amount);
  void RaiseEncounterCounter() { ++encounterCounter; }

  void SetVariable(std::string_view key, std::string_view value, VariableScope scope = VariableScope::Run);
  void SetIntVariable(std::string_view key, int value, VariableScope scope = VariableScope::Run);
  /// A held variable never falls below 0; a new one starts at `delta`, whatever its sign.
  void AddToVariable(std::string_view key, int delta, VariableScope scope = VariableScope::Run);
  /// Whether the run scope holds the key.
  bool HasVariable(std::string_view key) const;
  /// The encounter's variable, else the run's, else a built-in value, else the missing marker.
  std::string GetVariable(std::string_view key) const;
  /// As `GetVariable`, without the encounter scope.
  std::string GetVariableOrDefault(std::string_view key) const;
  /// `GetVariable` read as a number; 0 when it is none.
  int GetIntVariable(std::string_view key) const;
  /// Whether `GetVariable` reads as true.
  bool IsVariableTrue(std::string_view key) const;
  void ClearVariables() { variables.Clear(); }

  /// Applies the run variables of a row's actions. A number with a sign is added; anything else is set.
  void ApplyVariableAssignments(const Json& actions);
  /// The same for the encounter variables of a row's actions.
  void ApplyVariableAssignmentsB(const Json& actions);
  /// Writes the profile values of a row's actions into the save.
  void ApplyJsonStrings(const Json& actions);
  void SetSavedString(std::string_view key, std::string_view value);

  /// These three work on the markers of the current node's place.
  void RecordPlaceProgress(Ref<UnlockGroup> row);
  void RemovePlaceProgress(Ref<UnlockGroup> row);
  bool HasPlaceProgress(Ref<UnlockGroup> row) const;
  static void RecordProgressAt(Ref<PlaceDefinition> place, Ref<UnlockGroup> row, Ref<SaveData> save);

  /// The lesson that a saved guided run had reached; none for any other run.
  static std::optional<int> SavedTutorialStage(const RunRecord& record);
  /// The script that a saved run goes on with: the guided run's own for a guided run.
  static const List<Ref<ScriptCommand>>& ScriptOfSavedRun(const RunRecord& record);
  /// Whether entering a stop of this kind plays something; a stop of any other kind does nothing.
  static bool PlaysNodeType(CommandType type);
  /// Rebuilds the saved run and executes again the command that was waiting.
  void RestoreSnapshot(Ref<RunResumeRequest> request);
  Ref<SaveRecord> BuildVariablesRecord() const;
  List<std::string> GetVisitedPlaceIds() const;
  /// The state of the active place scene; none outside one, and in the tutorial's.
  Ref<RecordSet> SavePlaceSceneState() const;

  /// The command queue has finished a command: opens the hub, or ends the run if that was requested.
  void RequestHub();
  void RequestHudScreen12(Ref<Object> gear) { hudScreen12Requested.Raise(gear); }
  void RequestDieUpgrade(Callback<void()> afterwards = {}) { dieUpgradeRequested.Raise(afterwards); }
  void RequestGearOffer(bool highStakes) { gearOfferRequested.Raise(highStakes); }
  void ReportPartyFull(Ref<Die> die) { partyFull.Raise(die); }
  void RequestRelicReward(Ref<RelicDefinition> relic) { relicRewardRequested.Raise(relic); }
  void PostRunMapObject(Ref<Object> object) { runMapObjectPosted.Raise(object); }
  void RequestCharacterDialogue(Ref<CharacterOffer> offer) {
    visitedSinceKept = true;
    characterDialogueRequested.Raise(offer);
  }
  void RequestCharacterDialogueEmpty() { characterDialogueRequested.Raise(nullptr); }
  void RequestCharacterLine(Ref<CharacterRequest> request) { characterLineRequested.Raise(request); }
  /// The player chose a deal.
  void RequestCharacterDialogueEnd(Ref<CharacterDeal> deal);
  void RequestInspect(bool won) { inspectRequested.Raise(won, false); }
  /// Lets the script go on without a move.
  void RaiseNodeEnteredEmpty();
  /// A layout that the tile sandbox publishes. A run does not use one yet.
  void ReceiveTileLayout(Ref<TileLayout>) {}
  void RaiseHudRequestShown(Ref<Object> request) { hudRequestShown.Raise(request); }
  void RaiseHudScreenOpening(HudScreenId screen) { hudScreenOpening.Raise(screen); }
  void RaiseScreenChanged(HudScreenId screen) { screenChanged.Raise(screen); }
  void RaiseHudPanelVisited(HudScreenId panel) { hudPanelVisited.Raise(panel); }
  void RaiseRunPhaseChanged(RunPhase phase) { runPhaseChanged.Raise(phase); }
  void RaiseRunEnded(bool won, bool wasRequested) { runEnded.Raise(won, wasRequested); }

  /// These three do nothing unless the navigator is the HUD's. The first opens the compendium at an entry.
  void RequestHudScreen(const CompendiumRequest& request);
  /// Shows a die's information on the board screen.
  void OpenHudRequest(Ref<Die> die);
  void HudNavigatorBack();

  Ref<ScreenNavigator> navigator;
  Ref<RunMapView> mapView;
  Ref<CameraRig> cameraRig;      ///< Set by the rig when it starts.
  bool endAfterCurrent = false;  ///< Set in a scene whose run is won at its next step.

  Ref<RunMap> currentMap;
  Ref<RunMap> nextMap;
  Ref<PlaceDefinition> destination;
  List<Ref<RunMapNode>> visitedNodes;  ///< On the current map, the start node first.
  Ref<RunMapNode> currentNode;
  Ref<CommandTemplate> currentNodeContent;
  int level = 0;  ///< The number of nodes entered.

  List<Ref<ScriptCommand>> script;
  int scriptIndex = 0;  ///< The next command; the one that waits is the one before it.
  CommandType lastCommandType{};
  List<Ref<CharacterOfferRule>> rewardRules;  ///< The character offers that this run has already shown.

  int coins = 0;
  int upgradePoints = 0;
  int upgradesBought = 0;
  int metaPoints = 0;
  int encounterCounter = 0;
  OrderedMap<std::string, std::string> variables;
  OrderedMap<std::string, List<Ref<Die>>> dieGroups;

  Ref<RunRandom> random;
  Ref<RunRecord> resumedRecord;  ///< What this run was restored from, if it was.
  int runCount = 1;
  EncounterState encounterState = EncounterState::None;
  bool isActive = false;
  bool isTutorial = false;
  bool isAborted = false;
  bool endRequested = false;
  bool placeSceneActive = false;
  /// Whether a visit has come since the run was last written: Continue brings back the run from before it.
  bool visitedSinceKept = false;

  /// The seven events of the currencies carry the new total, or the new price.
  Event<void(int)> coinsChanged;
  Event<void(int)> coinsSpent;
  Event<void(int)> metaPointsChanged;
  /// The reason given with the last points gained, for the counter that shows them; empty when none was given.
  std::string metaPointsReasonKey;
  /// What gave the last points, for a reason that names it.
  std::string metaPointsSource;
  Event<void(int)> metaPointsRemoved;
  Event<void(int)> upgradePointsChanged;
  Event<void(int)> upgradePointsSpent;
  Event<void(int)> upgradeCostChanged;
  /// A handler that brings the coins back to 0 or more saves the run.
  Event<void()> outOfCoins;

  /// `value` is the number that was set, the delta that was added, or 0 for a text.
  Event<void(const std::string& key, int value)> variableChanged;
  /// Replaces the delta that is added to a held variable.
  Event<int(const std::string& key, int delta)> variableDeltaFilter;
  Event<void(const std::string& key, const std::string& value)> savedStringChanged;

  Event<void()> runStateReset;
  Event<void(bool won, bool wasRequested)> runEnded;
  /// These two follow `runEnded`, once the run's nodes and counters are cleared.
  Event<void()> runWon;
  Event<void()> runLost;
  Event<void(RunPhase)> runPhaseChanged;
  /// A command that goes on at once is announced after the commands that follow it.
  Event<void(Ref<ScriptCommand>)> commandExecuted;

  Event<void(Ref<RunMap>)> mapChanged;
  Event<void(Ref<Object>)> runMapObjectPosted;
  Event<void(Ref<RunMapNode> current, const List<Ref<CommandTemplate>>& next, const List<Ref<CommandTemplate>>& after,
             Ref<CharacterOffer> character)>
      nextChoicesReady;
  /// The level has grown; the current node is still the old one.
  Event<void()> nodeEntering;
  /// The handler plays the move, then calls `continuation`.
  Event<void(Ref<RunMapNode> previous, Ref<RunMapNode> node, Ref<CommandTemplate> content,
             Callback<void(bool)> continuation)>
      nodeEntered;
  Event<void(AssetKind kind, bool restoring)> sceneSetupStarting;

  /// Requests for the die choice screen. With `immediate` the chosen die joins at once, without a fight.
  Event<void(int count, bool immediate, Ref<CommandTemplate> content, Ref<EncounterDefinition> encounter,
             bool outsideNode)>
      encounterRequested;
  Event<void(const List<Ref<DieDefinition>>& candidates, bool immediate)> dieOfferRequested;
  Event<void(const List<Ref<Die>>& dice)> dieSelectionRequested;
  Event<void(int count, bool immediate)> dieChoiceRequested17;
  Event<void(int count, bool immediate)> dieChoiceRequested18;
  Event<void(int count, bool immediate, int price)> dieChoiceRequested19;
  /// A gear node.
  Event<void(int count, bool immediate, int price, Ref<CommandTemplate> content)> dieChoiceRequested22;
  /// The shop.
  Event<void(int count, bool immediate, int price, Ref<CommandTemplate> content)> dieChoiceRequested24;

  /// Shows a codex entry; `target` is the key that the script asked for.
  Event<void(Ref<CodexEntry> entry, const std::string& target)> hudScreen10Requested;
  /// Lets the player give a gear to a die.
  Event<void(Ref<Object> gear)> hudScreen12Requested;
  /// The node that unseals the party's faces.
  Event<void()> hudScreen14Requested;
  Event<void(Callback<void()> afterwards)> dieUpgradeRequested;
  Event<void(bool highStakes)> gearOfferRequested;
  Event<void(Ref<Die> refused)> partyFull;
  Event<void(Ref<RelicDefinition>)> relicRewardRequested;
  Event<void(Ref<CharacterOffer>)> characterDialogueRequested;
  Event<void(Ref<CharacterRequest>)> characterLineRequested;
  Event<void(Ref<CharacterDeal> chosen)> characterDialogueEndRequested;
  Event<void(Ref<Command> finished)> hubRequested;
  Event<void(Ref<PlaceDefinition> place, int level)> eventScreenRequested;
  Event<void(Ref<StoryEventPool>)> offerScreenRequested;
  Event<void(bool won, bool wasRequested)> inspectRequested;

  /// What the HUD reports back, for the tutorials.
  Event<void(Ref<Object> request)> hudRequestShown;
  Event<void(HudScreenId)> hudScreenOpening;
  Event<void(HudScreenId)> screenChanged;
  Event<void(HudScreenId)> hudPanelVisited;

 protected:
  void Start() override { Begin(); }

 private:
  /// Whether the script goes on at once after a command. A quiet command is not announced.
  enum class CommandResult { GoOn, GoOnQuietly, Wait, WaitQuietly };

  /// How many dice an offer holds, unless its encounter says otherwise.
  static constexpr int kOfferSize = 3;

  /// What every run on the authored map does before its script is chosen, and after.
  void PrepareNewRun();
  void OpenNewRun();
  void ActivateRun();
  void ShowStartMap();
  void UpdatePlaceProgress();
  void ClearRunPosition();
  void StopRunServices();

  bool OfferMatchingCharacter();
  bool ShowMapStepTip();
  CommandResult RunCommand(Ref<ScriptCommand> command, bool skipUnlockStep);
  void HandOverToPlayer(Ref<ScriptCommand> command, bool skipUnlockStep);
  void LogCommand(CommandType type);
  /// Plays a sequence of the script's tutorial, and goes on with the script when it has ended.
  void PlayTutorialSequence(const std::string& id);
  void OfferDice(Ref<ScriptCommand> command);
  void RunMapStep(Ref<ScriptCommand> command, bool skipUnlockStep);
  CommandResult ShowCodexEntry(Ref<ScriptCommand> command);
  CommandResult AddScriptDie(Ref<ScriptCommand> command);
  CommandResult PrepareMapSwitch();
  CommandResult RunNodeContent();
  Ref<EncounterDefinition> EncounterOf(Ref<CommandTemplate> content);
  CommandResult EnterPlaceScene();
  Ref<StoryEventPool> ChooseStoryEvent();

  void StoreVariable(std::string_view key, std::string value, VariableScope scope);
  /// The text that an add to the variable starts from.
  std::optional<std::string> HeldVariable(std::string_view key, VariableScope scope) const;
  void Assign(std::string_view key, std::string_view text, VariableScope scope);
  void RestoreVariables(Ref<RunRecord> record);
  void ResumeTutorialRun(int stage);
  void RestorePath(Ref<RunRecord> record);
  void RestoreCounters(Ref<RunRecord> record);

  bool hasEnded = false;  ///< Keeps a late advance from starting the script of an ended run again.
  /// Takes over the end of the script from the plain win, for a scene whose tutorial ends the run itself.
  Callback<void()> scriptFinish;
};

}  // namespace pebblor
