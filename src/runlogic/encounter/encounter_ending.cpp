// How an encounter is closed or won, and how its rewards are paid.

#include <utility>

#include "runlogic/actions/action_queue.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/board/board.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/run/run_script_table.h"
#include "runlogic/encounter/battle_scene_controller.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/presentation/dialogue/speech_request.h"
#include "runlogic/run/encounter_row_picker.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_status_list.h"
#include "runlogic/tutorial/encounter_tutorial.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/scenes/gauge_scene_controller.h"
#include "runlogic/ui/framework/scenes/quota_scene_controller.h"
#include "runlogic/ui/framework/scenes/wheel_scene_controller.h"
#include "runlogic/ui/screens/events/offer_screen.h"

namespace pebblor {
namespace {

/// Both count from the moment the encounter is ended.
constexpr float kCloseDelay = 1.5f;
// The stage closes at 1.5 seconds, so the command queue moves on a full second after CloseStage
// has cleared it.
constexpr float kAdvanceAfterCloseDelay = 2.5f;
/// Between the finish of an encounter and whatever follows it.
constexpr float kNextStepDelay = 1.0f;

// The cast yields null for any other kind of screen, and then nothing happens. Home opens only for
// an offer screen whose navigator is the HUD's.
void ReturnFromLaunchingScreen(Ref<Component> screen) {
  const auto offerScreen = screen.As<OfferScreen>();
  if (!offerScreen) return;
  if (const auto hud = offerScreen->Navigator().As<HudNavigator>()) hud->OpenHome();
}

}  // namespace

// The callback is taken by value because the coroutine outlives the call that started it and must
// hold its own copy across the wait.
FloatCoroutine EncounterController::DelayedCall(Callback<void()> action, float seconds) {
  co_yield CoroutineScheduler::WaitForSeconds(seconds);
  action();
}

// Ties the routine to this controller's game object, so a delayed step can't run on a controller
// that has been destroyed.
CoroutineHandle EncounterController::RunWhileAlive(FloatCoroutine routine) {
  return CoroutineScheduler::RunCoroutine(CoroutineScheduler::CancelWith(routine, GetGameObject()));
}

// The controller keeps its own copy of the flag beside the global one, which is how OnDestroy
// knows whether the gate was closed from here.
void EncounterController::RestrictInput(bool restricted) {
  restrictsInput = restricted;
  GameManager::Instance()->tutorialRestricted = restricted;
}

// The step that would have opened the gate again ends with the controller.
void EncounterController::OnDestroy() {
  if (restrictsInput && GameManager::HasInstance()) RestrictInput(false);
}

void EncounterController::CallLater(Callback<void()> action, float seconds) {
  RunWhileAlive(DelayedCall(action, seconds));
}

void EncounterController::AdvanceSoon() { CallLater(&CommandQueue::Advance, kNextStepDelay); }

// Only records the wish to end; nothing happens until ResolveEnding reads the two flags.
void EncounterController::SetEnding(bool lost) {
  isEnding = true;
  endAsLost = lost;
}

void EncounterController::ResolveEnding() {
  // A loss sets both flags, so it has to be tested first; otherwise it would be closed like an
  // ordinary ending.
  if (endAsLost) {
    RunManager::Instance()->EndRunLost();
    endAsLost = false;
  } else if (isEnding) {
    EndEncounterNow(true);
  }
}

void EncounterController::EndEncounterNow(bool advance) {
  // Set at once, before the closing delay: CompleteChallenge and CompleteChallenges refuse to work
  // unless the state is Running, so nothing more is credited while the stage waits to close.
  RunManager::Instance()->encounterState = EncounterState::Over;
  EndEncounter(advance);
}

void EncounterController::EndEncounter(bool advance) { BeginClosing(advance, &CommandQueue::Advance); }

void EncounterController::EndEncounterB(bool advance) {
  BeginClosing(advance, {this, &EncounterController::AdvanceAndRelease});
}

void EncounterController::AdvanceAndRelease() {
  CommandQueue::Advance();
  // CloseStage has already cleared this a second earlier; clearing it again after the advance also
  // drops an ending that was flagged in between.
  isEnding = false;
}

// Closes input now and schedules the rest. CloseStage is always scheduled, since it opens the
// input gate again, while the advance needs both the caller's wish and no active place scene. That
// scene is checked here, not when the timer fires.
void EncounterController::BeginClosing(bool advance, Callback<void()> advanceAction) {
  RestrictInput(true);
  CallLater({this, &EncounterController::CloseStage}, kCloseDelay);
  if (advance && !RunManager::Instance()->placeSceneActive) CallLater(advanceAction, kAdvanceAfterCloseDelay);
}

// The path for an encounter that ends without a win: pending rewards are dropped before
// FinishEncounter runs, and its null result tells the inventories and listeners that nothing was
// won.
void EncounterController::CloseStage() {
  RestrictInput(false);
  board->RemoveSpecialDice();
  isEnding = false;
  ClearStage();
  DropRewards();
  FinishEncounter(nullptr);
  CommandQueue::CloseEncounter(turn, round);
  ReopenPathTrack();
}

void EncounterController::DropRewards() {
  // SetPendingDie created a real die for this reward, so letting go of the reference is not
  // enough. The coins below are zeroed directly, without raising pendingCoinsChanged.
  if (pendingDie) pendingDie->DestroyDie();
  pendingDie = nullptr;
  offers.Clear();
  pendingGear = nullptr;
  pendingConsumable = nullptr;
  pendingCoins = 0;
}

void EncounterController::ReopenPathTrack() {
  // Each lambda looks up its scene controller when the delay is over, not now. A scene kind that
  // is not listed schedules nothing.
  switch (sceneKind) {
    case AssetKind::Battle:
      return CallLater([] { BattleSceneController::Instance()->OpenPathTrack(); }, kNextStepDelay);
    case AssetKind::SceneC:
      return CallLater([] { SceneControllerC::Instance()->ReturnToPreviousStop(); }, kNextStepDelay);
    case AssetKind::SceneA: return CallLater([] { SceneControllerA::Instance()->OpenPathTrack(); }, kNextStepDelay);
    case AssetKind::SceneB: return CallLater([] { SceneControllerB::Instance()->OpenPathTrack(); }, kNextStepDelay);
    default: return;
  }
}

void EncounterController::FinishWithDialogue(Ref<ChallengeDefinition> result) {
  RunManager::Instance()->encounterState = EncounterState::Over;
  // Without a definition the state still becomes Over, but no reward is claimed and nothing is
  // finished.
  if (!currentDefinition) return;
  if (currentDefinition->closingSpeech.empty() || GameManager::Instance()->dialoguesDisabled) {
    ClaimNextReward(result);
    return;
  }
  const auto speech = New<SpeechRequest>(currentDefinition->closingSpeech);
  // The result is captured by value because the speech completes after this method has returned.
  speech->completionCallback = {this, [this, result] { ClaimNextReward(result); }};
  DialogueManager::Instance()->Enqueue(speech);
}

// Pays at most one reward and then decides what comes next. Each path calls FinishEncounter
// exactly once: here, or inside GivePendingReward when that returns true.
void EncounterController::ClaimNextReward(Ref<ChallengeDefinition> result) {
  board->RemoveSpecialDice();
  ClearStage();
  RunStatusList::Instance()->ClearAll();

  const Ref<ScriptCommand> command = currentRecord ? currentRecord->command : nullptr;
  // This branch bypasses GivePendingReward, and the tutorial receives the run's continuation
  // instead of a scheduled advance. The statuses are cleared once more for those added while
  // finishing or starting the tutorial.
  if (command && command->type == CommandType::EncounterThenTutorial) {
    FinishEncounter(result);
    EncounterTutorial::Instance()->PlaySequence(command->tag, RunManager::Instance()->Continuation(), true);
    RunStatusList::Instance()->ClearAll();
  } else if (!GivePendingReward(result)) {
    FinishEncounter(result);
    ContinueWithoutReward();
  }
  ActionQueue::Instance()->Clear();
}

// Returns true when it has handled the step and finished the encounter, false when the caller must
// do both. The first match wins: with gear and 30 coins pending, the gear is added and the coins
// are not reached.
bool EncounterController::GivePendingReward(Ref<ChallengeDefinition> result) {
  if (pendingDie) {
    // The reward screens hand the die over.
    pendingDie = nullptr;
  } else if (pendingGear) {
    // The exchange empties the field before AddGear runs, so code triggered by it no longer sees
    // gear pending. This branch returns early and schedules no advance.
    GearInventory::Instance()->AddGear(std::exchange(pendingGear, nullptr));
    FinishEncounter(result);
    return true;
  } else if (pendingCoins > 0) {
    RunManager::Instance()->AddCoins(pendingCoins);
    pendingCoins = 0;
    CommandQueue::RefreshCurrent();
  } else if (pendingConsumable) {
    ConsumableInventory::Instance()->AddPoolEntry(std::exchange(pendingConsumable, nullptr));
    CommandQueue::RefreshCurrent();
  } else if (pendingCounterStep) {
    RunManager::Instance()->RaiseEncounterCounter();
    pendingCounterStep = false;
    CommandQueue::RefreshCurrent();
  } else if (const Ref<Component> screen = currentRecord ? currentRecord->sceneObject : nullptr) {
    // Tested last, so a reward takes precedence over returning to the screen. No advance is
    // scheduled here, as the launching screen leads on.
    CommandQueue::RefreshCurrent();
    FinishEncounter(result);
    ReturnFromLaunchingScreen(screen);
    return true;
  } else {
    return false;
  }
  // Shared end of the die, coin, consumable and counter branches.
  FinishEncounter(result);
  AdvanceSoon();
  return true;
}

// Runs after FinishEncounter. A scene takes precedence over a chain, and a chain over offered
// dice.
void EncounterController::ContinueWithoutReward() {
  if (sceneKind != AssetKind::None) {
    CommandQueue::RefreshCurrent();
    CallLater({this, &EncounterController::NextChainStep}, kNextStepDelay);
  } else if (!chain.IsEmpty()) {
    CommandQueue::RefreshCurrent();
    StartNextInChain(false, CommandType::None);
  } else if (!offers.IsEmpty()) {
    HandOverChosenOffer();
    AdvanceSoon();
  } else {
    CommandQueue::RefreshCurrent();
    AdvanceSoon();
  }
}

void EncounterController::HandOverChosenOffer() {
  // The chosen die leaves the list first, so the loop destroys only the others: with three offers
  // and index 1, offer 1 goes to the queue and offers 0 and 2 are destroyed. The index must be
  // valid, since only an empty list is ruled out by the caller.
  CommandQueue::OfferDie(offers.RemoveAt(chosenOfferIndex));
  for (Ref<Die> declined : offers) declined->DestroyDie();
  offers.Clear();
}

// A null result means the encounter was not won. Variables, overlays and the active flag are reset
// before encounterFinished is raised, so listeners find the encounter already over and its flag
// values gone. The relics are reset last, after they have heard of both the finish and the win.
void EncounterController::FinishEncounter(Ref<ChallengeDefinition> result) {
  const bool won = result.Exists();
  DiceInventory::Instance()->NotifyEncounterFinished(currentDefinition, result, turn);
  RelicInventory::Instance()->NotifyEncounterFinished(won);
  variables.Clear();
  ClearCellOverlays();
  EncounterRowPicker::Instance()->ClearActive();
  isActive = false;
  isRestarting = false;
  encounterFinished.Raise(result);
  if (won) RelicInventory::Instance()->NotifyEncounterWon(turn);
  RelicInventory::Instance()->ResetForEncounter();
}

}  // namespace pebblor
