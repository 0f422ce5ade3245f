#include "runlogic/tutorial/run_tutorial.h"

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/texts/dialogue_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/presentation/camera/camera_rig.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/presentation/props/animated_prop.h"
#include "runlogic/presentation/props/counter_prop.h"
#include "runlogic/presentation/props/run_event_animator.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/game_options.h"
#include "runlogic/save/save_data.h"
#include "runlogic/tutorial/guided_step.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/tutorial_overlays.h"
#include "runlogic/ui/framework/tutorial_panels.h"
#include "runlogic/ui/framework/widgets/hover_caption.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/nav_arrows.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/framework/world_marker.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/relics/relic_bar_panel.h"
#include "runlogic/ui/screens/rewards/encounter_reward_panel.h"
#include "runlogic/ui/screens/scene_adapters/counter_panels.h"
#include "runlogic/ui/screens/scene_adapters/encounter_reward_adapter.h"
#include "scenes/tutorial/tutorial_prefabs.h"
#include "support/lesson_layout.h"
#include "support/run_fixture.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

using Id = InputActionId;

FloatCoroutine AwaitUse(Ref<WorldMarker> marker, bool* done) {
  co_yield guided_step::Await(guided_step::AwaitTargetUse(marker));
  *done = true;
}

FloatCoroutine AwaitMessage(Ref<TutorialMessagePanel> panel, bool* done) {
  co_yield guided_step::Await(guided_step::ShowMessagePanel(panel));
  *done = true;
}

/// A run without a map, in which the tutorial has been set up for a player who has not finished it.
class Tutorial : public RunScene {
 protected:
  void SetUp() override {
    Start(RunMode::None);
    RunManager::Instance()->PrepareMaplessRun(1000);
    tutorial = RunTutorial::Instance();
    tutorial->Setup();
    RunFrame();
  }
  void TearDown() override {
    tutorial = nullptr;
    RunScene::TearDown();
  }

  static void Send(Id id, bool pressed = true) {
    InputManager::Instance()->Dispatch(id, {0, 0}, pressed, 0);
    RunFrame();
  }

  /// Reads every speech to its end, and gives the texts in the order they were shown.
  static List<std::string> SitThroughSpeech() {
    List<std::string> heard;
    const auto dialogue = DialogueManager::Instance();
    dialogue->speechEnded.Add(Unowned([&heard](Ref<SpeechRequest> request) { heard.Add(request->text); }));
    for (int presses = 0; presses < 40 && (dialogue->IsBusy() || !dialogue->IsQueueEmpty()); ++presses) {
      RunSeconds(0.3f);
      Send(Id::Submit);
    }
    RunSeconds(1);
    dialogue->speechEnded.Clear();
    return heard;
  }

  static std::string LineText(std::string_view key) { return DialogueTable::GetTutorialText(key)->text; }

  /// The die sheet's close button, which a marker expects as an object.
  Ref<WorldMarker> PointAtClose() const { return PointAtObject(hud->infoOverlay->closeButton->GetGameObject()); }

  /// A marker that expects the object itself.
  static Ref<WorldMarker> PointAtObject(Ref<GameObject> object) {
    const auto canvasRoot = GameObject::Find(RunTutorial::kCanvasRootName)->GetComponent<RectTransform>();
    return guided_step::PointAtTarget(guided_step::kMarkerPrefab, canvasRoot,
                                      {.target = object->GetTransform(),
                                       .expected = object,
                                       .expectsObject = true,
                                       .allowedInputs = {Id::Cancel, Id::Cancel},
                                       .navigation = true});
  }

  Ref<RunTutorial> tutorial;
};

TEST_F(Tutorial, OnlyTheMarkedTargetGetsThroughAndUsingItEndsTheWait) {
  const auto game = GameManager::Instance();
  const auto close = hud->infoOverlay->closeButton->GetGameObject();
  const auto marker = PointAtClose();
  ASSERT_TRUE(marker);
  bool done = false;
  guided_step::Run(AwaitUse(marker, &done));

  EXPECT_TRUE(game->tutorialRestricted);
  EXPECT_THAT(game->allowedInputIds, testing::ElementsAre(Id::Cancel, Id::Left, Id::Right, Id::Down, Id::Up));
  EXPECT_FALSE(game->IsInputIdAllowed(Id::Submit));
  EXPECT_FALSE(game->IsTutorialTargetObject(hud->infoOverlay->tabButton->GetGameObject()));
  EXPECT_FALSE(game->IsTutorialTarget(close)) << "an object marker is met only by the object test";
  RunFrames(3);
  EXPECT_TRUE(marker);
  EXPECT_FALSE(done);

  EXPECT_TRUE(game->IsTutorialTargetObject(close));
  RunFrames(3);
  EXPECT_FALSE(marker);
  EXPECT_TRUE(done);
  EXPECT_FALSE(game->tutorialRestricted);
  EXPECT_TRUE(game->allowedInputIds.IsEmpty());
}

