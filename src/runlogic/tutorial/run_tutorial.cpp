/*
 * Turns what the fight, the run and the action queue report into lessons for a new player, each
 * run as a coroutine. Setup reads from the save whether the tutorial is done: if so it subscribes
 * and builds the overlay alone, otherwise it also gathers the scene's parts and finds the board.
 * Event handlers then choose a lesson by encounter, challenge, command tag, or screen and stage.
 * Fight lessons are kept in fightLessons, so that the fight's end can stop them together. The
 * linkRoutine flags, at most one set, name the card whose pattern the evaluator hints at.
 */
#include "runlogic/tutorial/run_tutorial.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/prefab.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/events/tip_table.h"
#include "runlogic/data/run/run_script_table.h"
#include "runlogic/data/texts/dialogue_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/presentation/challenges/entry_event_view.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/presentation/props/animated_prop.h"
#include "runlogic/rules/tutorial/cell_link_evaluator.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/game_options.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/save/sections/hint_flags.h"
#include "runlogic/save/sections/tip_records.h"
#include "runlogic/tutorial/guided_step.h"
#include "runlogic/tutorial/tutorial_scene_parts.h"
#include "runlogic/ui/framework/direction_hint.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/tutorial_overlays.h"
#include "runlogic/ui/framework/world_marker.h"
#include "runlogic/ui/screens/codex/codex_launcher.h"
#include "runlogic/ui/screens/hub/hub_requests.h"

