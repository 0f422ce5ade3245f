// Chains of encounters, restarts, and the set-up of the place scenes.

#include "engine/core/enum_names.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/encounter/battle_scene_controller.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/run/run_keys.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/scenes/gauge_scene_controller.h"
#include "runlogic/ui/framework/scenes/quota_scene_controller.h"
#include "runlogic/ui/framework/scenes/wheel_scene_controller.h"

namespace pebblor {
namespace {

// Seconds between the offer and its first fight; the wait until the player can interact comes on
// top.
constexpr float kChainOfferPause = 2.0f;
/// Before the restart is announced, and again after.
constexpr float kRestartPause = 1.0f;

}  // namespace

// Clears `currentDefinition` but leaves `currentRecord`, so a later restart still has a record to
// enter. With the chain empty, `RestartRoutine` takes that record instead of a chain entry.
void EncounterController::ResetChain() {
  currentDefinition = nullptr;
  chain.Clear();
  chainIndex = 0;
  sceneKind = AssetKind::None;
}

void EncounterController::StartChainByIds(const List<std::string>& ids, CommandType origin) {
  StartChain(ids.Map(&EncounterController::GetDefinitionById), origin);
}

// A missing group becomes an empty list, which `StartNextInChain` treats as a chain already at its
// end.
void EncounterController::StartChainForPlace(Ref<PlaceDefinition> place) {
  // A place without a group of encounters (the table has logged why) is passed, and the run goes on.
  const auto group = EncounterTable::PickGroupForPlace(place);
  StartChain(group ? group->encounters : List<Ref<EncounterDefinition>>{}, CommandType::PlaceEncounterNode);
}

void EncounterController::StartChain(List<Ref<EncounterDefinition>> definitions, CommandType origin) {
  chain = definitions;
  chainIndex = 0;
  StartNextInChain(false, origin);
}

// Also the way out of a chain: with no entry left, or none to begin with, the chain is reset and
// the run advances soon after.
void EncounterController::StartNextInChain(bool resumed, CommandType origin) {
  if (chainIndex < chain.Count()) {
    StartChainEntry(resumed, origin);
  } else {
    ResetChain();
    AdvanceSoon();
  }
}

// Every entry gets tier 0. In a chain of three with `chainIndex` 1, the record is a continuation,
// step 2 of 3, and the index then becomes 2.
void EncounterController::StartChainEntry(bool resumed, CommandType origin) {
  const auto record = NewRecord(chain[chainIndex], 0, origin);
  record->resumed = resumed;
  record->isChainContinuation = chainIndex > 0;
  record->chainStep = chainIndex + 1;
  record->chainLength = chain.Count();
  SetRecordAndStart(record);
  // Moves on only after the start, so listeners of the start events still find the running entry
  // at `chainIndex`. Once the start is over, the running entry is the one before it.
  ++chainIndex;
}

// A won scene drops whatever is left of the chain, and does so before the run advances. Otherwise
// the next entry is played, and with none left the path track opens.
void EncounterController::NextChainStep() {
  const auto run = RunManager::Instance();
  if (run->IsVariableTrue(run_variables::kSceneWon)) {
    ResetChain();
    CommandQueue::RefreshCurrent();
    run->Advance();
  } else if (chainIndex < chain.Count()) {
    StartChainEntry(false, CommandType::BattleNode);
  } else {
    run->OpenPlacePathTrack();
  }
}

CoroutineHandle EncounterController::OfferChain(List<Ref<EncounterDefinition>> definitions, CommandType origin) {
  return RunWhileAlive(ChainOfferRoutine(definitions, origin));
}

// The definitions are taken by value because the routine outlives the call that started it; a
// reference could dangle after the first pause.
FloatCoroutine EncounterController::ChainOfferRoutine(List<Ref<EncounterDefinition>> definitions, CommandType origin) {
  RestrictInput(true);
  rewardsPending.Raise();
  // The fight that made the offer may also lose the run on the same turn; the offer then goes with the run, rather
  // than open a fight over the result screen.
  const int offeringRun = RunManager::Instance()->runCount;
  co_yield CoroutineScheduler::WaitForSeconds(kChainOfferPause);
  while (!GameManager::Instance()->CanInteract()) co_yield CoroutineScheduler::kWaitForOneFrame;

  // An empty offer starts nothing and does not advance the run, unlike an empty list given to
  // `StartChain`.
  if (definitions.IsEmpty() || RunManager::Instance()->runCount != offeringRun) {
    chain.Clear();
  } else {
    StartChain(definitions, origin);
  }
  // Reached on both paths, so a dropped offer also answers `rewardsPending` and opens the input
  // again.
  rewardsPrepared.Raise();
  RestrictInput(false);
}

// The flag is set at once, so it already holds during the pauses; `ResetEncounterValues` takes it
// back when the encounter starts again.
CoroutineHandle EncounterController::StartSequence() {
  isRestarting = true;
  return RunWhileAlive(RestartRoutine());
}

FloatCoroutine EncounterController::RestartRoutine() {
  RestrictInput(true);
  co_yield CoroutineScheduler::WaitForSeconds(kRestartPause);
  rewardsPending.Raise();
  co_yield CoroutineScheduler::WaitForSeconds(kRestartPause);
  while (!GameManager::Instance()->CanInteract()) co_yield CoroutineScheduler::kWaitForOneFrame;

  if (chain.IsEmpty()) {
    RestartRecord(currentRecord);
  } else {
    // Steps back to the running entry, as the index lies one past it. In the second of three
    // fights it goes from 2 to 1, entry 1 starts again, and the index returns to 2.
    --chainIndex;
    StartNextInChain(true, CommandType::None);
  }
  RestrictInput(false);
}

// Builds a new record rather than reusing the old one, so the pending die, gear and coins are
// those the controller holds now. The `resumed` mark makes the start keep the turn and the
// variables.
void EncounterController::RestartRecord(Ref<EncounterRecord> record) {
  // Outside a chain and before any encounter there is nothing to enter again.
  if (!record) return;
  const auto copy = NewRecord(record->definition, 0, record->origin);
  copy->turnLimitEnabled = record->turnLimitEnabled;
  copy->command = record->command;
  copy->resumed = true;
  SetRecordAndStart(copy);
}

void EncounterController::SetupBattleScene(Ref<RecordSet> savedState) {
  BattleSceneController::Instance()->StartScene(savedState);
  // `ResetChain` sets this back to `None` when the scene is left.
  sceneKind = AssetKind::Battle;
  BattleSceneController::Instance()->OpenPathTrack();
  ReportSceneSetup(AssetKind::Battle);
}

void EncounterController::SetupSceneA(Ref<RecordSet> savedState) {
  SceneControllerA::Instance()->Setup(savedState);
  sceneKind = AssetKind::SceneA;
  SceneControllerA::Instance()->OpenPathTrack();
  ReportSceneSetup(AssetKind::SceneA);
}

void EncounterController::SetupSceneB(Ref<RecordSet> savedState) {
  SceneControllerB::Instance()->Setup(savedState);
  sceneKind = AssetKind::SceneB;
  SceneControllerB::Instance()->OpenPathTrack();
  ReportSceneSetup(AssetKind::SceneB);
}

void EncounterController::SetupSceneC() {
  SceneControllerC::Instance()->Setup();
  sceneKind = AssetKind::SceneC;
  SceneControllerC::Instance()->OpenPathTrack();
  ReportSceneSetup(AssetKind::SceneC);
}

// The variant is read from the run's variables at this moment, so it has to be set before the
// scene is set up.
void EncounterController::ReportSceneSetup(AssetKind kind) {
  CommandQueue::NotifyEncounterSetup(EnumName(kind), RunManager::Instance()->GetVariable(run_variables::kSceneVariant));
}

}  // namespace pebblor