TEST_F(Tutorial, AMarkerPutOutWhileAnotherIsOutHidesItUntilUsedAndThenHandsTheLessonBack) {
  const auto game = GameManager::Instance();
  const auto close = hud->infoOverlay->closeButton->GetGameObject();
  const auto tab = hud->infoOverlay->tabButton->GetGameObject();
  const auto first = PointAtClose();
  const auto second = PointAtObject(tab);
  RunFrames(2);
  EXPECT_FALSE(first->GetGameObject()->ActiveInHierarchy()) << "two arrows at once";
  EXPECT_EQ(game->tutorialTarget, second);

  EXPECT_TRUE(game->IsTutorialTargetObject(tab));
  RunFrames(2);
  EXPECT_FALSE(second);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->GetGameObject()->ActiveInHierarchy());
  EXPECT_EQ(game->tutorialTarget, first) << "the earlier lesson could no longer be met";
  EXPECT_TRUE(game->tutorialRestricted);

  EXPECT_TRUE(game->IsTutorialTargetObject(close));
  RunFrames(2);
  EXPECT_FALSE(first);
  EXPECT_FALSE(game->tutorialRestricted);
}

TEST_F(Tutorial, AKeyOrButtonThatTheMarkerRefusesMakesItPulseOnceAndGoesNoFurther) {
  const auto marker = PointAtClose();
  ASSERT_TRUE(marker);
  struct Case {
    Id id;
    bool pressed;
    bool pulses;
  };
  for (const Case& press :
       {Case{Id::ToggleRelics, true, true}, Case{Id::Submit, true, true}, Case{Id::StickUp, true, true},
        Case{Id::Submit, false, false}, Case{Id::Modifier, true, false}, Case{Id::Left, true, false}}) {
    Send(press.id, press.pressed);
    EXPECT_EQ(marker->IsPulsing(), press.pulses) << static_cast<int>(press.id) << " pressed " << press.pressed;
    RunSeconds(1);
    EXPECT_FALSE(marker->IsPulsing()) << "one pulse, then it rests";
  }
  EXPECT_FALSE(hud->listPanel->IsOpen()) << "the refused key did nothing";
  EXPECT_EQ(GameManager::Instance()->tutorialTarget, marker);

  guided_step::Lock();
  Send(Id::Submit);
  EXPECT_FALSE(marker->IsPulsing()) << "while the guide talks, everything waits without a word";
}

TEST_F(Tutorial, AButtonOtherThanTheMarkedOnePulsesTheMarkerOnlyWhenThePlayerPressedIt) {
  const auto marker = PointAtClose();
  /// Stands for a screen that submits its focused button, which is not the marked one.
  struct Screen : Object, IInputListener {
    bool IsBlocking() const override { return false; }
    bool OnInput(InputActionId, Vec2, bool pressed, float) override {
      if (pressed) EXPECT_FALSE(GameManager::Instance()->IsTutorialTargetObject(other));
      return false;
    }
    Ref<GameObject> other;
  };
  const auto screen = New<Screen>();
  screen->other = hud->infoOverlay->tabButton->GetGameObject();
  InputManager::Instance()->AddListener(screen);
  // Both pass the gate: pressing the wrong button is refused, moving the focus over it is not.
  for (const auto [id, pulses] : {std::pair{Id::Cancel, true}, std::pair{Id::Left, false}}) {
    Send(id);
    EXPECT_EQ(marker->IsPulsing(), pulses) << static_cast<int>(id);
    RunSeconds(1);
  }
  InputManager::Instance()->RemoveListener(screen);

  EXPECT_FALSE(GameManager::Instance()->IsTutorialTargetObject(screen->other));
  RunFrame();
  EXPECT_FALSE(marker->IsPulsing()) << "the game asked by itself, not the player";
  EXPECT_TRUE(marker);
}

