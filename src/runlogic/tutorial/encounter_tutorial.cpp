/*
 * Runs the guided fight as coroutines that show messages and markers and wait for the player.
 * Sequences are asked for by id, while lessons start from the encounter's events. Both share
 * phase, which the handlers test to choose a lesson: 1 comes in the intro, 2 after the first
 * placement lesson, 3 when an encounter finishes in phase 2, 4 or 5 with certain panel requests, 6
 * after the second lesson and 7 when an encounter finishes in phase 6. Start finds the scene
 * objects and subscribes the handlers; the closing sequence and OnDestroy unsubscribe them.
 */
#include "runlogic/tutorial/encounter_tutorial.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board_variant.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/cell/special_cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/scene_change/scene_transition.h"
#include "runlogic/platform/web_api.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/presentation/camera/camera_rig.h"
#include "runlogic/presentation/challenges/entry_event_view.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/presentation/props/counter_prop.h"
#include "runlogic/rules/tutorial/tinted_die_actor.h"
#include "runlogic/rules/tutorial/tutorial_motions.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/tutorial/guided_step.h"
#include "runlogic/tutorial/placement_navigator.h"
#include "runlogic/tutorial/run_tutorial.h"
#include "runlogic/tutorial/tutorial_keys.h"
#include "runlogic/ui/framework/tutorial_overlays.h"
#include "runlogic/ui/framework/world_marker.h"
#include "runlogic/ui/screens/board/die_placement_screen.h"

