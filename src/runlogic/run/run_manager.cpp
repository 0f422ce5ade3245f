/*
 * Starts, resumes and ends runs, and answers questions about the run's maps, place and die groups.
 * Each fresh start resets the shared state, sets up a random generator and a script, and then
 * calls Advance to set the script going; starts with a map also show it first. A resumed run is
 * restored by the save manager instead, and is given up if that fails. Ending a run credits the
 * win, tells the listeners, saves, and then clears the position and stops the services that
 * outlive a fight. The inventories, command queue and encounter controller are singletons, so what
 * one run leaves in them would reach the next without these resets.
 */
#include "runlogic/run/run_manager.h"

#include "engine/core/enum_names.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/run/run_map_factory.h"
#include "runlogic/data/run/run_script_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/scene_change/scene_names.h"
#include "runlogic/framework/scene_change/scene_transition.h"
#include "runlogic/map/model/run_map.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/map/view/run_map_view.h"
#include "runlogic/platform/web_api.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/rules/tutorial/event_particle_player.h"
#include "runlogic/run/current_save.h"
#include "runlogic/run/encounter_row_picker.h"
#include "runlogic/run/generation_helper.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/run_keys.h"
#include "runlogic/run/run_status_list.h"
#include "runlogic/run/unlocks/unlock_manager.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/tutorial/run_tutorial.h"
#include "runlogic/tutorial/scene_tutorial.h"
#include "runlogic/ui/framework/hud_navigator.h"