TEST_F(Tutorial, AClickBesideTheMarkedButtonPulsesTheMarkerAndAClickOnItUsesIt) {
  // The book of a place, which is there only at a place's stop.
  RunManager::Instance()->placeSceneActive = true;
  RunFrame();
  const auto button = hud->runEventAnimator->rightButton;
  ASSERT_TRUE(button->GetGameObject()->ActiveInHierarchy());
  const auto canvasRoot = GameObject::Find(RunTutorial::kCanvasRootName)->GetComponent<RectTransform>();
  const auto marker = guided_step::PointAtTarget(
      guided_step::kMarkerPrefab, canvasRoot,
      {.target = button->GetTransform(), .expected = button->GetGameObject(), .expectsObject = true});
  ASSERT_TRUE(marker);

  const Vec2 beside{Screen::Width() / 2.0f, Screen::Height() / 2.0f};
  Time::SetScale(0);
  ClickAt(beside);
  Time::SetScale(1);
  RunFrame();
  EXPECT_FALSE(marker->IsPulsing()) << "a paused game says nothing";

  ClickAt(beside);
  EXPECT_TRUE(marker->IsPulsing());
  RunSeconds(1);
  EXPECT_TRUE(marker) << "a click elsewhere leaves the lesson waiting";

  Hover(button);
  HoldMouse();
  EXPECT_FALSE(marker->IsPulsing()) << "pressing the marked button is no mistake";
  ReleaseMouse();
  RunFrame();
  EXPECT_FALSE(marker);
}

int HeardRefusals() {
  return FindObjectsOfType<AudioSource>()
      .Where([](Ref<AudioSource> source) { return source->clip && source->clip->name.ends_with(sounds::kRefusal); })
      .Count();
}

/// A press that the lesson turns away: on what it lands, and whether a message rather than an arrow waits.
struct RefusedPress {
  const char* what;
  bool underMessage;
  bool onAButton;
};

class TutorialRefusal : public Tutorial, public ::testing::WithParamInterface<RefusedPress> {};

// A press that the lesson turns away, on a live button beside its arrow or under its message, was dropped with at
// most a swell that a player whose eyes were on the button missed: each is heard as well, once.
TEST_P(TutorialRefusal, IsHeardOnceAndShownOnWhatTheLessonWaitsFor) {
  const RefusedPress& press = GetParam();
  RunManager::Instance()->placeSceneActive = true;
  RunFrame();
  const auto marked = hud->runEventAnimator->rightButton;
  const auto other = hud->runEventAnimator->leftButton;
  ASSERT_TRUE(other->GetGameObject()->ActiveInHierarchy());
  const auto panel = tutorial->Overlay()->Panel(3);
  Ref<WorldMarker> marker;
  bool messageDone = false;
  if (press.underMessage) {
    guided_step::Run(AwaitMessage(panel, &messageDone));
  } else {
    marker = PointAtObject(marked->GetGameObject());
    ASSERT_TRUE(marker);
  }
  RunSeconds(1);
  const int refusedBefore = panel->refusedPresses;
  const int heardBefore = HeardRefusals();
  if (press.onAButton) {
    Click(other);
  } else {
    ClickAt({Screen::Width() / 2.0f, Screen::Height() / 2.0f});
  }
  EXPECT_EQ(HeardRefusals(), heardBefore + 1) << "the press went by unheard";
  if (marker) {
    EXPECT_TRUE(marker->IsPulsing()) << "the arrow did not swell";
    EXPECT_EQ(GameManager::Instance()->tutorialTarget, marker) << "the lesson stopped waiting";
  } else {
    EXPECT_EQ(panel->refusedPresses, refusedBefore + 1) << "the message did not swell";
    EXPECT_TRUE(panel->IsListening()) << "the message went";
  }
}

INSTANTIATE_TEST_SUITE_P(Presses, TutorialRefusal,
                         ::testing::Values(RefusedPress{"a live button beside the arrow", false, true},
                                           RefusedPress{"an empty place beside the arrow", false, false},
                                           RefusedPress{"a live button under a message", true, true},
                                           RefusedPress{"an empty place under a message", true, false}));