namespace pebblor {
namespace {

namespace keys = fight_tutorial_keys;
using Order = EncounterTutorial::PanelOrder;

constexpr float kMusicFadeIn = 3.0f;
constexpr float kMusicVolume = 0.5f;
constexpr float kMusicFadeOut = 3.0f;
constexpr float kShakeSeconds = 0.1f;
constexpr float kShakeMagnitude = 0.03f;
constexpr float kLateSoundDelay = 0.5f;
constexpr float kPanelDelay = 1.0f;
constexpr float kFirstPanelDelay = 0.1f;
constexpr float kBoardSwitchSeconds = 1.5f;
constexpr float kClearSeconds = 1.5f;
constexpr float kClearBoardSeconds = 1.0f;
constexpr float kShowcaseRest = 0.5f;
constexpr float kClosingSeconds = 2.0f;
constexpr float kPulseDelay = 0.5f;
constexpr Vec2 kObjectMarkerOffset{-120, 10};
constexpr float kObjectMarkerAngle = 90;

// Party dice and board cells by their place, from 0.
constexpr int kFirstDie = 0;
constexpr int kSecondDie = 1;
constexpr int kThirdDie = 2;
constexpr int kFourthDie = 3;
constexpr int kAimCell = 1;
constexpr int kPlayCell = 2;
constexpr int kFarCell = 4;

const List<Ref<Die>>& Party() { return DiceInventory::Instance()->party; }

// The index is not checked, so a caller must know that the party has that many dice. ArmedDie
// tests the count first for this reason.
Ref<DieActor> PartyActor(int index) { return Party()[index]->actor; }

float NextFrame() { return CoroutineScheduler::kWaitForOneFrame; }

bool Is(const Ref<ChallengeDefinition>& row, std::string_view id) { return row && row->id == id; }

template <class... Ids>
bool IsAny(const Ref<ChallengeDefinition>& row, Ids... ids) {
  // One matching id is enough, and a null row matches none.
  return (Is(row, ids) || ...);
}

}  // namespace

void EncounterTutorial::Start() {
  // Lesson dice ask for the phase in any fight, which makes a bare controller outside the tutorial fight's scene.
  // That one has no overlay, and stays idle.
  if (!overlay) return;
  if (introObjectA) introObjectA->SetActive(false);
  Subscribe();
  if (introObjectB) introObjectB->SetActive(false);
  lineup = FindObjectOfType<DiceLineup>();
  if (lineup) lineup->SetShown(false);
  entryViews.AddRange(FindObjectsOfType<EntryEventView>());
  highlight = FindObjectOfType<HighlightEffect>();
  if (highlight) highlight->SetShown(false);
  overlay->LocalizeLabels();
  StartCoroutine(WebApi::SendGuideBStarted());
  camera = FindObjectOfType<CameraRig>();
  // Mark hands this canvas to each marker it makes, so it has to be found before the first lesson
  // runs.
  if (const auto root = GameObject::Find(RunTutorial::kCanvasRootName))
    canvasRoot = root->GetTransform().As<RectTransform>();
  PrepareScene();
}

void EncounterTutorial::OnDestroy() {
  Unsubscribe();
  // Its sequences and lessons end with the scene.
  CoroutineScheduler::KillTagged(guided_step::kTag);
}

void EncounterTutorial::PrepareScene() {
  // MarkCell and the board switches work on currentBoard, so it is set before a sequence can ask
  // for it. The placement screen gets the board while it is still hidden.
  currentBoard = firstBoard;
  currentBoard->SetShown(false);
  placementScreen->SetBoard(firstBoard);
  if (music) StartCoroutine(AudioManager::FadeIn(music, kMusicFadeIn, kMusicVolume));
}

void EncounterTutorial::Subscribe() {
  if (EncounterController::HasInstance()) {
    const auto encounter = EncounterController::Instance();
    encounter->diePanelRequest.Add({this, &EncounterTutorial::OnDiePanelRequest});
    encounter->encounterStarted.Add({this, &EncounterTutorial::OnEncounterStarted});
    encounter->selectionMade.Add({this, &EncounterTutorial::OnSelectionMade});
    encounter->turnStarted.Add({this, &EncounterTutorial::OnTurnStarted});
    encounter->encounterFinished.Add({this, &EncounterTutorial::OnEncounterFinished});
    encounter->dieChosen.Add({this, &EncounterTutorial::OnDieChosen});
    // turnStarted carries two handlers, one that may start a lesson and this one, which stops the
    // highlight. Each handler added here needs its own Remove in Unsubscribe.
    encounter->turnStarted.Add({this, &EncounterTutorial::OnTurnStartedStopHighlight});
    encounter->encounterUpdated.Add({this, &EncounterTutorial::OnEncounterUpdated});
  }
  if (ActionQueue::HasInstance()) ActionQueue::Instance()->SubscribeIdle({this, &EncounterTutorial::OnActionQueueIdle});
  if (DiceInventory::HasInstance()) {
    DiceInventory::Instance()->capacityChanged.Add({this, &EncounterTutorial::OnCapacityChanged});
  }
}

void EncounterTutorial::Unsubscribe() {
  // After a full tutorial this runs a second time, from OnDestroy, when ClosingSequence has
  // already removed the handlers. It also runs for a controller that stayed idle and never added
  // them.
  if (EncounterController::HasInstance()) {
    const auto encounter = EncounterController::Instance();
    encounter->diePanelRequest.Remove({this, &EncounterTutorial::OnDiePanelRequest});
    encounter->encounterStarted.Remove({this, &EncounterTutorial::OnEncounterStarted});
    encounter->selectionMade.Remove({this, &EncounterTutorial::OnSelectionMade});
    encounter->turnStarted.Remove({this, &EncounterTutorial::OnTurnStarted});
    encounter->encounterFinished.Remove({this, &EncounterTutorial::OnEncounterFinished});
    encounter->dieChosen.Remove({this, &EncounterTutorial::OnDieChosen});
    encounter->turnStarted.Remove({this, &EncounterTutorial::OnTurnStartedStopHighlight});
    encounter->encounterUpdated.Remove({this, &EncounterTutorial::OnEncounterUpdated});
  }
  if (ActionQueue::HasInstance())
    ActionQueue::Instance()->UnsubscribeIdle({this, &EncounterTutorial::OnActionQueueIdle});
  if (DiceInventory::HasInstance()) {
    DiceInventory::Instance()->capacityChanged.Remove({this, &EncounterTutorial::OnCapacityChanged});
  }
}

// Sequences.

void EncounterTutorial::PlaySequence(const std::string& id, Callback<void(bool)> completion, bool afterEncounter) {
  guided_step::Run(SequenceRoutine(id, completion, afterEncounter));
}

// The id and the callback are taken by value because the coroutine outlives the call that starts
// it. A reference to the caller's string could dangle after the first wait.
FloatCoroutine EncounterTutorial::SequenceRoutine(std::string id, Callback<void(bool)> completion,
                                                  bool afterEncounter) {
  // Interaction is off until the chosen sequence has run to its end. The completion is called
  // last, so whoever waits for it finds interaction turned on again.
  GameManager::Instance()->interactionEnabled = false;
  if (std::optional<FloatCoroutine> sequence = SelectSequence(id, afterEncounter)) {
    co_yield CoroutineScheduler::WaitUntilDone(guided_step::Run(std::move(*sequence)));
  }
  GameManager::Instance()->interactionEnabled = true;
  if (completion) completion(true);
}

// Some ids do their work right here and fall through to nullopt, so there is nothing to wait for;
// others hand back a coroutine for SequenceRoutine to run. The opening id gives the intro before
// the encounter and the switch to the second board after it. The third board and the two clearing
// ids do nothing unless afterEncounter is set.
std::optional<FloatCoroutine> EncounterTutorial::SelectSequence(const std::string& id, bool afterEncounter) {
  if (id == keys::kOpening) return afterEncounter ? SwitchBoard(secondBoard) : IntroSequence();
  if (id == keys::kFirstDieToAnchor) PlaceFirstDieOnAnchor();
  if (id == keys::kArmSecondDie) ArmSecondDie();
  if (id == keys::kShowcase) return DieShowcase();
  if (id == keys::kThirdBoard && afterEncounter) return SwitchBoard(thirdBoard);
  if (id == keys::kClearParty && afterEncounter) return ClearDice();
  if (id == keys::kClearPartyAndBoard && afterEncounter) return ClearDiceAndBoard();
  if (id == keys::kSceneCue && sceneAnimator) sceneAnimator->SetTrigger(keys::kAnimatorTrigger);
  if (id == keys::kClosing) return ClosingSequence();
  return std::nullopt;
}

FloatCoroutine EncounterTutorial::IntroSequence() {
  tutorialDieActor = PartyActor(kFirstDie).As<TintedDieActor>();
  if (tutorialDieActor) tutorialDieActor->SetVisible(false);
  co_yield guided_step::Await(ShowPanel(21));
  phase = 1;
  if (introObjectA) introObjectA->SetActive(true);
  tutorialDieActor = PartyActor(kFirstDie).As<TintedDieActor>();
  // The die was hidden for the first message; the next marker asks for a click on it.
  if (tutorialDieActor) tutorialDieActor->SetVisible(true);
  const Ref<Board> board = EncounterController::Instance()->board;
  // A missing or empty board, or a first cell of another kind, leaves this null; the count is
  // tested before cells[0] is read.
  firstSpecialCell = board && !board->cells.IsEmpty() ? board->cells[0].As<SpecialCell>() : nullptr;
  if (introObjectB) introObjectB->SetActive(true);
  // Each step holds the sequence until the player has answered it: the die is used first, then
  // message 18 is put away, then the cell is used.
  co_yield guided_step::Await(AwaitUse(MarkPartyDie(kFirstDie)));
  co_yield guided_step::Await(ShowPanel(18));
  co_yield guided_step::Await(AwaitUse(MarkCell(kPlayCell)));
  co_yield NextFrame();
}

FloatCoroutine EncounterTutorial::SwitchBoard(Ref<BoardVariant> board) {
  // currentBoard changes only after the wait of 1.5 seconds, so a cell marker made during the fade
  // still belongs to the old board. The placement screen is switched last, when the new board is
  // active and its sprite colours are reset.
  currentBoard->Unsubscribe();
  currentBoard->FadeOutAndHide();
  if (currentBoard->lineup) currentBoard->lineup->Relayout(false, true);
  co_yield CoroutineScheduler::WaitForSeconds(kBoardSwitchSeconds);
  board->GetGameObject()->SetActive(true);
  currentBoard = board;
  board->ResetSpriteColours();
  placementScreen->SetBoard(board);
}

FloatCoroutine EncounterTutorial::ClearDice() {
  DiceInventory::Instance()->ClearAll();
  co_yield CoroutineScheduler::WaitForSeconds(kClearSeconds);
  co_yield NextFrame();
}

FloatCoroutine EncounterTutorial::ClearDiceAndBoard() {
  DiceInventory::Instance()->ClearAll();
  // The board stays the current one, destroyed as it is.
  Destroy(currentBoard->GetGameObject());
  co_yield CoroutineScheduler::WaitForSeconds(kClearBoardSeconds);
  co_yield NextFrame();
}

FloatCoroutine EncounterTutorial::DieShowcase() {
  currentBoard->SetShown(false);
  dieIntro->SetPanel(lineup);
  dieIntro->FindActor();
  // The flight runs alongside the marker, and the board comes back only when both are over: a
  // quick click still waits for the flight, and a finished flight still waits for the click.
  const CoroutineHandle flight = dieIntro->Run();
  // Only a click on the die waiting beside the board goes on, and the second die's glow draws the eye away from it,
  // so an arrow shows it until it is picked.
  co_yield guided_step::Await(AwaitUse(MarkPartyDie(kFirstDie)));
  co_yield CoroutineScheduler::WaitUntilDone(flight);
  currentBoard->SetShown(true);
  currentBoard->ResetSpriteColours();
  co_yield CoroutineScheduler::WaitForSeconds(kShowcaseRest);
}

FloatCoroutine EncounterTutorial::ClosingSequence() {
  SaveManager::Save();
  // The handlers go before the music fade and the two-second wait, so an encounter event in that
  // time starts no new lesson.
  Unsubscribe();
  StartCoroutine(WebApi::SendGuideBFinished());
  if (music) StartCoroutine(AudioManager::FadeOut(music, kMusicFadeOut));
  co_yield CoroutineScheduler::WaitForSeconds(kClosingSeconds);
  if (outroObject) outroObject->SetActive(false);
  placementHost->OpenHudScreen16();
}

void EncounterTutorial::PlaceFirstDieOnAnchor() {
  const auto actor = PartyActor(kFirstDie).As<TintedDieActor>();
  if (!actor) return;
  const Ref<Transform> transform = actor->GetTransform();
  transform->SetParent(dieAnchor, false);
  // Zero position and identity rotation in the anchor's own space put the die exactly on the
  // anchor and turned the same way. The local scale is not set here.
  transform->SetLocalPosition(kZero);
  transform->SetLocalRotation(kIdentity);
}

void EncounterTutorial::ArmSecondDie() {
  const auto actor = PartyActor(kSecondDie).As<TintedDieActor>();
  if (!actor) return;
  actor->SetHintVisible(true);
  // Picking the glowing die freezes the whole party through this callback. Until then
  // HoldArmedGlow may hide the glow for a while, but the callback stays in place.
  actor->SetOnSelectedOnce({this, &EncounterTutorial::DisablePartyDice});
}

void EncounterTutorial::LeaveTutorial() {
  SaveManager::Save();
  // The scene loaded below is the transition one, and the real target travels in this request, so
  // it has to be set before the load.
  SceneTransition::SetRequest(
      {.sceneName = std::string(keys::kLeaveTarget), .flag = true, .runMode = RunMode::Tutorial});
  Scenes::Load(keys::kTransitionScene);
}

FloatCoroutine EncounterTutorial::PulseSpecialCells() {
  co_yield CoroutineScheduler::WaitForSeconds(kPulseDelay);
  // The loop walks a copy of the cell list, so a change to the board's list while it runs cannot
  // upset the iteration.
  for (Ref<Cell> cell : List<Ref<Cell>>(EncounterController::Instance()->board->cells)) {
    const auto special = cell.As<SpecialCell>();
    if (!special || !cell->HasItems()) continue;
    // The first item alone decides: a cell whose items are of kinds 4 and 2 emits nothing, while 2
    // and 4 emits for kind 2. Empty cells have been skipped by now, so items[0] exists.
    const StatusKind kind = cell->items[0]->kind;
    const auto number = static_cast<int>(kind);
    if (number >= 1 && number <= 3) special->EmitFirstSet(kind);
  }
}

// The party's dice.

void EncounterTutorial::EnablePartyDice() {
  // As the list is copied first, the party may change during the calls without disturbing the
  // loop.
  for (Ref<Die> die : List<Ref<Die>>(Party())) die->actor->SetSelectable(true);
  GameManager::Instance()->interactionEnabled = true;
}

void EncounterTutorial::DisablePartyDice() { guided_step::Run(FreezePartyDice()); }

// The dice and the global interaction flag are switched off together, and EnablePartyDice switches
// both on again.
FloatCoroutine EncounterTutorial::FreezePartyDice() {
  for (Ref<Die> die : List<Ref<Die>>(Party())) die->actor->SetSelectable(false);
  GameManager::Instance()->interactionEnabled = false;
  co_yield NextFrame();
}

void EncounterTutorial::NotifyCountA(int count) {
  // In phase 4 a count of 1 or 3 points at the third die with message 11, while a count of 2
  // passes without one. NotifyCountB does the same in phase 7 for the fourth die and message 12.
  if (phase == 4 && (count == 1 || count == 3)) guided_step::Run(PointAtNewDie(kThirdDie, 11));
}

void EncounterTutorial::NotifyCountB(int count) {
  if (phase == 7 && (count == 1 || count == 3)) guided_step::Run(PointAtNewDie(kFourthDie, 12));
}

// Handlers.

void EncounterTutorial::OnDiePanelRequest(Ref<ChallengeDefinition> subject, bool) {
  // A challenge with extraFlag set leaves the board's routine running.
  if (!subject->extraFlag && currentBoard) currentBoard->StopRoutine();
  const auto shake = [this] {
    if (camera) camera->Shake(kShakeSeconds, kShakeMagnitude);
  };
  // The first matching branch decides the sound, and a challenge that matches none is silent. Two
  // branches also move phase, which decides later whether a die count or a selection starts a
  // lesson.
  if (IsAny(subject, keys::kChallengeV7, keys::kChallengeV1, keys::kChallengeV14, keys::kChallengeV15)) {
    PlaySound(keys::kSoundA5);
  } else if (Is(subject, keys::kChallengeV4)) {
    PlaySound(keys::kSoundA1);
  } else if (IsAny(subject, keys::kChallengeV3, keys::kChallengeV12)) {
    PlaySound(keys::kSoundA3);
  } else if (Is(subject, keys::kChallengeV8)) {
    PlaySound(keys::kSoundA2);
    phase = 5;
  } else if (Is(subject, keys::kChallengeV9)) {
    PlaySound(keys::kSoundA4);
    phase = 4;
  } else if (Is(subject, keys::kChallengeV5)) {
    PlaySound(keys::kSoundA7);
  } else if (Is(subject, keys::kChallengeV10)) {
    shake();
    PlaySound(keys::kSoundA9);
    // This sound follows half a second after the other one, which starts together with the shake.
    PlaySound(keys::kSoundA8, kLateSoundDelay);
  } else if (IsAny(subject, keys::kChallengeV11, keys::kChallengeV6)) {
    shake();
    PlaySound(keys::kSoundA8);
  } else if (Is(subject, keys::kChallengeV13)) {
    PlaySound(keys::kSoundA6);
  }
}

void EncounterTutorial::OnEncounterStarted(Ref<EncounterRecord> record) {
  if (highlight) highlight->StopHighlight();
  if (record->definition && record->definition->id == keys::kWelcomeEncounter && !startPanelShown) {
    // The flag is set before the lesson starts, so a further start of the welcome encounter does
    // not bring message 17 again, even while the first is still waiting its turn.
    startPanelShown = true;
    guided_step::Run(ShowPanel(17));
  }
}

void EncounterTutorial::OnSelectionMade(Ref<ChallengeDefinition> selected) {
  RefreshHighlight();
  if (Is(selected, keys::kChallengeV3)) guided_step::Run(ShowPanel(20));
  if (Is(selected, keys::kChallengeV4)) guided_step::Run(DieToCellHint());
  if (Is(selected, keys::kChallengeV1)) guided_step::Run(FirstPlacementLesson());
  // Outside phase 5 this selection starts no lesson. Phase 5 is set by the panel request for
  // kChallengeV8, so that request has to come first.
  if (Is(selected, keys::kChallengeV5) && phase == 5) guided_step::Run(SecondPlacementLesson());
  if (Is(selected, keys::kChallengeV6)) guided_step::Run(ShowPanelPair(17, 22));
  for (Ref<Die> die : List<Ref<Die>>(Party())) {
    // The dice get the phase as it stands now. A placement lesson started above changes it only at
    // its end, after the player has gone through the steps.
    if (die->actor) die->actor->GetGameObject()->SendMessage(&LessonPhaseReceiver::OnLessonPhase, phase);
  }
}

void EncounterTutorial::OnDieChosen(Ref<ChallengeDefinition> chosen) {
  if (Is(chosen, keys::kChallengeV1)) guided_step::Run(ShowPanel(23));
  if (Is(chosen, keys::kChallengeV2)) guided_step::Run(ShowPanel(24));
}

void EncounterTutorial::OnTurnStarted(int) {
  // phase stays 2 until the encounter finishes, so every new turn before that brings the short
  // lesson again.
  if (phase == 2) guided_step::Run(RepeatPlacementLesson());
  if (phase == 6) guided_step::Run(SecondPlacementLesson());
}

void EncounterTutorial::OnTurnStartedStopHighlight(int) {
  if (highlight) highlight->StopHighlight();
}

void EncounterTutorial::OnEncounterFinished(Ref<ChallengeDefinition>) {
  if (highlight) highlight->StopHighlight();
  // A finish moves phase on only from 2 or 6, and one call makes one move at most: 2 becomes 3,
  // which the next test does not match.
  if (phase == 2) phase = 3;
  if (phase == 6) phase = 7;
}

void EncounterTutorial::OnEncounterUpdated() {
  if (itemPanelShown) return;
  int items = 0;
  for (Ref<Cell> cell : EncounterController::Instance()->board->cells) items += cell->items.Count();
  // The total over all cells must be exactly 1. If one update takes it from 0 straight to 2, the
  // message stays unshown until some later update finds a single item.
  if (items != 1) return;
  itemPanelShown = true;
  guided_step::Run(ShowPanel(19));
}

void EncounterTutorial::OnCapacityChanged() {
  if (skipPartyMarkers) return;
  const int size = Party().Count();
  // The newest die sits at the size less one, so a party of 3 points at index 2, which is
  // kThirdDie.
  if (size == 3) guided_step::Run(PointAtNewDie(kThirdDie, 7));
  if (size == 4) guided_step::Run(PointAtNewDie(kFourthDie, 8));
}

void EncounterTutorial::OnActionQueueIdle() { RefreshHighlight(); }

void EncounterTutorial::RefreshHighlight() {
  // While readyDice still holds dice, the highlight is left as it is, neither started nor stopped.
  if (!lineup->readyDice.IsEmpty()) return;
  highlight->SetShown(true);
  // Views that did not exist yet when Start searched are picked up here, but only as long as the
  // list is empty.
  if (entryViews.IsEmpty()) entryViews.AddRange(FindObjectsOfType<EntryEventView>());
  // A view is pending when it is active with its goal met, its challenge has no extraFlag and, for
  // a challenge that completes together, the group is met too. One pending view is enough to stop
  // the highlight.
  const bool anyPending = entryViews.Any([](Ref<EntryEventView> view) {
    const Ref<ChallengeDefinition> shown = view ? view->Current() : nullptr;
    if (!shown || !view->active || !view->goalMet) return false;
    return (!shown->completesTogether || view->CheckGroupMet()) && !shown->extraFlag;
  });
  if (anyPending) {
    highlight->StopHighlight();
  } else {
    highlight->StartHighlight();
  }
}

// Lessons.

FloatCoroutine EncounterTutorial::ShowPanel(int panel) {
  // The number decides how a message waits and in what order it appears. Message 1 pauses 0.1
  // seconds before it waits for dialogue, 21 lets a frame pass afterwards, and a number without a
  // case takes the plain order.
  switch (panel) {
    case 1:
      co_yield CoroutineScheduler::WaitForSeconds(kFirstPanelDelay);
      co_yield guided_step::Await(guided_step::WaitForDialogue());
      co_yield guided_step::Await(Panel(panel, Order::RestrictionFirst));
      break;
    case 9:
    case 10:
    case 17:
      co_yield guided_step::Await(guided_step::WaitForDialogue());
      co_yield guided_step::Await(Panel(panel, Order::Delayed));
      break;
    case 20: {
      co_yield guided_step::Await(guided_step::WaitForDialogue());
      // This message goes through its steps here and not in Panel, which lets the highlight pulse
      // once the message is up. It is therefore not counted in timesRead.
      const Ref<TutorialMessagePanel> box = PanelAt(panel);
      co_yield guided_step::Await(WaitForOtherMessages(box));
      // The card that the message speaks of comes amid the player's throws, with a die in hand maybe.
      box->amidPlay = true;
      box->SetShown(true);
      box->SetListening(true);
      overlay->SetRestriction(true);
      if (highlight) highlight->Pulse();
      while (box->IsListening()) co_yield NextFrame();
      LiftRestriction();
      break;
    }
    case 19:
      // The first item on the board comes from the player's own throw, and the next die may be in hand already.
      co_yield guided_step::Await(guided_step::WaitForDialogue());
      co_yield guided_step::Await(Panel(panel, Order::Plain, /*amidPlay=*/true));
      break;
    case 21:
      co_yield guided_step::Await(guided_step::WaitForDialogue());
      co_yield NextFrame();
      co_yield guided_step::Await(Panel(panel, Order::RestrictionFirst));
      break;
    case 23:
    case 24:
      co_yield guided_step::Await(guided_step::WaitForDialogue());
      co_yield guided_step::Await(Panel(panel, Order::RestrictionFirst));
      break;
    default:
      co_yield guided_step::Await(guided_step::WaitForDialogue());
      co_yield guided_step::Await(Panel(panel, Order::Plain));
      break;
  }
}

FloatCoroutine EncounterTutorial::ShowPanelPair(int first, int second) {
  while (!GameManager::Instance()->CanInteract()) co_yield NextFrame();
  DropHeld();
  // Each message has to be put away before the next step, so the second never covers the first.
  co_yield guided_step::Await(Panel(first, Order::RestrictionFirst));
  co_yield guided_step::Await(Panel(second, Order::RestrictionFirst));
}

FloatCoroutine EncounterTutorial::PointAtNewDie(int partyIndex, int panel) {
  co_yield NextFrame();
  co_yield guided_step::Await(WaitForDialogueAndQueue());
  DropHeld();
  // The index is looked up only now, after the waits, so the party must still be large enough:
  // index 3 needs four dice.
  co_yield guided_step::Await(AwaitUse(MarkPartyDie(partyIndex)));
  co_yield guided_step::Await(Panel(panel, Order::RestrictionFirst));
  // The third die leads on to messages 9 and 10 only when it comes with message 7, from a capacity
  // change. With message 11, from NotifyCountA, the lesson ends here.
  if (partyIndex == kThirdDie && panel == 7) co_yield guided_step::Await(ShowPanelPair(9, 10));
}

FloatCoroutine EncounterTutorial::PointAtHighlight() { co_yield guided_step::Await(AwaitUse(MarkHighlight())); }

FloatCoroutine EncounterTutorial::DieToCellHint() {
  co_yield guided_step::Await(guided_step::WaitForDialogue());
  co_yield guided_step::Await(AwaitUse(MarkPartyDie(kFirstDie)));
  // The cell's marker stays out until the player uses the cell; the lesson ends at once.
  guided_step::Run(AwaitUse(MarkCell(kPlayCell)));
}

// These are the closing steps of FirstPlacementLesson: first die, play cell, the action queue,
// then message 4.
FloatCoroutine EncounterTutorial::RepeatPlacementLesson() {
  co_yield guided_step::Await(guided_step::WaitForDialogue());
  DropHeld();
  co_yield guided_step::Await(AwaitUse(MarkPartyDie(kFirstDie)));
  co_yield guided_step::Await(AwaitUse(MarkCell(kPlayCell)));
  co_yield guided_step::Await(WaitForQueue());
  co_yield guided_step::Await(Panel(4, Order::RestrictionFirst));
}

FloatCoroutine EncounterTutorial::FirstPlacementLesson() {
  co_yield guided_step::Await(guided_step::WaitForDialogue());
  co_yield guided_step::Await(Panel(1, Order::RestrictionFirst));
  co_yield guided_step::Await(Panel(2, Order::RestrictionFirst));
  if (LineupHasRolledDice()) co_yield guided_step::Await(PointAtHighlight());
  // The next marker asks for a click on a party die, so a die already in hand is dropped first.
  DropHeld();
  co_yield guided_step::Await(AwaitUse(MarkPartyDie(kSecondDie)));
  co_yield guided_step::Await(AwaitUse(MarkCell(kAimCell)));
  // The next step waits until the actions set off by this throw have left the queue.
  co_yield guided_step::Await(WaitForQueue());
  DropHeld();
  co_yield guided_step::Await(AwaitUse(MarkPartyDie(kFirstDie)));
  co_yield guided_step::Await(Panel(3, Order::RestrictionFirst));
  co_yield guided_step::Await(PointAtHighlight());
  DropHeld();
  co_yield guided_step::Await(AwaitUse(MarkPartyDie(kFirstDie)));
  co_yield guided_step::Await(AwaitUse(MarkCell(kPlayCell)));
  co_yield guided_step::Await(WaitForQueue());
  co_yield guided_step::Await(Panel(4, Order::RestrictionFirst));
  // Set at the very end, so on the first run a turn that starts in the middle of the lesson does
  // not start the repeat lesson on top of it.
  phase = 2;
}

FloatCoroutine EncounterTutorial::SecondPlacementLesson() {
  co_yield guided_step::Await(WaitForDialogueAndQueue());
  if (LineupHasRolledDice()) co_yield guided_step::Await(PointAtHighlight());
  // The messages come in the order listed, not by number, and each waits for the player to put
  // away the one before.
  for (int panel : {13, 5, 14, 15, 16}) co_yield guided_step::Await(Panel(panel, Order::RestrictionFirst));
  co_yield guided_step::Await(AwaitUse(MarkPartyDie(kFirstDie)));
  co_yield guided_step::Await(AwaitUse(MarkCell(kFarCell)));
  co_yield guided_step::Await(WaitForQueue());
  DropHeld();
  co_yield guided_step::Await(Panel(6, Order::RestrictionFirst));
  // From here on each new turn runs this lesson again through OnTurnStarted, until an encounter
  // finishes and phase becomes 7.
  phase = 6;
}

FloatCoroutine EncounterTutorial::PointAtObject(Ref<Component> component) {
  co_yield NextFrame();
  const auto game = GameManager::Instance();
  while (!game->CanInteract() || game->tutorialRestricted) co_yield NextFrame();
  // The component itself is the expected object here, not its game object as for dice and cells.
  // The marker is not awaited, so this routine ends while the arrow is still out.
  Mark(component->GetTransform(), component, kObjectMarkerOffset, kObjectMarkerAngle);
}

// The pieces.

FloatCoroutine EncounterTutorial::Panel(int number, PanelOrder order, bool amidPlay) {
  const Ref<TutorialMessagePanel> box = PanelAt(number);
  const int readBefore = TimesRead(number);
  // The restriction is already on during the one-second pause, before the message can be seen.
  if (order == Order::Delayed) {
    overlay->SetRestriction(true);
    co_yield CoroutineScheduler::WaitForSeconds(kPanelDelay);
  }
  // Lessons overlap, and two messages on show at once leave the player to read both and put away one. So a message
  // waits for the one on show, and one that the player has put away meanwhile, for another lesson, is not shown again.
  co_yield guided_step::Await(WaitForOtherMessages(box));
  // Say the message had been read once when this began. If it was put away again during the wait
  // the count is 2, so this showing is dropped, and the restriction that Delayed may have set is
  // lifted on the way out.
  if (TimesRead(number) != readBefore) {
    LiftRestriction();
    co_return;
  }
  box->amidPlay = amidPlay;
  // The two branches differ in whether the message or the restriction comes first. Listening is on
  // in both before the loop below, which would otherwise end at once and count the message as
  // read.
  if (order == Order::Plain) {
    box->SetShown(true);
    box->SetListening(true);
    overlay->SetRestriction(true);
  } else {
    overlay->SetRestriction(true);
    box->SetListening(true);
    box->SetShown(true);
  }
  while (box->IsListening()) co_yield NextFrame();
  ++TimesRead(number);
  LiftRestriction();
}

FloatCoroutine EncounterTutorial::WaitForOtherMessages(Ref<TutorialMessagePanel> box) {
  const auto otherOnShow = [this, box] {
    // Messages are numbered from 1, so the last number is included. The message's own box does not
    // count as another one.
    for (int number = 1; number <= EncounterTutorialOverlay::kPanelCount; ++number) {
      const Ref<TutorialMessagePanel> other = overlay->Panel(number);
      if (other != box && other->IsListening()) return true;
    }
    return false;
  };
  while (otherOnShow()) co_yield NextFrame();
}

// The list grows on demand and fills with zeros: asking for message 5 when it has 3 entries makes
// it 6 long. Growth may move the entries, so the reference must not be kept across a wait; Panel
// asks again each time.
int& EncounterTutorial::TimesRead(int panel) {
  if (timesRead.Count() <= panel) timesRead.Resize(panel + 1, 0);
  return timesRead[panel];
}

FloatCoroutine EncounterTutorial::WaitForQueue() {
  while (ActionQueue::Instance()->IsBusy()) co_yield NextFrame();
}

// Both are tested in the same frame, so the wait ends only when neither is busy. Waiting for one
// and then for the other could end with the first busy again.
FloatCoroutine EncounterTutorial::WaitForDialogueAndQueue() {
  while (DialogueManager::Instance()->IsBusy() || ActionQueue::Instance()->IsBusy()) co_yield NextFrame();
}

void EncounterTutorial::DropHeld() { placementScreen->DropHeld(); }

void EncounterTutorial::LiftRestriction() {
  // Lessons may overlap. A marker that another lesson still waits on only goes once it is used, which needs the
  // restriction, so the restriction stays while one is out.
  const Ref<WorldMarker> waiting = GameManager::Instance()->tutorialTarget;
  overlay->SetRestriction(waiting && waiting->GetGameObject()->ActiveSelf());
}

// The target is where the arrow points, and expected is the object that a click must hand in, so
// the two may differ. AwaitUse takes the returned marker to wait until it is gone.
Ref<WorldMarker> EncounterTutorial::Mark(Ref<Transform> target, Ref<Object> expected, Vec2 offset, float angle) {
  const auto marker = Instantiate<WorldMarker>(AssetLibrary::Instance()->GetPrefab(guided_step::kMarkerPrefab));
  marker->RefreshPrompt();
  marker->PointAt(target, canvasRoot, offset, expected, angle);
  return marker;
}

Ref<WorldMarker> EncounterTutorial::MarkPartyDie(int index) {
  // Dice and cells hand their object to the target test when they are clicked.
  const Ref<DieActor> actor = PartyActor(index);
  return Mark(actor->GetTransform(), actor->GetGameObject());
}

Ref<WorldMarker> EncounterTutorial::MarkCell(int index) {
  // The index counts on the board current at this moment, so the same number means another cell
  // after a board switch. It is not checked against the number of cells.
  const Ref<Cell> cell = currentBoard->cells[index];
  return Mark(cell->GetTransform(), cell->GetGameObject());
}

Ref<WorldMarker> EncounterTutorial::MarkHighlight() {
  const auto found = FindObjectOfType<HighlightEffect>();
  // The effect is looked up afresh, and one must exist in the scene by now, as the result is used
  // without a test.
  return Mark(found->GetTransform(), found);
}

FloatCoroutine EncounterTutorial::AwaitUse(Ref<WorldMarker> marker) {
  // A null marker passes straight through: no hold is taken and the loop does not start.
  const bool holds = HoldArmedGlow(marker);
  const bool atCell = marker && marker->Target() && marker->Target()->GetComponent<Cell>();
  bool told = false;
  while (marker) {
    // The arrow swells at a throw onto any other cell, and words then say where the die in hand must go.
    if (atCell && !told && placementScreen->heldActor && marker->IsPulsing()) {
      marker->SetCaption(guided_step::kThrowHereKey);
      told = true;
    }
    co_yield NextFrame();
  }
  // Released only if this call took a hold, which keeps the count right when lessons overlap.
  if (holds) ReleaseArmedGlow();
}

Ref<TintedDieActor> EncounterTutorial::ArmedDie() {
  // With a single die in the party there is no index 1 to read, so the answer is null.
  if (Party().Count() <= kSecondDie) return nullptr;
  const auto actor = PartyActor(kSecondDie).As<TintedDieActor>();
  return actor && actor->IsArmed() ? actor : nullptr;
}

// The armed die's glow is an arrow of its own. While a lesson's marker asks for something else, a click on that die
// is refused, so its glow goes until the marker is used: the player sees one arrow at a time, the one that goes on.
bool EncounterTutorial::HoldArmedGlow(Ref<WorldMarker> marker) {
  const Ref<TintedDieActor> armed = ArmedDie();
  // Before the die is armed, or once it has been picked, there is no glow to hold: a marker that stays out unused
  // from before must not keep the glow away once the die is armed.
  if (!marker || !armed || marker->Marks(armed->GetGameObject())) return false;
  // With two lessons overlapping, the first takes the count from 0 to 1 and hides the glow, and
  // the second makes it 2 and leaves the glow alone. armedGlowWaits remembers that a glow was
  // hidden, so one that was not showing is not switched on later.
  if (armedGlowHolds++ == 0 && armed->IsHintVisible()) {
    armedGlowWaits = true;
    armed->SetHintVisible(false);
  }
  return true;
}

void EncounterTutorial::ReleaseArmedGlow() {
  // At a count still above 0 the exchange is not reached, so the flag survives for the last
  // holder. That one reads and clears it in one step, and the glow comes back once.
  if (--armedGlowHolds > 0 || !std::exchange(armedGlowWaits, false)) return;
  // Picked meanwhile, the die has no glow to give back.
  if (const Ref<TintedDieActor> armed = ArmedDie()) armed->SetHintVisible(true);
}

Ref<TutorialMessagePanel> EncounterTutorial::PanelAt(int number) const { return overlay->Panel(number); }

bool EncounterTutorial::LineupHasRolledDice() const {
  // A board without a lineup counts as having no rolled dice, so the lessons then skip the pointer
  // to the highlight.
  return currentBoard->lineup && !currentBoard->lineup->usedDice.IsEmpty();
}

void EncounterTutorial::PlaySound(std::string_view name, float delay) const {
  AudioManager::Instance()->PlaySound(AudioChannel::Effects, AssetLibrary::Instance()->GetRandomSound(name), 1, 1,
                                      SoundPriority::Normal, delay);
}

}  // namespace pebblor