namespace pebblor {
namespace {

// Fixed, so that the tutorial's seeded draws repeat. It lies below kLowestSeed, so no fresh run
// gets the same seed.
constexpr int kTutorialSeed = 1000;
constexpr int kLowestSeed = 1000000;
constexpr int kSeedLimit = 9999999;
constexpr int kExtraStartCoins = 8;

// The upper limit is exclusive for whole numbers, so seeds run from 1000000 to 9999998.
Ref<RunRandom> FreshStreams() { return New<RunRandom>(Random::Range(kLowestSeed, kSeedLimit)); }

// The callers use the result at once, so an authored map must exist between the two places.
Ref<RunMap> AuthoredMap(std::string_view startKey, std::string_view endKey) {
  return RunMapFactory::FindAuthoredMap(PlaceTable::Get(startKey), PlaceTable::Get(endKey));
}

}  // namespace

void RunManager::Begin() {
  StartRunInMode(SceneTransition::Pending().runMode);
  RunStatusList::Instance()->Setup();
}

// The three place modes share one start. The mode is not passed on; the place table picks the
// destination.
void RunManager::StartRunInMode(RunMode mode) {
  switch (mode) {
    case RunMode::Tutorial: return StartTutorialRun();
    case RunMode::Resume: return ResumeAndNotify();
    case RunMode::AtPlaceA:
    case RunMode::AtPlaceB:
    case RunMode::AtPlace: return StartRunAtPlace();
    case RunMode::NewRun: return StartNewRun();
    case RunMode::None: return;
  }
}

// The tutorial has two authored maps: the first ends at the waypoint where the second begins. The
// destination is the end of the second, not of the map shown first.
void RunManager::StartTutorialRun() {
  runPhaseChanged.Raise(RunPhase::Travel);
  DiceInventory::Instance()->SetCapacity(DiceInventory::kRunCapacity);
  currentMap = AuthoredMap(run_places::kTutorialStart, run_places::kTutorialWaypoint);
  currentMap->isFollowUp = false;
  nextMap = AuthoredMap(run_places::kTutorialWaypoint, run_places::kAuthoredDestination);
  destination = PlaceTable::Get(run_places::kAuthoredDestination);
  ActivateRun();
  isTutorial = true;
  RunTutorial::Instance()->Setup();
  // Lets the tutorial hear of a debt. SpendCoins raises that event before it decides whether the
  // run is lost. The other starts set up the same tutorial object without this.
  RunTutorial::Instance()->SubscribeOutOfCoins();
  // The tutorial run's fights also have their wordless hints.
  EventParticlePlayer::Instance();
  random = New<RunRandom>(kTutorialSeed);
  LoadTutorialScript();
  ShowStartMap();
  SetupNavigator();
  // Comes last, once the map, the script and the random streams are in place.
  Advance(true);
}

// Sets no map, phase or navigator; it needs just the fight's script and the tutorial's fixed seed.
void RunManager::StartTutorialFight() {
  DiceInventory::Instance()->SetCapacity(DiceInventory::kRunCapacity);
  ActivateRun();
  isTutorial = true;
  random = New<RunRandom>(kTutorialSeed);
  script = RunScriptTable::ReadTutorialFightScript();
  Advance(true);
}

// Shares its beginning and end with the scene tutorial's run; the script set between the two calls
// is what differs.
void RunManager::StartNewRun() {
  PrepareNewRun();
  LoadNewRunScript();
  OpenNewRun();
}

// The callback is kept in scriptFinish before OpenNewRun advances the script.
void RunManager::StartSceneTutorialRun(Callback<void()> finish) {
  PrepareNewRun();
  script = RunScriptTable::ReadSceneTutorialScript();
  scriptFinish = finish;
  OpenNewRun();
}

// Unlike the tutorial, this run has one map that leads straight to the destination. It sets no
// script, so the caller must do so before OpenNewRun.
void RunManager::PrepareNewRun() {
  runPhaseChanged.Raise(RunPhase::Travel);
  RunTutorial::Instance()->Setup();
  DiceInventory::Instance()->SetCapacity(DiceInventory::kRunCapacity);
  currentMap = AuthoredMap(run_places::kNewRunStart, run_places::kAuthoredDestination);
  currentMap->isFollowUp = true;
  destination = PlaceTable::Get(run_places::kAuthoredDestination);
  ActivateRun();
  random = FreshStreams();
  GameManager::Instance()->ResetFeatureFlags();
  // Follows ActivateRun, because AddCoins writes to the command queue, which ActivateRun resets.
  AddCoins(kStartCoins);
}

void RunManager::OpenNewRun() {
  ShowStartMap();
  SetupNavigator();
  Advance(true);
  StartCoroutine(WebApi::SendRunStarted());
}

// The journey is built backwards: first the destination and the map that leads to it, then a map
// that ends where that one starts.
void RunManager::StartRunAtPlace() {
  runPhaseChanged.Raise(RunPhase::Travel);
  DiceInventory::Instance()->SetCapacity(DiceInventory::kRunCapacity);
  RunTutorial::Instance()->Setup();
  nextMap = RunMapFactory::CreateFromRandomKind6(PlaceTable::PickDestination());
  currentMap = RunMapFactory::CreateFromRandomStart(nextMap->startPlace);
  destination = nextMap->endPlace;
  ActivateRun();
  isTutorial = false;
  LoadPlaceScript();

  const auto game = GameManager::Instance();
  // The feature adds 8 coins to the usual start.
  AddCoins(kStartCoins + (game->features.extraStartCoins ? kExtraStartCoins : 0));
  random = FreshStreams();
  // Needs the destination, and comes after the new random streams have replaced those of the last
  // run.
  EncounterTable::RollVariantVariable(destination->id);
  UnlockManager::Instance()->CheckUnlocks();
  UnlockManager::Instance()->NotifyRunStarted();
  ShowStartMap();
  runPhaseChanged.Raise(RunPhase::Travel);
  SetupNavigator();
  // Has to follow ActivateRun, which resets the consumables for the run.
  if (game->features.startConsumable) ConsumableInventory::Instance()->AddRandom();
  Advance(true);
}

// Prepares a run without a map, script or coins, and does not advance it. It sets up the status
// list itself, which Begin does for the other starts.
void RunManager::PrepareMaplessRun(int seed) {
  DiceInventory::Instance()->SetCapacity(DiceInventory::kRunCapacity);
  ActivateRun();
  random = New<RunRandom>(seed);
  RunStatusList::Instance()->Setup();
}

void RunManager::ResumeAndNotify() {
  // The restore may write the slot before it finds that the run cannot go on, so the copy is taken first.
  const std::string storedSlot = SaveManager::ReadSlotText(SaveManager::currentSlot).value_or("");
  try {
    // Errors of the engine's own type lead to giving up the run; other exceptions pass through to
    // the caller.
    SaveManager::ResumeSavedRun();
  } catch (const Error& error) {
    return GiveUpSavedRun(storedSlot, error.what());
  }
  // Raised only once the restore has succeeded; a run that was given up goes to the main menu
  // instead.
  runPhaseChanged.Raise(RunPhase::Travel);
}

// The stored text is set aside before Save writes the slot without the run. The scene changes
// last.
void RunManager::GiveUpSavedRun(const std::string& storedSlot, std::string_view cause) {
  // A run that names what is not there cannot go on; the rest of the slot can.
  SaveManager::KeepDamagedCopy(SaveManager::currentSlot, storedSlot,
                               fmt::format("its run cannot be continued: {}", cause));
  SaveManager::ClearSavedRun();
  SaveManager::Save();
  SceneTransition::Go({.sceneName = std::string(scene_names::kMainMenu)});
}

// Shared by all fresh starts. It comes before they set their coins, script and random streams, so
// the reset does not touch those.
void RunManager::ActivateRun() {
  ResetRunState();
  CommandQueue::Reset();
  GameManager::Instance()->interactionEnabled = true;
}

void RunManager::ResetRunState() {
  rewardRules.Clear();
  isActive = true;
  hasEnded = false;
  endRequested = false;
  visitedSinceKept = false;
  DiceInventory::Instance()->ResetForRun();
  GearInventory::Instance()->ResetForRun();
  ConsumableInventory::Instance()->ResetForRun();
  GenerationHelper::Instance()->ResetUsed();
  EncounterRowPicker::Instance()->RebuildForRun();
  // Asks first whether the controller exists, so that a reset does not create one just to clear
  // it.
  if (EncounterController::HasInstance()) EncounterController::Instance()->metThisRun.Clear();
  RelicInventory::Instance()->ResetForRun();
  if (navigator) navigator->ResetState();
  const auto game = GameManager::Instance();
  if (game->features.hardMode) game->gameMode = GameMode::Hard;
  // Raised after the inventories and helpers are reset, so listeners read the new run's state.
  runStateReset.Raise();
}

// The start node is read after Show, so that it belongs to the map just shown. It counts as
// visited from the outset.
void RunManager::ShowStartMap() {
  mapView->Show(currentMap);
  currentNode = mapView->startNode;
  visitedNodes.Add(currentNode);
  mapChanged.Raise(currentMap);
}

void RunManager::LoadTutorialScript() { script = RunScriptTable::tutorialRunScript; }

void RunManager::LoadNewRunScript() { script = RunScriptTable::newRunScript; }

void RunManager::LoadPlaceScript() { script = RunScriptTable::placeRunScript; }

void RunManager::SetupNavigator() {
  if (navigator) navigator->Refresh();
}

// A run that is not active is ignored, so once the position is cleared a second end does nothing.
// The order matters: progress and credit come before the save, and the position is cleared after
// it.
void RunManager::EndRun(bool won) {
  if (!isActive) return;
  hasEnded = true;
  // A tutorial win moves neither the place progress nor the dice's record of wins.
  if (won && !isTutorial) {
    UpdatePlaceProgress();
    DiceInventory::Instance()->RecordRunWin();
  }
  // One write holds the run's end and its credit, which the journey's end makes as it hears of the end: written
  // apart, a game killed between the two kept a run that was over and had earned nothing.
  GameManager::Instance()->EndRun(won, isTutorial || isAborted);
  // Listeners of this event still find the run's position; those of runWon and runLost hear after
  // it is cleared.
  runEnded.Raise(won, endRequested);
  SaveManager::Save();
  ClearRunPosition();
  (won ? runWon : runLost).Raise();
  ClearVariables();
  StopRunServices();
  Log::Info("The run is {} at level {}", won ? "won" : "lost", level);
}

// Two passes, so that all flags are reset before the first one is worked out again from the save.
void RunManager::UpdatePlaceProgress() {
  for (Ref<PlaceDefinition> place : PlaceTable::places) PlaceTable::ResetProgressFlags(place, CurrentSave());
  for (Ref<PlaceDefinition> place : PlaceTable::places) PlaceTable::CheckProgressFlags(place, CurrentSave());
}

// Clears where the run stood, and with isActive also closes the way into EndRun. The maps, the
// destination and the coins are left as they are.
void RunManager::ClearRunPosition() {
  isActive = false;
  isAborted = false;
  endAfterCurrent = false;
  ++runCount;
  encounterCounter = 0;
  scriptIndex = 0;
  lastCommandType = CommandType::None;
  currentNodeContent = nullptr;
  currentNode = nullptr;
  dieGroups.Clear();
  visitedNodes.Clear();
}

void RunManager::StopRunServices() {
  EncounterController::Instance()->ResetChain();
  GearInventory::Instance()->ResetAfterRun();
  if (DialogueManager::HasInstance()) DialogueManager::Instance()->Stop();
  // A run can end while input is blocked, so it is turned on again here.
  GameManager::Instance()->interactionEnabled = true;
  ActionQueue::Instance()->Clear();
  RunStatusList::Instance()->ClearAll();
  if (EventParticlePlayer::HasInstance()) EventParticlePlayer::Instance()->Stop();
}

// The second half of an abort: AbortScript marks the run, and this ends it as lost.
void RunManager::EndRunIfAborted() {
  if (isAborted) EndRunLost();
}

void RunManager::EndSceneTutorialRun() {
  // Only the scene tutorial's own scene holds one; asking for the instance would make one that starts by itself.
  if (const auto tutorial = FindObjectOfType<SceneTutorial>()) tutorial->Abort();
  DialogueManager::Instance()->Stop();
  EndRunLost();
}

// Does not end the run itself. The mark also stops extra relic rolls and is reported to the game
// manager when the run ends.
void RunManager::AbortScript() {
  isAborted = true;
  script.Clear();
}

// Compares the place's key with the names of the enum values, so the two must stay spelled alike:
// a place with the key SceneC gives AssetKind::SceneC. A place that matches none of the four gives
// None.
AssetKind RunManager::ClassifyPlace(Ref<PlaceDefinition> place) {
  if (!place) return AssetKind::None;
  for (AssetKind kind : {AssetKind::SceneC, AssetKind::Battle, AssetKind::SceneA, AssetKind::SceneB}) {
    if (place->key == EnumName(kind)) return kind;
  }
  return AssetKind::None;
}

// The destination goes first and the current map's end stands in for it. With neither, a null
// place is passed on, which gives None.
AssetKind RunManager::GetCurrentPlaceKind() const {
  return ClassifyPlace(destination || !currentMap ? destination : currentMap->endPlace);
}

// The next map counts first, as its end lies further along the journey; without one, the current
// map's end is used.
Ref<PlaceDefinition> RunManager::GetNextMapEnd() const {
  const Ref<RunMap> map = nextMap ? nextMap : currentMap;
  return map ? map->endPlace : nullptr;
}

Ref<PlaceDefinition> RunManager::CurrentPlace() const { return currentNode ? currentNode->place : nullptr; }

const OrderedMap<int, List<Ref<RunMapNode>>>& RunManager::GetMapNodeObjects() const {
  // The method returns a reference, so the empty result must outlive the call.
  static const OrderedMap<int, List<Ref<RunMapNode>>> kNoNodes;
  return mapView ? mapView->layers : kNoNodes;
}

// The first die added under a key creates its group. A null die is ignored, and a die already in
// the group is not added twice.
void RunManager::AddToDieGroup(std::string_view key, Ref<Die> die) {
  if (die) dieGroups[key].AddUnique(die);
}

List<Ref<Die>> RunManager::GetDieGroup(std::string_view key) const { return dieGroups.Get(key); }

void RunManager::RequestHub() {
  // A command that finishes after the run has ended would open the hub over the run's result.
  if (hasEnded) return;
  // An end that was asked for counts as a win and takes the place of the hub.
  if (endRequested) {
    EndRun(true);
  } else {
    hubRequested.Raise(CommandQueue::current);
  }
}

// Listeners hear of the end of the dialogue before the command queue learns which deal was chosen.
void RunManager::RequestCharacterDialogueEnd(Ref<CharacterDeal> deal) {
  characterDialogueEndRequested.Raise(deal);
  CommandQueue::ReportDealChosen(deal);
}

// Does nothing when there is no navigator or it is not the HUD's; the two methods below rely on
// the same cast.
void RunManager::RequestHudScreen(const CompendiumRequest& request) {
  if (const auto hud = navigator.As<HudNavigator>()) hud->OpenCompendium(request);
}

void RunManager::OpenHudRequest(Ref<Die> die) {
  if (const auto hud = navigator.As<HudNavigator>()) hud->ShowDieInfo(die);
}

void RunManager::HudNavigatorBack() {
  if (const auto hud = navigator.As<HudNavigator>()) hud->Back();
}

}  // namespace pebblor