/// A click that falls between two lessons: whether the guide's words took it, whether it was on what the next
/// marker marks, and how long the next marker is in coming.
struct ClickBetweenLessons {
  const char* what;
  bool puttingWordsAway;
  bool onTheNextTarget;
  float markerAfter;
  bool used;
  bool heard;
};

void PrintTo(const ClickBetweenLessons& click, std::ostream* out) { *out << click.what; }

class TutorialGap : public Tutorial, public ::testing::WithParamInterface<ClickBetweenLessons> {};

// Between two lessons the gate stays shut with no marker out, and a click there went to nothing, unheard: the next
// marker, on the very thing clicked, then asked for the same click again.
TEST_P(TutorialGap, AClickIsKeptForTheNextMarkerOrElseRefusedAloud) {
  const ClickBetweenLessons& click = GetParam();
  RunManager::Instance()->placeSceneActive = true;
  RunFrame();
  const auto next = hud->runEventAnimator->rightButton;
  ASSERT_TRUE(next->GetGameObject()->ActiveInHierarchy());
  guided_step::SetRestriction(true);
  const auto dialogue = DialogueManager::Instance();
  if (click.puttingWordsAway) {
    dialogue->Enqueue(New<SpeechRequest>("A(Guide)|A: One more thing."));
    RunSeconds(3);
    ASSERT_TRUE(dialogue->IsBusy());
  }
  const int heardBefore = HeardRefusals();
  if (click.onTheNextTarget) {
    Click(next);
  } else {
    ClickAt({Screen::Width() / 2.0f, Screen::Height() / 2.0f});
  }
  // A sound is heard while it plays, and a short one is over before a late marker comes.
  bool heard = false;
  const auto listen = [&](float seconds) {
    for (float waited = 0; waited < seconds; waited += 0.05f) {
      RunSeconds(0.05f);
      heard = heard || HeardRefusals() > heardBefore;
    }
  };
  if (click.puttingWordsAway) ASSERT_TRUE(RunUntil([&] { return !dialogue->IsBusy(); }, 2)) << "the words stayed";
  listen(click.markerAfter);
  const auto marker = PointAtObject(next->GetGameObject());
  ASSERT_TRUE(marker);
  listen(0.2f);
  EXPECT_EQ(!marker, click.used) << "the marker " << (click.used ? "waits for a click made already" : "was used");
  EXPECT_EQ(heard, click.heard) << (click.heard ? "unheard" : "heard");
  if (marker) marker->Remove();
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, TutorialGap,
    ::testing::Values(ClickBetweenLessons{"on what comes next", false, true, 0.3f, true, false},
                      ClickBetweenLessons{"on what comes next, putting the words away", true, true, 0.3f, true, false},
                      ClickBetweenLessons{"on nothing", false, false, 0.3f, false, true},
                      ClickBetweenLessons{"on nothing, putting the words away", true, false, 0.3f, false, false},
                      ClickBetweenLessons{"on what comes next, long before", false, true, 2.5f, false, true}));

TEST_F(Tutorial, AMessageTakesEveryInputButBackAndPauseAndClosesOnAFullHold) {
  const auto panel = tutorial->Overlay()->Panel(3);
  bool done = false;
  guided_step::Run(AwaitMessage(panel, &done));
  RunFrame();
  EXPECT_TRUE(panel->IsShown());
  EXPECT_TRUE(GameManager::Instance()->tutorialRestricted);
  EXPECT_TRUE(panel->OnInput(Id::Left, {0, 0}, true, 0));
  EXPECT_FALSE(panel->OnInput(Id::Back, {0, 0}, true, 0));
  EXPECT_FALSE(panel->OnInput(Id::Pause, {0, 0}, true, 0));

  Send(Id::Submit);
  RunSeconds(0.5f);
  Send(Id::Submit, false);
  RunSeconds(1);
  EXPECT_TRUE(panel->IsListening()) << "a short hold leaves the message up";

  Send(Id::Submit);
  RunSeconds(1.3f);
  Send(Id::Submit, false);
  RunFrames(3);
  EXPECT_FALSE(panel->IsListening());
  EXPECT_TRUE(done);
  EXPECT_FALSE(GameManager::Instance()->tutorialRestricted);
}