namespace pebblor {

void RunTutorial::OnDestroy() {
  // Comes first, so that no event can start another lesson while the running ones are being
  // stopped.
  Unsubscribe();
  // The steps would outlive the scene; the gate they hold closed must not.
  CoroutineScheduler::KillTagged(guided_step::kTag);
  StopWatchingStepLeft();
  for (const auto& marker : FindObjectsOfType<WorldMarker>(/*includeInactive=*/true)) Destroy(marker->GetGameObject());
  if (GameManager::HasInstance()) GameManager::Instance()->ResetInteraction();
}

// No save, or a save without a tutorial section, counts as not done, so the full set-up runs.
bool RunTutorial::IsProfileDone() const {
  const auto save = GameManager::Instance()->currentSave;
  return save && save->tutorial && save->tutorial->completed;
}

void RunTutorial::Setup() {
  // Most handlers test this copy rather than the save. The subscription is still needed when it is
  // true, because OnDefinitionEffectsApplied then looks for the moment to give the relic hint.
  finished = IsProfileDone();
  if (finished) {
    Subscribe();
    SetupOverlay();
    return;
  }
  guideDone = false;
  hud = FindObjectOfType<HudNavigator>();
  const auto hidden = FindObjectOfType<TutorialRunHiddenPanel>();
  if (hidden && RunManager::Instance()->isTutorial) hidden->SetShown(false);
  if (const auto prefab = AssetLibrary::Instance()->GetPrefabD(kGuidePrefab)) guide = Instantiate<AnimatedProp>(prefab);
  directionHint = FindObjectOfType<DirectionHint>(/*includeInactive=*/true);
  if (directionHint) directionHint->SetArrowTexts();
  SetupOverlay();
  if (const auto prefab = AssetLibrary::Instance()->GetPrefabD(kEvaluatorPrefab)) {
    linkEvaluator = Instantiate<CellLinkEvaluator>(prefab);
  }
  // Needs the evaluator made just above, since the board is found and the evaluator aligned to it
  // in one go. If there is no encounter controller yet, OnEncounterRecordSet tries again.
  FindBoard();
  if (hud) hud->OpenHudScreen16();
  Subscribe();
  entryViews = FindObjectsOfType<EntryEventView>(/*includeInactive=*/true);
  entryViews.Sort(&RunTutorial::CompareEntrySortKey);
  if (hud) dieInfoOverlay = hud->infoOverlay;
  boardPointer = FindObjectOfType<BoardPointerController>(/*includeInactive=*/true);
  textListAdapter = FindObjectOfType<TextListAdapter>(/*includeInactive=*/true);
  if (textListAdapter) textListAdapter->SetVisible(false);
  RunManager::Instance()->RaiseRunPhaseChanged(RunPhase::Silence);
}

void RunTutorial::FindBoard() {
  // A run's first encounter may bring the board only after set-up.
  if (!EncounterController::HasInstance()) return;
  board = EncounterController::Instance()->board;
  if (board && linkEvaluator) linkEvaluator->AlignToBoard();
}

// When the canvas or the prefab is missing, overlay stays null and Panel returns null from then
// on, so a lesson has to cope with having no message to show.
void RunTutorial::SetupOverlay() {
  const auto root = GameObject::Find(kCanvasRootName);
  const auto prefab = AssetLibrary::Instance()->GetPrefab(kOverlayPrefab);
  if (!root || !prefab) {
    Log::Warning("The run has no tutorial canvas; the tutorial shows no messages");
    return;
  }
  canvasRoot = root->GetComponent<RectTransform>();
  // The overlay hangs under the canvas's first child, so the canvas object needs at least one.
  // With a size delta of zero it takes just the size that its anchors give it.
  overlay = Instantiate<RunTutorialOverlay>(prefab, canvasRoot->GetChild(0));
  overlay->GetRectTransform()->SetSizeDelta({0, 0});
  overlay->LocalizeLabels();
}

// Stands apart from Subscribe and its flag, so the tutorial run has to ask for it by itself.
// Unsubscribe takes this handler off along with the others.
void RunTutorial::SubscribeOutOfCoins() { RunManager::Instance()->outOfCoins.Add({this, &RunTutorial::OnOutOfCoins}); }

void RunTutorial::Subscribe() {
  // The exchange sets the flag and hands back its old value, so a second call adds no handler
  // twice. The flag is set even for managers that do not exist yet: they are passed over until
  // Unsubscribe clears it and Subscribe runs again.
  if (std::exchange(subscribed, true)) return;
  if (EncounterController::HasInstance()) {
    const auto encounter = EncounterController::Instance();
    encounter->encounterRecordSet.Add({this, &RunTutorial::OnEncounterRecordSet});
    encounter->selectionMade.Add({this, &RunTutorial::OnSelectionMade});
    encounter->definitionEffectsApplied.Add({this, &RunTutorial::OnDefinitionEffectsApplied});
    encounter->dieChosen.Add({this, &RunTutorial::OnDieChosen});
    encounter->encounterFinished.Add({this, &RunTutorial::OnEncounterFinished});
    encounter->turnStarted.Add({this, &RunTutorial::OnTurnStarted});
  }
  if (RunManager::HasInstance()) {
    const auto run = RunManager::Instance();
    run->commandExecuted.Add({this, &RunTutorial::OnCommandExecuted});
    run->hudScreenOpening.Add({this, &RunTutorial::OnScreenOpening});
    run->screenChanged.Add({this, &RunTutorial::OnScreenChanged});
    run->hudPanelVisited.Add({this, &RunTutorial::OnViewEvent});
    run->hudRequestShown.Add({this, &RunTutorial::OnObjectEventB});
  }
  if (ActionQueue::HasInstance()) ActionQueue::Instance()->SubscribeIdle({this, &RunTutorial::OnActionQueueIdle});
}

// Mirrors Subscribe, so a handler added there needs its removal here, or an event could call into
// a destroyed object. The instance checks matter because OnDestroy calls this, when other managers
// may already have gone.
void RunTutorial::Unsubscribe() {
  subscribed = false;
  if (EncounterController::HasInstance()) {
    const auto encounter = EncounterController::Instance();
    encounter->encounterRecordSet.Remove({this, &RunTutorial::OnEncounterRecordSet});
    encounter->selectionMade.Remove({this, &RunTutorial::OnSelectionMade});
    encounter->definitionEffectsApplied.Remove({this, &RunTutorial::OnDefinitionEffectsApplied});
    encounter->dieChosen.Remove({this, &RunTutorial::OnDieChosen});
    encounter->encounterFinished.Remove({this, &RunTutorial::OnEncounterFinished});
    encounter->turnStarted.Remove({this, &RunTutorial::OnTurnStarted});
  }
  if (RunManager::HasInstance()) {
    const auto run = RunManager::Instance();
    run->commandExecuted.Remove({this, &RunTutorial::OnCommandExecuted});
    run->hudScreenOpening.Remove({this, &RunTutorial::OnScreenOpening});
    run->screenChanged.Remove({this, &RunTutorial::OnScreenChanged});
    run->hudPanelVisited.Remove({this, &RunTutorial::OnViewEvent});
    run->hudRequestShown.Remove({this, &RunTutorial::OnObjectEventB});
    run->outOfCoins.Remove({this, &RunTutorial::OnOutOfCoins});
  }
  if (ActionQueue::HasInstance()) ActionQueue::Instance()->UnsubscribeIdle({this, &RunTutorial::OnActionQueueIdle});
}

// Orders the views by ascending index, so that their places in entryViews do not depend on the
// order in which the scene search found them. The comparison is strict, as a sort requires: two
// equal indices give false both ways.
bool RunTutorial::CompareEntrySortKey(const Ref<EntryEventView>& a, const Ref<EntryEventView>& b) {
  return a->index < b->index;
}

// Keeps no handle, so EndFightLessons cannot reach a lesson started here. It suits lessons of the
// map, the HUD and the script, which may outlast a fight.
void RunTutorial::Begin(FloatCoroutine step) { guided_step::Run(std::move(step)); }

void RunTutorial::BeginInFight(FloatCoroutine step) { fightLessons.Add(guided_step::Run(std::move(step))); }

void RunTutorial::EndFightLessons() {
  // A lesson runs its steps as coroutines of their own: left running, a step would point at a die of the next screen
  // and hold every other click there.
  for (const CoroutineHandle lesson : fightLessons) CoroutineScheduler::KillWithWhatItAwaits(lesson);
  // The lessons are stopped before the marker and the messages below are taken away; one still
  // waiting on them could otherwise wake and carry on with its next step. The queues and holds are
  // emptied too, so that the next fight starts with no message counted as shown or pending.
  fightLessons.Clear();
  panelsWaiting.Clear();
  selectionPanelsShown.Clear();
  selectionPanelsPending = 0;
  holdSelectionPanels = false;
  wordsPointAtTheHint = false;
  // A won fight takes the board away, and with it whatever a marker or a message was waiting for there.
  const auto game = GameManager::Instance();
  if (const Ref<WorldMarker> marker = game->tutorialTarget) marker->Remove();
  game->ClearAllowedInputs();
  if (overlay) {
    // Messages are numbered from 1 up to and including kPanelCount, not from 0. Those that are not
    // listening are left alone.
    for (int number = 1; number <= RunTutorialOverlay::kPanelCount; ++number) {
      if (const auto panel = overlay->Panel(number); panel->IsListening()) panel->Close();
    }
  }
  // Also lifts a restriction that the script set through kRestrictCommand, not just one that a
  // lesson put in place.
  guided_step::SetRestriction(false);
}

Ref<TutorialMessagePanel> RunTutorial::Panel(int number) const {
  if (!overlay) return nullptr;
  return overlay->Panel(number);
}

// Returns null when set-up found no canvas, as Panel does without an overlay.
Ref<WorldMarker> RunTutorial::Point(const MarkerPlacement& placement) const {
  if (!canvasRoot) return nullptr;
  return guided_step::PointAtTarget(guided_step::kMarkerPrefab, canvasRoot, placement);
}

void RunTutorial::OnEncounterRecordSet(Ref<EncounterRecord> record) {
  if (finished || !record || !record->definition) return;
  FindBoard();
  // What the last fight left pending is dropped before the id is looked at, so that its lesson
  // cannot start on this fight's board.
  boardObjectLessonPending = false;
  diceLessonPending = false;
  const std::string& id = record->definition->id;
  BeginInFight(FollowTheHint());
  if (id == kFirstEncounter) {
    // Set before the lesson begins, so that a challenge dealt in the meantime finds its message
    // already held back.
    holdSelectionPanels = true;
    BeginInFight(FirstEncounterLesson());
  } else if (id == kSecondEncounter) {
    BeginInFight(SecondEncounterPanels());
  } else if (id == kUnhurriedEncounter) {
    BeginInFight(LatePanel(12));
    // OnTurnStarted reads this switch as well, so no turn limit hint comes up while it is off.
    EncounterController::Instance()->turnLimitEnabled = false;
  } else if (id == kBoardObjectEncounter) {
    // Only marks the lesson as due. OnDefinitionEffectsApplied starts it, once the board has the
    // effects that it talks about; the dice and panel lessons are put off in the same way.
    boardObjectLessonPending = true;
    holdSelectionPanels = true;
    BeginInFight(WhereThePartyStands(std::string(kHollowLine)));
    BeginInFight(TurnToTheBoard());
  } else if (id == kDiceEncounter) {
    diceLessonPending = true;
    holdSelectionPanels = true;
    BeginInFight(WhereThePartyStands(std::string(kTricksLine)));
    BeginInFight(TurnToTheBoard());
  } else if (id == kSixthEncounter) {
    BeginInFight(LatePanel(21));
  } else if (id == kPanelEncounter) {
    panelLessonPending = true;
    BeginInFight(TurnToTheBoard());
  }
}

void RunTutorial::OnSelectionMade(Ref<ChallengeDefinition> challenge) {
  if (finished || !challenge) return;
  const std::string& id = challenge->id;
  // A card that comes into another slot leaves the pattern's card where it was, and the hint goes on following the
  // board for it; one pattern's card that comes up takes the hint over from another.
  if (HintFollows(id)) linkRoutineA = linkRoutineB = linkRoutineC = linkRoutineD = false;
  if (id == kFirstChallenge) return BeginSelectionPanel(5, false);
  if (id == kWinningChallenge) return BeginSelectionPanel(6, true);
  // The flags were cleared above, so setting one keeps at most one true. For example, when the
  // row-backward card comes up while linkRoutineA is set, A goes false and B true, and the
  // evaluator changes over to the new pattern at once.
  if (linkEvaluator && id == kRowForwardChallenge) {
    linkRoutineA = true;
    BeginPatternLesson();
    return linkEvaluator->EvaluateRowForward();
  }
  if (linkEvaluator && id == kRowBackwardChallenge) {
    linkRoutineB = true;
    BeginPatternLesson();
    return linkEvaluator->EvaluateRowBackward();
  }
  if (linkEvaluator && id == kAcrossChallenge) {
    linkRoutineC = true;
    BeginPatternLesson();
    return linkEvaluator->EvaluateAcross();
  }
  if (id == kDiagonalChallenge) {
    // The diagonal card takes over the hint on its first coming only. On a later one HintFollows
    // is false too, so the flags above were not cleared and the hint stays with the card that it
    // was following.
    if (routineDStarted) return;
    linkRoutineD = routineDStarted = true;
    BeginPatternLesson();
    if (linkEvaluator) linkEvaluator->EvaluateDiagonal();
    return;
  }
  // The pair cards bring the message on patterns but set no flag, so the evaluator's hint stays as
  // it was.
  if (id == kPairChallengeA || id == kPairChallengeB) return BeginPatternLesson();
  if (id == kNinthChallenge) return BeginSelectionPanel(13, false);
  if (id == kTenthChallenge) return BeginSelectionPanel(14, false);
}

// Has to be asked before routineDStarted is set: OnSelectionMade clears the other flags on this
// answer, and the first diagonal card must still get true.
bool RunTutorial::HintFollows(std::string_view id) const {
  return id == kRowForwardChallenge || id == kRowBackwardChallenge || id == kAcrossChallenge ||
         (id == kDiagonalChallenge && !routineDStarted);
}

void RunTutorial::BeginPatternLesson() {
  // The faint items first show with the rows' cards, some fights before the two cards of a pair come: the words that
  // say what they are come with whichever of these cards is first.
  if (patternLessonShown) return;
  patternLessonShown = true;
  BeginSelectionPanel(10, false);
}

// A view without a current challenge is an empty slot and matches no id.
bool RunTutorial::OnOffer(std::string_view id) const {
  return entryViews.Any([id](const Ref<EntryEventView>& view) { return view->Current() && view->Current()->id == id; });
}

bool RunTutorial::FollowsAPattern() const { return linkRoutineA || linkRoutineB || linkRoutineC || linkRoutineD; }

bool RunTutorial::FollowThePatternsOnOffer() {
  // The hint is for a card's pattern: once the card is claimed, or gone, it would name items that no card on the
  // board asks for. Another pattern's card that is still there takes the hint over.
  const bool gone = (linkRoutineA && !OnOffer(kRowForwardChallenge)) ||
                    (linkRoutineB && !OnOffer(kRowBackwardChallenge)) || (linkRoutineC && !OnOffer(kAcrossChallenge)) ||
                    (linkRoutineD && !OnOffer(kDiagonalChallenge));
  // As long as the followed card is still up, the hint stays with it, even if a card of higher
  // rank in the list below is also on the board.
  if (!gone) return false;
  // The flags are chosen afresh in a fixed order: forward, backward, across, diagonal. Say A was
  // followed and its card is claimed while the across and diagonal cards are up: A and B come out
  // false, C true, and D false because C already follows a pattern.
  linkRoutineA = OnOffer(kRowForwardChallenge);
  linkRoutineB = !linkRoutineA && OnOffer(kRowBackwardChallenge);
  linkRoutineC = !linkRoutineA && !linkRoutineB && OnOffer(kAcrossChallenge);
  // FollowsAPattern still sees the old linkRoutineD here. That changes nothing, since it can be
  // true only if the diagonal card was the one that left, and then OnOffer is false as well. It
  // holds only while at most one flag is set on entry.
  linkRoutineD = !FollowsAPattern() && OnOffer(kDiagonalChallenge);
  if (!FollowsAPattern() && linkEvaluator) linkEvaluator->Withdraw();
  return true;
}

void RunTutorial::EvaluateTheFollowedPattern() {
  if (!linkEvaluator) return;
  if (linkRoutineA) return linkEvaluator->EvaluateRowForward();
  if (linkRoutineB) return linkEvaluator->EvaluateRowBackward();
  if (linkRoutineC) return linkEvaluator->EvaluateAcross();
  if (linkRoutineD) return linkEvaluator->EvaluateDiagonal();
}

void RunTutorial::OnEncounterFinished(Ref<ChallengeDefinition> result) {
  if (finished) return;
  linkRoutineA = false;
  if (linkEvaluator) linkEvaluator->Stop();
  // Runs after the evaluator has stopped, and kills FollowTheHint too, so that nothing goes on
  // polling the board for a hint.
  EndFightLessons();
  // Winning with this challenge opens the chain of screen lessons: at stage 2 the next visit to
  // the hub says its line and moves to 3, and at 3 the die upgrade screen starts the first upgrade
  // lesson. Another result, or none, leaves the stage alone.
  if (result && result->id == kWinningChallenge) stage = 2;
}

void RunTutorial::OnDieChosen(Ref<ChallengeDefinition> challenge) {
  if (finished || !challenge) return;
  if (challenge->id == kFirstChallenge && !dieChosenLessonStarted) {
    dieChosenLessonStarted = true;
    BeginInFight(DieChosenLesson());
  } else if (challenge->id == kWinningChallenge) {
    BeginSelectionPanel(7, false);
  }
}

void RunTutorial::OnDefinitionEffectsApplied() {
  if (finished) return TestRelicHint();
  if (boardObjectLessonPending) BeginInFight(BoardObjectLesson());
  if (diceLessonPending) BeginInFight(DiceLesson());
  // The effects can be applied more than once, so the started flag keeps this lesson to a single
  // showing.
  if (panelLessonPending && !panelLessonStarted) {
    panelLessonStarted = true;
    BeginInFight(PanelLesson());
  }
}

void RunTutorial::TestRelicHint() {
  const auto save = GameManager::Instance()->currentSave;
  if (relicHintStarted || !save || !save->hints || save->hints->hint1) return;
  // Nothing has been marked yet at this point, so with no relic held the test is simply made again
  // when effects are next applied.
  if (!RelicInventory::HasInstance() || RelicInventory::Instance()->held.IsEmpty()) return;
  relicHintStarted = true;
  // Marked before the tip is looked at, so that a player who has already had the tip counts as
  // having had the hint too, and is not tested again.
  save->hints->SetHint1();
  // The narrator's tip on relics says what this hint says: whichever comes first, the other is not said again.
  const Ref<TipRecords> tips = save->tips;
  if (tips && tips->WasShown(TipId::Relics)) return;
  if (tips) tips->MarkTaught(TipId::Relics);
  Begin(RelicHint());
}

void RunTutorial::OnTurnStarted(int turn) {
  if (finished) return;
  constexpr int kHintStage = 5;
  constexpr int kHintTurn = 2;
  // Both bounds are exclusive: stage 6 with turn 3 is the earliest that passes, while stage 5 or
  // turn 2 does not. The flag is set only when the hint really starts, so a fight without a turn
  // limit does not use it up.
  if (stage > kHintStage && turn > kHintTurn && EncounterController::Instance()->turnLimitEnabled && !turnHintStarted) {
    turnHintStarted = true;
    BeginInFight(TurnLimitHint());
  }
}

void RunTutorial::OnCommandExecuted(Ref<ScriptCommand> command) {
  if (finished || !command) return;
  const std::string& key = command->tag;
  if (key == kShopCommand) {
    Begin(ShopLesson());
  } else if (key == kFirstMapCommand) {
    Begin(FirstMapLesson());
  } else if (key == kRestrictCommand) {
    // Takes effect at once and starts no lesson. EndFightLessons switches the restriction off
    // again.
    guided_step::SetRestriction(true);
  } else if (key == kPanelCommand) {
    Begin(CommandPanel());
  } else if (key == kSecondMapCommand) {
    Begin(SecondMapLesson());
  }
}

void RunTutorial::OnScreenOpening(HudScreenId screen) {
  constexpr int kUnsealStage = 8;
  if (screen == HudScreenId::Unseal && stage == kUnsealStage) Begin(UnsealScreenLine());
}

void RunTutorial::OnScreenChanged(HudScreenId screen) {
  if (finished) return;
  switch (screen) {
    case HudScreenId::Board:
      // The direction hint is hidden only if a lesson was waiting for the board; an ordinary
      // return to it leaves the hint as it is.
      if (awaitingBoardScreen) {
        awaitingBoardScreen = false;
        if (directionHint) directionHint->SetShown(false);
      }
      return;
    case HudScreenId::Home: awaitingHomeScreen = false; return;
    case HudScreenId::Hub:
      if (stage == 2) {
        if (const auto line = DialogueTable::GetTutorialText("R10")) DialogueManager::Instance()->SayLine(line);
        // The stage moves on even when the line is missing from the table, so a gap in the texts
        // does not hold up the upgrade lesson.
        stage = 3;
      }
      return;
    case HudScreenId::GearAssign:
      if (stage == 7) Begin(GearScreenLesson());
      return;
    case HudScreenId::DieUpgrade:
      if (stage == 3) Begin(UpgradeLesson(false));
      if (stage == 5) Begin(UpgradeLesson(true));
      return;
    default: return;
  }
}

// Raises flags for lessons to wait on and starts nothing itself. It does not lower them either, so
// a lesson that needs a fresh visit has to clear its flag first.
void RunTutorial::OnViewEvent(HudScreenId panel) {
  if (panel == HudScreenId::DieUpgrade) upgradeViewReady = true;
  if (panel == HudScreenId::DieChoicePanel) choiceViewReady = true;
  if (panel == HudScreenId::RunResultPanel) cardViewReady = true;
}

void RunTutorial::OnObjectEventB(Ref<Object> request) {
  // Only the tutorial run's hub shows the cards that the lesson waits for; elsewhere it would lock the player out.
  if (finished || !RunManager::Instance()->isTutorial) return;
  // Requests of other kinds come through this event too; the cast gives null for them and they are
  // passed over.
  const auto hub = request.As<HubRequest>();
  if (hub && hub->won) Begin(HubLesson());
}

FloatCoroutine RunTutorial::FollowTheHint() {
  // The faint items step from place to place; beside a message or the guide's words they would seem to wander while
  // the player reads. The fight's end stops the hint, and every hold with it, as it stops this.
  bool holding = false;
  while (true) {
    const bool messageUp =
        overlay && std::ranges::any_of(overlay->panels, [](const auto& panel) { return panel->IsListening(); });
    // The exception covers the guide's words alone: with wordsPointAtTheHint set, a busy dialogue
    // does not hold the hint back, but a listening message still does.
    const bool reading = messageUp || (DialogueManager::Instance()->IsBusy() && !wordsPointAtTheHint);
    // Called only when the state changes, not on every frame, so each hold is matched by one
    // release.
    if (linkEvaluator && reading != holding) linkEvaluator->HoldBack(reading);
    holding = reading;
    // A card that is claimed leaves with no throw after it to tell the hint.
    if (FightGoesOn() && FollowThePatternsOnOffer()) EvaluateTheFollowedPattern();
    co_yield CoroutineScheduler::kWaitForOneFrame;
  }
}

bool RunTutorial::FightGoesOn() { return RunManager::Instance()->encounterState == EncounterState::Running; }

void RunTutorial::OnActionQueueIdle() {
  // A fight that is over has no card left to hint for, though its cards stay up while it ends.
  if (!FightGoesOn()) return;
  // The answer is not needed here. The actions that just ran may have changed the board, so the
  // pattern is evaluated again even when its card is the same, unlike in FollowTheHint, which does
  // so only after a change of card.
  FollowThePatternsOnOffer();
  EvaluateTheFollowedPattern();
}

void RunTutorial::OnOutOfCoins() {
  const auto run = RunManager::Instance();
  if (finished || !run->isTutorial) return;
  run->ResetCoins();
  ++outOfCoinsCount;
  // The count is raised first, so the first shortage gives R07 and every later one R08.
  const auto line = DialogueTable::GetTutorialText(outOfCoinsCount == 1 ? "R07" : "R08");
  // Without a line there is no speech to carry the callback, so the coins are given right away;
  // otherwise they come when the speech calls back.
  if (!line) return run->AddCoins(kRescueCoins);
  const auto speech = New<SpeechRequest>(line->text);
  speech->plainCallback = {this, [] { RunManager::Instance()->AddCoins(kRescueCoins); }};
  DialogueManager::Instance()->Enqueue(speech);
}

void RunTutorial::PlaySequence(const std::string& id, Callback<void(bool)> completion) {
  // Once the tutorial is done the script goes on at once, so that a run never waits for a lesson that will not come.
  if (finished) return completion(true);
  Begin(SequenceRoutine(id, completion));
}

// Takes both parameters by value because the coroutine outlives the call that started it; a
// reference to the caller's id or callback could dangle after the first yield.
FloatCoroutine RunTutorial::SequenceRoutine(std::string id, Callback<void(bool)> completion) {
  FloatCoroutine sequence;
  if (id == kOpeningSequence) {
    sequence = OpeningSequence();
  } else if (id == kHomeSequence) {
    sequence = HomeScreenLesson();
  } else if (id == kLevelSequence) {
    sequence = LevelLine();
  } else if (id == kClosingSequence) {
    sequence = ClosingSequence();
  } else if (id == kListSequence) {
    sequence = ListReveal();
  } else if (id == kCompletionSequence) {
    sequence = CompletionSequence();
  }
  // An id that matches no sequence leaves this empty, and the script is called back without a wait
  // instead of stalling.
  if (sequence) co_yield guided_step::Await(std::move(sequence));
  completion(true);
}

void RunTutorial::Cleanup() {
  for (const auto& marker : FindObjectsOfType<WorldMarker>(/*includeInactive=*/true)) Destroy(marker->GetGameObject());
  if (overlay) overlay->LocalizeLabels();
  // Wider than the tagged kill in OnDestroy: it stops every coroutine of the scheduler, not just
  // the tutorial's steps.
  CoroutineScheduler::KillAll();
}

void RunTutorial::Skip() {
  // The lessons go first, so that none acts while the run is being closed. Completion is then
  // written to both the save and the game options before EndRun, so it is already recorded when
  // the run ends.
  Cleanup();
  const auto game = GameManager::Instance();
  if (game->currentSave) game->currentSave->tutorial->completed = true;
  SaveManager::Save();
  game->options->tutorialDone = true;
  game->SaveGameOptions();
  RunManager::Instance()->EndRun(true);
}

}  // namespace pebblor