TEST_F(Tutorial, SpaceOrEnterPutsAMessageAwayAtOnceWhileAPadsConfirmButtonStillHolds) {
  const auto panel = tutorial->Overlay()->Panel(3);
  for (const Key key : {Key::Space, Key::Enter}) {
    bool done = false;
    guided_step::Run(AwaitMessage(panel, &done));
    RunFrame();
    ASSERT_TRUE(panel->IsListening());
    PressKey(key);
    RunFrames(3);
    EXPECT_FALSE(panel->IsListening()) << (key == Key::Space ? "Space" : "Enter");
    EXPECT_TRUE(done);
  }
  bool done = false;
  guided_step::Run(AwaitMessage(panel, &done));
  RunFrame();
  PressGamepad(GamepadButton::South);
  RunFrames(3);
  EXPECT_TRUE(panel->IsListening()) << "a tap of the pad's confirm button skipped the message unread";
  panel->Close();
  RunFrames(2);
}

// A lesson may come up a moment after a throw, as the player clicks on: the clicks that it holds back show on it.
TEST_F(Tutorial, AClickThatAMessageHoldsBackMakesTheMessageStir) {
  const auto panel = tutorial->Overlay()->Panel(3);
  bool done = false;
  guided_step::Run(AwaitMessage(panel, &done));
  RunSeconds(0.5f);
  const Vec3 restingScale = panel->GetTransform()->LocalScale();
  const Quat restingTurn = panel->GetTransform()->LocalRotation();
  ClickAt({40, 540});
  RunFrames(4);
  const bool stirred =
      panel->GetTransform()->LocalScale() != restingScale || panel->GetTransform()->LocalRotation() != restingTurn;
  EXPECT_TRUE(stirred) << "a click on the board went into the message without a sign";
  EXPECT_TRUE(panel->IsListening()) << "the click beside it does not put it away";
  RunSeconds(1);
  Click(panel);
  RunFrames(3);
  EXPECT_FALSE(panel->IsListening()) << "a click on the message itself does";
  EXPECT_TRUE(done);
}

TEST_F(Tutorial, RunningOutOfCoinsInTheTutorialRunCostsALineNotTheRun) {
  const auto run = RunManager::Instance();
  run->isTutorial = true;
  tutorial->SubscribeOutOfCoins();
  List<std::string> heard;
  for (int time = 0; time < 3; ++time) {
    run->SpendCoins(5);
    heard.AddRange(SitThroughSpeech());
    EXPECT_EQ(run->coins, RunTutorial::kRescueCoins);
    run->SpendCoins(RunTutorial::kRescueCoins);
  }
  heard.AddRange(SitThroughSpeech());
  EXPECT_TRUE(run->isActive);
  // The first line differs from the later ones.
  EXPECT_THAT(heard, testing::ElementsAre(testing::HasSubstr("try again"), testing::HasSubstr("more"),
                                          testing::HasSubstr("more")));
}

TEST_F(Tutorial, SequencesAlwaysGoOnAndTheLastOneMarksTheTutorialDone) {
  List<bool> calls;
  const auto heard = Unowned([&calls](bool done) { calls.Add(done); });
  tutorial->PlaySequence("no such sequence", heard);
  RunFrames(3);
  EXPECT_THAT(calls, testing::ElementsAre(true));

  tutorial->PlaySequence(std::string(RunTutorial::kCompletionSequence), heard);
  RunSeconds(1);
  EXPECT_THAT(calls, testing::ElementsAre(true, true));
  const auto game = GameManager::Instance();
  EXPECT_TRUE(game->currentSave->tutorial->completed);
  EXPECT_TRUE(game->options->tutorialDone);
  EXPECT_FALSE(tutorial->IsFinished()) << "the rest of this run still teaches";

  game->ReloadCurrentSave();
  EXPECT_TRUE(game->currentSave->tutorial->completed) << "it was saved";
  tutorial->Setup();
  tutorial->PlaySequence(std::string(RunTutorial::kOpeningSequence), heard);
  EXPECT_THAT(calls, testing::ElementsAre(true, true, true)) << "a finished tutorial lets the script go on at once";
}

TEST_F(Tutorial, TheFirstWinAndTheHubAfterItMoveTheLessonsOn) {
  const auto winner = New<ChallengeDefinition>();
  winner->id = RunTutorial::kWinningChallenge;
  const auto other = New<ChallengeDefinition>();
  other->id = "another";

  tutorial->OnScreenChanged(HudScreenId::Hub);
  tutorial->OnEncounterFinished(other);
  EXPECT_EQ(tutorial->Stage(), 1);
  tutorial->OnEncounterFinished(winner);
  EXPECT_EQ(tutorial->Stage(), 2);
  tutorial->OnScreenChanged(HudScreenId::Hub);
  EXPECT_EQ(tutorial->Stage(), 3);
  EXPECT_THAT(SitThroughSpeech(), testing::ElementsAre(LineText("R10")));
}

TEST_F(Tutorial, TheHomeLessonPlayedOnTheBoardFirstOpensAScreenFromWhichTheWayLeadsLeft) {
  DiceInventory::Instance()->AddDieByName("DieKind052");
  EncounterController::Instance()->StartById("first-light");
  RunSeconds(2);
  ASSERT_EQ(hud->CurrentScreen(), Ref<UiScreen>(hud->boardScreen));
  bool done = false;
  tutorial->PlaySequence(std::string(RunTutorial::kHomeSequence), Unowned([&done](bool) { done = true; }));
  RunSeconds(1);
  EXPECT_EQ(hud->CurrentScreen(), Ref<UiScreen>(hud->tutorialCardScreen));
  EXPECT_TRUE(hud->navArrows->arrows.At(NavDirection::Left)->GetGameObject()->ActiveInHierarchy());
  EXPECT_FALSE(done) << "the lesson waits for the player to go home";
}

TEST_F(Tutorial, AFightWonBeforeItsLessonIsOverLeavesNoStepOfItToLockTheNextScreen) {
  for (const std::string_view kind : {"DieKind134", "DieKind057", "DieKind034"}) {
    DiceInventory::Instance()->AddDieByName(kind);
  }
  EncounterController::Instance()->StartById(std::string(RunTutorial::kDiceEncounter));
  const auto game = GameManager::Instance();
  for (int step = 0; step < 40 && !game->tutorialTarget; ++step) SitThroughSpeech();
  ASSERT_TRUE(game->tutorialTarget) << "the dice lesson points at its first die";

  // The player claims the win before the lesson has asked for each of its throws.
  tutorial->OnEncounterFinished(nullptr);
  const List<std::string> heard = SitThroughSpeech();
  RunSeconds(3);
  EXPECT_FALSE(game->tutorialTarget) << "a later step of the lesson put an arrow out after its fight";
  EXPECT_FALSE(game->tutorialRestricted) << "the next screen would take no click";
  EXPECT_FALSE(heard.Contains(LineText("R24"))) << "the lesson spoke on after its fight";
}

TEST_F(Tutorial, TheGuideCarriesTheCameraWhileItGreetsAndSaysWhenEachPoseIsOver) {
  const auto guide = FindObjectOfType<AnimatedProp>();
  ASSERT_TRUE(guide) << "set-up puts the guide in the scene";
  const Ref<Transform> camera = FindObjectOfType<CameraRig>()->camera->GetTransform();
  guide->MountCamera();
  EXPECT_TRUE(camera->IsChildOf(guide->GetTransform()));
  for (const bool cue : {false, true}) {
    if (cue) guide->PlayCueA();
    RunFrame();
    int rested = 0;
    guide->WhenIdle(Unowned([&rested] { ++rested; }));
    EXPECT_EQ(rested, 0) << "a pose is playing, cue " << cue;
    RunSeconds(2);
    EXPECT_EQ(rested, 1) << "the pose ended at rest, cue " << cue;
  }
  AnimatedProp::ReleaseCamera();
  EXPECT_FALSE(camera->IsChildOf(guide->GetTransform()));
}

TEST_F(Tutorial, SkippingTakesEveryMarkerAwaySavesTheTutorialDoneAndWinsTheRun) {
  bool won = false;
  RunManager::Instance()->runWon.Add(Unowned([&won] { won = true; }));
  ASSERT_TRUE(PointAtClose());
  tutorial->Skip();
  RunFrames(2);
  EXPECT_TRUE(FindObjectsOfType<WorldMarker>(true).IsEmpty());
  EXPECT_FALSE(GameManager::Instance()->tutorialRestricted);
  EXPECT_TRUE(won);
  GameManager::Instance()->ReloadCurrentSave();
  EXPECT_TRUE(GameManager::Instance()->currentSave->tutorial->completed);
}

TEST_F(Tutorial, ALockLeftByAnInterruptedStepIsLiftedBeforeTheNextRun) {
  guided_step::Lock();
  GameManager::Instance()->ResetInteraction();
  EXPECT_FALSE(GameManager::Instance()->tutorialSwallowAll);
  EXPECT_FALSE(GameManager::Instance()->tutorialRestricted);
}

/// A run's fight under the first run's messages, built as the game builds them, with a die's sheet open beside the
/// board, as a lesson that comes up while a die is in hand finds the screen.
class LessonBesideASheet : public RunScene {
 protected:
  void TearDown() override {
    overlay = nullptr;
    Screen::ReportSize(static_cast<int>(usual.x), static_cast<int>(usual.y));
    RunScene::TearDown();
  }

  void StartAt(Vec2 size, std::string_view fight, std::string_view die) {
    Screen::ReportSize(static_cast<int>(size.x), static_cast<int>(size.y));
    StartEncounter(fight, {"DieKind005", "DieKind006", die, "DieKind057", "DieKind072"});
    // The scene's start sets the screen to the size that the settings ask for.
    Screen::ReportSize(static_cast<int>(size.x), static_cast<int>(size.y));
    // A fight of a run without a map brings nothing, and shows no prize.
    const Ref<EncounterRecord> record = EncounterController::Instance()->currentRecord;
    record->pendingCoins = kPrizeCoins;
    screen->rewardPreview->Show(record);
    const Ref<DieInfoOverlay> sheet = hud->infoOverlay;
    sheet->Open(true);
    sheet->ShowDie(DiceInventory::Instance()->FindByDefinitionName(die));
    sheet->PinKeywords();
    // Built switched off, as a prefab is, and switched on once wired.
    const auto canvas = Canvas::CreateOnScreen("Lessons");
    canvas->GetGameObject()->SetActive(false);
    overlay = BuildRunTutorialOverlay(canvas);
    canvas->GetGameObject()->SetActive(true);
    overlay->LocalizeLabels();
    RunSeconds(0.5f);
  }

  static Rect BoxOf(Ref<Transform> element) {
    const auto frame = element.As<RectTransform>();
    const Rect rect = frame->GetRect();
    const Vec2 corner = frame->LocalToScreen(rect.Min());
    const Vec2 opposite = frame->LocalToScreen(rect.Max());
    return Rect::FromMinMax(glm::min(corner, opposite), glm::max(corner, opposite));
  }

  static constexpr int kPrizeCoins = 16;
  const Vec2 usual = Screen::Size();
  Ref<RunTutorialOverlay> overlay;
};

// The lessons of patterns and of relics are the longest that a fight raises while a die is in hand: beside its sheet
// they leave the prize in sight, under a fight's short panel and under a long one that pushes the prize down.
TEST_F(LessonBesideASheet, TheLongestMessagesLeaveThePrizeInSightAtEitherSize) {
  for (const Vec2& size : {Vec2(1920, 1080), Vec2(1280, 720)}) {
    for (const std::string_view fight : {"rockslide-1", "talent-show-1"}) {
      StartAt(size, fight, "DieKind134");
      const auto sheet = hud->infoOverlay;
      const auto prize = FindObjectOfType<EncounterRewardPanel>();
      ASSERT_TRUE(sheet->IsOpen() && prize) << fight;
      ASSERT_EQ(Screen::Size(), size) << fight;
      for (const int number : {10, 26, 27}) {
        SCOPED_TRACE(fmt::format("message {} in {} at {}x{}", number, fight, size.x, size.y));
        const auto message = overlay->Panel(number);
        guided_step::OpenMessagePanel(message);
        RunSeconds(1.5f);
        const Rect box = BoxOf(message->GetTransform());
        EXPECT_FALSE(box.Overlaps(BoxOf(prize->GetTransform())));
        EXPECT_FALSE(box.Overlaps(BoxOf(sheet->GetTransform())));
        EXPECT_THAT(LessonLayoutFaults(), testing::IsEmpty());
        message->Close();
        RunSeconds(0.5f);
      }
    }
  }
}

// End turn's note stands above the turn and the coins, where a lesson's message comes up beside the board: with the
// pointer resting on End turn, the note lay over the message's foot and its button. It waits for the message to go.
TEST_F(LessonBesideASheet, EndTurnsNoteLeavesEveryMessageInSightAtEitherSize) {
  for (const Vec2& size : {Vec2(1920, 1080), Vec2(1280, 720)}) {
    StartAt(size, "rockslide-1", "DieKind134");
    hud->infoOverlay->CloseNow();
    const Ref<Transform> button = screen->endTurnProp->turnPanel->bonusLabel->GetTransform()->Parent();
    const Ref<HoverCaption> note = screen->endTurnProp->turnPanel->limitNote;
    for (int number = 1; number <= RunTutorialOverlay::kPanelCount; ++number) {
      SCOPED_TRACE(fmt::format("message {} at {}x{}", number, size.x, size.y));
      const auto message = overlay->Panel(number);
      MoveMouse({0, 0});
      guided_step::OpenMessagePanel(message);
      RunSeconds(0.4f);
      Hover(button);
      RunFrames(2);
      EXPECT_THAT(LessonLayoutFaults().Where([](const std::string& fault) { return fault.starts_with("the note"); }),
                  testing::IsEmpty());
      message->Close();
      RunFrames(2);
    }
    MoveMouse({0, 0});
    RunFrames(2);
    Hover(button);
    RunFrames(2);
    EXPECT_TRUE(note->IsShowing()) << "with no message beside it, at " << size.x;
    guided_step::OpenMessagePanel(overlay->Panel(1));
    RunSeconds(0.4f);
    ASSERT_FALSE(note->IsShowing()) << "beside the message, at " << size.x;
    overlay->Panel(1)->Close();
    RunSeconds(0.5f);
    EXPECT_TRUE(note->IsShowing()) << "once the message has gone, with the pointer still there, at " << size.x;
  }
}

// With the prize shown, the side text that says how to throw and claim stands lower; beside a die's sheet the guide's
// words at the crossing lay over it, as the speech shortened below it no longer held "Take your time, but mind the
// turn counter.".
TEST_F(LessonBesideASheet, TheGuidesWordsUnderThePrizeLeaveTheSideTextWholeAtEitherSize) {
  for (const Vec2& size : {Vec2(1920, 1080), Vec2(1280, 720)}) {
    StartAt(size, "lesson-crossing", "DieKind134");
    ASSERT_TRUE(hud->infoOverlay->IsOpen() && FindObjectOfType<EncounterRewardPanel>());
    GameManager::Instance()->dialoguesDisabled = false;
    for (const std::string_view line : {"R18", "R24"}) {
      DialogueManager::Instance()->SayLine(DialogueTable::GetTutorialText(line));
      RunSeconds(3);
      ASSERT_TRUE(DialogueManager::Instance()->IsBusy()) << line;
      EXPECT_EQ(Join(SpeechLayoutFaults(), "; "), "") << line << " at " << size.x;
      DialogueManager::Instance()->Stop();
      RunSeconds(1);
    }
  }
}

// A geode's sheet pins the longest stack of tooltips, its class, the pairs it opens in and the star that it drops:
// beside the sheet, in one column, the stack reached over the board's cells that the die in hand is aimed at, or off
// the screen's foot below them.
TEST_F(LessonBesideASheet, TheLongestStackOfTooltipsLeavesTheCellsInSightAtEitherSize) {
  constexpr std::string_view kChip = "DieKind106";
  for (const Vec2& size : {Vec2(1920, 1080), Vec2(1280, 720)}) {
    SCOPED_TRACE(fmt::format("at {}x{}", size.x, size.y));
    StartAt(size, "talent-show-1", kChip);
    ASSERT_EQ(Screen::Size(), size);
    const auto shown = hud->infoOverlay->firstTooltips->boxes.Where(
        [](Ref<KeywordTooltipBox> box) { return box->GetGameObject()->ActiveInHierarchy(); });
    ASSERT_EQ(shown.Count(), 3);
    EXPECT_THAT(LessonLayoutFaults(), testing::IsEmpty());
    for (const Ref<KeywordTooltipBox>& tooltip : shown) {
      const Rect box = BoxOf(tooltip->GetTransform());
      EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.XMax() <= size.x && box.YMax() <= size.y)
          << tooltip->title->GetText() << " runs off the screen";
    }
  }
}

}  // namespace
}  // namespace pebblor
