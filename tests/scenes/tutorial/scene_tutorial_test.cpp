/*
 * Drives the scene tutorial with simulated mouse, keyboard and gamepad input, and checks what it
 * marks, says and restricts, and what it leaves behind. SceneTutorialStart loads the scene and
 * stops at the companion's step; SceneTutorialScene passes that step too, so its tests begin as
 * the map's message on panel 3 is due. Tests take what to click from the marker that the game
 * manager holds, and wait for a panel to listen before they click it. Later steps are reached
 * without playing up to them: the running step is aborted, then the event, command or sequence
 * that starts the wanted one is raised by hand.
 */
#include "runlogic/tutorial/scene_tutorial.h"

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/run/run_script_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/scene_change/scene_names.h"
#include "runlogic/framework/scene_change/scene_transition.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/map/model/run_map.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_keys.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/game_options.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/save/sections/hint_flags.h"
#include "runlogic/tutorial/tutorial_keys.h"
#include "runlogic/ui/framework/direction_hint.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/tutorial_overlays.h"
#include "runlogic/ui/framework/widgets/nav_arrows.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/framework/world_marker.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/draft/die_card.h"
#include "runlogic/ui/screens/draft/die_draft_panel.h"
#include "runlogic/ui/screens/home/hud_home_screen.h"
#include "runlogic/ui/screens/hub/hub_requests.h"
#include "runlogic/ui/screens/party/die_summary_card.h"
#include "runlogic/ui/screens/pause/option_rows.h"
#include "runlogic/ui/screens/pause/pause_menu.h"
#include "runlogic/ui/screens/results/run_result_sections.h"
#include "scenes/input_bindings.h"
#include "scenes/scenes.h"
#include "support/engine_test.h"
#include "support/scripted_player.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

namespace keys = scene_tutorial_keys;

/// The scene tutorial as the run set-up enters it: a new run, whose script starts with the companion's step.
class SceneTutorialStart : public testing::Test {
 protected:
  // The condition also fills the tutorial member. It waits for the overlay as well, since the
  // tests and helpers read panels from it without a check.
  void SetUp() override {
    RegisterScenes();
    LoadFirstScene(scene_names::kSceneTutorial);
    ASSERT_TRUE(RunUntil([this] { return (tutorial = FindObjectOfType<SceneTutorial>()) && tutorial->overlay; }));
  }

  // Looked up anew on each call, so it still finds the right sheet after a test has loaded the
  // scene again. The scene must already have its navigator.
  static Ref<DieInfoOverlay> Sheet() { return FindObjectOfType<HudNavigator>()->infoOverlay; }

  // False while nothing is marked or the mark is on something other than a die, so it can be
  // polled from the first frame on.
  static bool MarksTheCompanion() {
    const auto marked = MarkedObject();
    const auto body = marked ? marked->GetComponent<DieActor>() : nullptr;
    return body && body->die->definition->name == keys::kCompanionDie;
  }

  static bool MarksButton(std::string_view name) { return MarkedObject() && MarkedObject()->name == name; }

  /// Clicks the companion in the lineup, reads its message and clicks the buttons of its sheet that the markers
  /// point at.
  void PassTheCompanionStep() {
    // An ASSERT that fails here leaves this helper alone, not the test that called it; a caller
    // that goes on to use the result has to check for itself.
    ASSERT_TRUE(RunUntil(MarksTheCompanion, 5));
    RunSeconds(kLook);
    Click(MarkedObject());
    ASSERT_TRUE(RunUntil([] { return Sheet()->IsOpen(); }, 2)) << "Outside a fight a click shows the die's sheet";
    EXPECT_EQ(Sheet()->CurrentDie()->definition->name, keys::kCompanionDie);
    const auto message = tutorial->overlay->Panel(1);
    ASSERT_TRUE(RunUntil([&] { return message->IsListening(); }, 5));
    Click(message);
    // The click goes to the marked object and not to a button looked up by name, so the step
    // passes just when the marker is on something that takes the click. The first button turns to
    // the second page, the next closes the sheet.
    ASSERT_TRUE(RunUntil([] { return MarksButton(keys::kCompanionButton); }, 5));
    EXPECT_TRUE(Sheet()->IsOpen()) << "The sheet stays while the pointer is away from the die";
    Click(MarkedObject());
    EXPECT_TRUE(Sheet()->secondPage->ActiveSelf());
    ASSERT_TRUE(RunUntil([] { return MarksButton(keys::kInfoCloseButton); }, 5));
    Click(MarkedObject());
    EXPECT_FALSE(Sheet()->IsOpen());
  }

  /// As the run script does when it reaches a command with this key.
  static void Execute(std::string_view key) {
    // The event is raised directly with a command that has nothing but its tag set, so the run's
    // own script need not hold such a command or have reached it.
    const auto command = New<ScriptCommand>();
    command->tag = key;
    RunManager::Instance()->commandExecuted.Raise(command);
  }

  // Panels are numbered from 1 to kPanelCount inclusive. One that is shown but not yet listening
  // counts as out too; the unlisted panel is left out of the answer.
  bool AnyPanelOut() const {
    for (int number = 1; number <= SceneTutorialOverlay::kPanelCount; ++number) {
      const auto panel = tutorial->overlay->Panel(number);
      if (number != SceneTutorialOverlay::kUnlistedPanel && (panel->IsShown() || panel->IsListening())) return true;
    }
    return false;
  }

  // Gives the object that the current marker asks for, or null without a marker. An expected
  // element goes before an expected object, and a component stands for the object it sits on, so
  // callers can compare names or look for components in one way.
  static Ref<GameObject> MarkedObject() {
    const Ref<WorldMarker> marker = GameManager::Instance()->tutorialTarget;
    if (!marker) return nullptr;
    const Ref<Object> expected = marker->expectedElement ? marker->expectedElement : marker->expectedObject;
    if (const auto object = expected.As<GameObject>()) return object;
    if (const auto component = expected.As<Component>()) return component->GetGameObject();
    return nullptr;
  }

  /// Reads the star map's message, then clicks the planet and the travel button that the markers point at.
  void PassTheMapStep() {
    // The planet has to be clicked first, as the marker moves to the travel button after it. The
    // loop waits for each name in turn, so a marker that skips or swaps the two fails with the
    // name it was waiting for.
    const auto message = tutorial->overlay->Panel(3);
    ASSERT_TRUE(RunUntil([&] { return message->IsListening(); }, 10));
    Click(message);
    for (const std::string_view name : {std::string_view("Node"), keys::kTravelButton}) {
      ASSERT_TRUE(RunUntil([&] { return MarkedObject() && MarkedObject()->name == name; }, 5)) << name;
      // The map settles into view first.
      RunSeconds(kLook);
      Click(MarkedObject());
    }
    // Lets the last click take effect before the caller looks at markers and restrictions.
    RunFrames(2);
  }

  // Half a second, used in three ways: as a pause before a click, as a margin on top of a hold's
  // required length, and as the time given to a message that should not appear.
  static constexpr float kLook = 0.5f;
  // Bounds the loops that press until something changes, so that a step which is stuck ends in a
  // failed assertion after the loop and not in a test that hangs.
  static constexpr int kMostPresses = 10;

  // Set by SetUp. A test that loads the scene again must fill it again, as the scene then has a
  // tutorial of its own.
  Ref<SceneTutorial> tutorial;
};

/// The same, once the companion's step is passed, so that the star map's step comes next.
class SceneTutorialScene : public SceneTutorialStart {
 protected:
  void SetUp() override {
    SceneTutorialStart::SetUp();
    // A fatal failure in the base leaves only that SetUp, perhaps with no tutorial found, and the
    // companion's step would then read through an empty reference.
    if (!HasFatalFailure()) PassTheCompanionStep();
  }
};

// Has no fixture, because it begins one scene earlier, at the run set-up, and so registers the
// scenes itself.
TEST(SceneTutorialEntry, TheRunSetUpStartsARunOnTheAuthoredMapWithTheTutorialsOwnScript) {
  RegisterScenes();
  LoadFirstScene(scene_names::kRunSetup);
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(GameObject::Find("Scene tutorial")); }, 5));
  Click(GameObject::Find("Scene tutorial"));
  ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == scene_names::kSceneTutorial; }, 20));
  // The scene can be active before the run manager exists or has a map, so both are waited for, in
  // that order.
  ASSERT_TRUE(RunUntil([] { return RunManager::HasInstance() && RunManager::Instance()->currentMap; }, 10));
  const Ref<RunManager> run = RunManager::Instance();
  EXPECT_EQ(run->currentMap->startPlace, PlaceTable::Get(run_places::kNewRunStart));
  EXPECT_EQ(run->currentMap->endPlace, PlaceTable::Get(run_places::kAuthoredDestination));
  // Only its own script sends the player back to the hub, and the shared script of new runs stays without it.
  const auto leadsToTheHub = [](const Ref<ScriptCommand>& command) { return command->tag == keys::kHubSequence; };
  EXPECT_TRUE(run->script.Any(leadsToTheHub));
  EXPECT_FALSE(RunScriptTable::newRunScript.Any(leadsToTheHub));
}

TEST_F(SceneTutorialStart, AClickOnTheCompanionOpensItsSheetWhoseButtonsTheStepThenPointAt) {
  PassTheCompanionStep();
  // Panel 3 listening shows that the step itself has ended, which a closed sheet alone would not.
  EXPECT_TRUE(RunUntil([this] { return tutorial->overlay->Panel(3)->IsListening(); }, 10)) << "The map's step follows";
}

TEST_F(SceneTutorialStart, TheCompanionsStepIsPassedWithTheGamepadAlone) {
  ASSERT_TRUE(RunUntil(MarksTheCompanion, 5));
  RunSeconds(kLook);
  // The lineup takes the focus first, so that the submit after it lands on the companion. The
  // asterisk needs each of these actions to have a gamepad button bound.
  PressGamepad(*GamepadButtonOf(InputActionId::FocusLineup));
  PressGamepad(*GamepadButtonOf(InputActionId::Submit));
  // The marker must also have left the companion: an open sheet alone would not show that the step
  // took note of the press.
  ASSERT_TRUE(RunUntil([] { return Sheet()->IsOpen() && !MarksTheCompanion(); }, 2));

  const auto message = tutorial->overlay->Panel(1);
  ASSERT_TRUE(RunUntil([&] { return message->IsListening(); }, 5));
  const GamepadButton submit = *GamepadButtonOf(InputActionId::Submit);
  Input::FeedGamepadButton(submit, true);
  // On the gamepad the message is passed by a hold, so the button stays down for the required time
  // and half a second more, and is then let go before the next presses.
  RunSeconds(TutorialMessagePanel::kConfirmHoldSeconds + kLook);
  Input::FeedGamepadButton(submit, false);
  ASSERT_TRUE(RunUntil([] { return MarksButton(keys::kCompanionButton); }, 5));
  PressGamepad(*GamepadButtonOf(InputActionId::PadSwitchTab));
  EXPECT_TRUE(Sheet()->secondPage->ActiveSelf());
  ASSERT_TRUE(RunUntil([] { return MarksButton(keys::kInfoCloseButton); }, 5));
  PressGamepad(*GamepadButtonOf(InputActionId::Cancel));
  EXPECT_FALSE(Sheet()->IsOpen());
  EXPECT_TRUE(RunUntil([this] { return tutorial->overlay->Panel(3)->IsListening(); }, 10)) << "The map's step follows";
}

TEST_F(SceneTutorialScene, TheStarMapStepIsPassedByClickingWhatItsMarkersPointAt) {
  PassTheMapStep();
  EXPECT_FALSE(GameManager::Instance()->tutorialRestricted);
  EXPECT_FALSE(FindObjectOfType<WorldMarker>());
  EXPECT_TRUE(RunUntil([] { return RunManager::Instance()->level > 0; }, 10)) << "The run travels to the planet";
}

TEST_F(SceneTutorialScene, TheStarMapStepIsPassedWithTheGamepadAlone) {
  const auto message = tutorial->overlay->Panel(3);
  ASSERT_TRUE(RunUntil([&] { return message->IsListening(); }, 10));
  const GamepadButton submit = *GamepadButtonOf(InputActionId::Submit);
  // The fixture passed the companion's step with the mouse, so this test changes to the gamepad in
  // the middle of the tutorial.
  Input::FeedGamepadConnected(true);
  Input::FeedGamepadButton(submit, true);
  RunSeconds(TutorialMessagePanel::kConfirmHoldSeconds + kLook);
  Input::FeedGamepadButton(submit, false);
  ASSERT_TRUE(RunUntil([] { return MarkedObject() && MarkedObject()->name == "Node"; }, 5));
  RunSeconds(kLook);

  // The focus comes onto the marked planet, and a submit there shows what waits on it.
  PressGamepad(*GamepadButtonOf(InputActionId::Down));
  PressGamepad(submit);
  ASSERT_TRUE(RunUntil([] { return MarkedObject() && MarkedObject()->name == keys::kTravelButton; }, 5));
  // The travel button takes the screen's main button, and nothing else.
  PressGamepad(*GamepadButtonOf(InputActionId::Cancel));
  EXPECT_TRUE(MarkedObject());
  PressGamepad(*GamepadButtonOf(InputActionId::Confirm));
  RunFrames(2);
  EXPECT_FALSE(FindObjectOfType<WorldMarker>());
  EXPECT_TRUE(RunUntil([] { return RunManager::Instance()->level > 0; }, 10)) << "The run travels to the planet";
}

TEST_F(SceneTutorialScene, ItsRunIsNotKeptToBeContinuedWithoutItsTutorial) {
  PassTheMapStep();
  ASSERT_TRUE(RunUntil([] { return RunManager::Instance()->level > 0; }, 10));
  // Two more seconds after the arrival give a save that is made there time to show up.
  RunSeconds(2);
  EXPECT_FALSE(GameManager::Instance()->currentSave->savedRun);
  EXPECT_FALSE(SaveManager::GetSavedRun());
}

/// Leaves the run in the middle of a step: through the run manager, or as a player does, by the pause menu.
class SceneTutorialLeft : public SceneTutorialScene, public testing::WithParamInterface<bool> {};

TEST_P(SceneTutorialLeft, InTheMiddleOfAStepLeavesNoMarkerPanelOrRestriction) {
  ASSERT_TRUE(RunUntil([this] { return tutorial->overlay->Panel(3)->IsListening(); }, 10));
  Click(tutorial->overlay->Panel(3));
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindObjectOfType<WorldMarker>()); }, 5))
      << "It points at a planet";
  // The shop's command comes while the map's step still has its marker out. The run is thus left
  // with a marker, a panel and the restriction to clear away, and not just one of them.
  Execute(keys::kCommandShop);
  ASSERT_TRUE(RunUntil([this] { return tutorial->overlay->Panel(4)->IsListening(); }, 10));
  EXPECT_TRUE(GameManager::Instance()->tutorialRestricted);

  bool lost = false;
  // The event's first value says whether the run was won, so the flag stays false both while the
  // run goes on and if it ends in a win.
  RunManager::Instance()->runEnded.Add(Unowned([&lost](bool won, bool) { lost = !won; }));
  // True leaves by the pause menu, false by the direct call.
  if (GetParam()) {
    PressKey(Key::Escape);
    RunSeconds(0.5f);
    const auto abandon = FindObjectOfType<PauseMainPage>()->abandonRunButton;
    ASSERT_TRUE(abandon->GetGameObject()->ActiveInHierarchy()) << "The pause menu offers to abandon the run";
    // A click alone, which may have been meant for another button, ends nothing: the run is given up by a hold.
    Click(abandon);
    RunFrames(2);
    EXPECT_FALSE(lost) << "one click gave the run up";
    Hover(abandon);
    HoldMouse();
    // The pointer is already on the button when the mouse goes down, and 2.5 seconds are enough to
    // complete the hold.
    RunSeconds(2.5f);
    ReleaseMouse();
  } else {
    RunManager::Instance()->EndSceneTutorialRun();
  }
  RunFrames(2);
  EXPECT_TRUE(lost) << "The run ends lost";
  EXPECT_FALSE(FindObjectOfType<WorldMarker>());
  EXPECT_FALSE(AnyPanelOut());
  EXPECT_FALSE(GameManager::Instance()->tutorialRestricted);
  // A step that had survived would need some time to put up its next marker, so the check is made
  // again a second later.
  RunSeconds(1);
  EXPECT_FALSE(FindObjectOfType<WorldMarker>()) << "No step goes on after the abort";
}

// Bool gives false and then true, so the test ending in /0 is the direct call and the one ending
// in /1 the pause menu.
INSTANTIATE_TEST_SUITE_P(ByCallAndByPauseMenu, SceneTutorialLeft, testing::Bool());

TEST_F(SceneTutorialScene, LeavingTheSceneInTheMiddleOfAStepEndsTheStepQuietly) {
  ASSERT_TRUE(RunUntil([this] { return tutorial->overlay->Panel(3)->IsListening(); }, 10));
  // The scene changes with no abort and no end of the run before it, so the step has to end
  // because its scene goes away.
  SceneTransition::Go({.sceneName = std::string(scene_names::kRunSetup)});
  ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == scene_names::kRunSetup; }, 20));
  // Time for a step that still ran to touch what went with the old scene, or to set the
  // restriction again.
  RunSeconds(1);
  EXPECT_FALSE(GameManager::Instance()->tutorialRestricted);
}

TEST_F(SceneTutorialScene, TheEndOfItsScriptCompletesTheTutorialAndWinsTheRun) {
  ASSERT_TRUE(RunUntil([this] { return tutorial->overlay->Panel(3)->IsListening(); }, 10));
  const Ref<RunManager> run = RunManager::Instance();
  bool won = false;
  run->runWon.Add(Unowned([&won] { won = true; }));
  // The map's step is still out when the script runs out.
  run->scriptIndex = run->script.Count();
  // The index now equals the number of commands, one past the last, so Advance finds nothing left
  // to execute and the run ends as won.
  run->Advance();
  RunFrames(2);
  EXPECT_TRUE(won);
  EXPECT_FALSE(FindObjectOfType<WorldMarker>());
  EXPECT_FALSE(AnyPanelOut());
  // The tutorial's end is recorded in two places, in the save and in the options that lie outside
  // it.
  EXPECT_TRUE(GameManager::Instance()->currentSave->tutorial->completed);
  EXPECT_TRUE(GameManager::Instance()->options->tutorialDone);
}

TEST_F(SceneTutorialScene, TheNewDieIsShownOnTheHomeScreenAndTheHintLeadsBackToTheHub) {
  ASSERT_TRUE(RunUntil([this] { return tutorial->overlay->Panel(3)->IsListening(); }, 10));
  // Ends the map's step, so that the sequences below are played with no other step's marker or
  // panel in the way.
  tutorial->Abort();
  // Empty until the callback comes, which tells a sequence that is still running from one that
  // ended with false. The wait below accepts either end.
  std::optional<bool> home;
  tutorial->PlaySequence(std::string(keys::kHomeSequence), Unowned([&home](bool done) { home = done; }));
  RunFrames(2);
  PressKey(Key::LeftArrow);
  ASSERT_TRUE(RunUntil([&] { return home.has_value(); }, 5)) << "The hint left leads home";

  std::optional<bool> back;
  tutorial->PlaySequence(std::string(keys::kHubSequence), Unowned([&back](bool done) { back = done; }));
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(MarkedObject()); }, 5));
  const auto card = MarkedObject()->GetComponent<DieSummaryCard>();
  ASSERT_TRUE(card);
  EXPECT_EQ(card->die->definition->name, keys::kHubDie);
  RunSeconds(kLook);
  Click(card);
  const auto message = tutorial->overlay->Panel(2);
  ASSERT_TRUE(RunUntil([&] { return message->IsListening(); }, 5));
  Click(message);
  ASSERT_TRUE(RunUntil([this] { return tutorial->awaitHubScreen; }, 5));
  // Checks that the optional is still empty, meaning that the callback has not come; a stored
  // false would fail here.
  EXPECT_FALSE(back) << "It waits for the hub";
  // The hint names the arrow at the right edge, where the sheet that the click on the card opened stood.
  const Ref<UiButton> right = FindObjectOfType<HudNavigator>()->navArrows->arrows.At(NavDirection::Right);
  EXPECT_TRUE(RunUntil([&] { return IsReachable(right); }, 2)) << "The arrow that the hint names can be clicked";
  // Raised by hand in place of a click on the arrow, so the sequence is tested without the hub
  // being opened.
  RunManager::Instance()->screenChanged.Raise(HudScreenId::Hub);
  RunFrames(2);
  EXPECT_EQ(back, true);
  EXPECT_FALSE(tutorial->hint->root->ActiveInHierarchy());
}

// After the draft the guide shows the party's lineup alone, and its hints then lead home and on to the hub: by the
// arrows at the screen's edges, as a newcomer with a mouse follows them.
TEST_F(SceneTutorialStart, TheEmptyDieChoiceAfterTheDraftLeadsHomeAndOnToTheHubByTheArrowsTheHintsName) {
  const Ref<HudNavigator> hud = FindObjectOfType<HudNavigator>();
  const auto arrow = [&hud](NavDirection direction) { return hud->navArrows->arrows.At(direction); };
  // Makes a condition for RunUntil out of a screen. It keeps the screen by value but refers to the
  // local navigator, so it must not outlive this test.
  const auto isCurrent = [&hud](auto screen) {
    return [&hud, screen] { return hud->CurrentScreen() == Ref<UiScreen>(screen); };
  };
  ScriptedPlayer player({}, 1);
  // The scripted player carries the tutorial through the draft and stops where the tutorial starts
  // to wait for the home screen. From there the arrows are clicked by the test.
  ASSERT_TRUE(player.PlayOn([this] { return tutorial->awaitHomeScreen; }));
  ASSERT_TRUE(hud->CurrentScreen() == hud->dieChoiceScreen) << "The guide shows the die choice it set up afresh";
  EXPECT_FALSE(FindObjectOfType<DieDraftPanel>()) << "with nothing left to choose";

  // The arrow is clicked once it can be reached, as it may still be covered or hidden when the
  // tutorial begins to wait.
  ASSERT_TRUE(RunUntil([&] { return IsReachable(arrow(NavDirection::Left)); }, 2));
  Click(arrow(NavDirection::Left));
  ASSERT_TRUE(RunUntil(isCurrent(hud->homeScreen), 2));
  ASSERT_TRUE(player.PlayOn([this] { return tutorial->awaitHubScreen; })) << "The home screen's lesson";

  // Home goes back to the screen it came from, and the empty choice on to the one it was shown over.
  ASSERT_TRUE(RunUntil([&] { return IsReachable(arrow(NavDirection::Right)); }, 2));
  Click(arrow(NavDirection::Right));
  ASSERT_TRUE(RunUntil(isCurrent(hud->dieChoiceScreen), 2));
  ASSERT_TRUE(RunUntil([&] { return IsReachable(arrow(NavDirection::Right)); }, 2)) << "The hint's arrow is there";
  bool hub = false;
  RunManager::Instance()->screenChanged.Add(Unowned([&hub](HudScreenId id) { hub = hub || id == HudScreenId::Hub; }));
  // The listener was added just before this click, so an earlier visit to the hub could not have
  // set the flag, and a later change of screen cannot clear it.
  Click(arrow(NavDirection::Right));
  EXPECT_TRUE(hub);
  EXPECT_FALSE(tutorial->awaitHubScreen);
  EXPECT_TRUE(player.PlayOn([] { return RunManager::Instance()->level > 1; })) << "The run goes on to the next stop";
}

TEST_F(SceneTutorialScene, TheDieChoiceStepOnlyPointsAtTheTakeButtonOnceADieIsPicked) {
  ASSERT_TRUE(RunUntil([this] { return tutorial->overlay->Panel(3)->IsListening(); }, 10));
  tutorial->Abort();
  // As the script's stop does: the two dice offered, then its command.
  RunManager::Instance()->dieOfferRequested.Raise(
      {DieCatalogue::GetByName(keys::kFirstDraftDie), DieCatalogue::GetByName(keys::kSecondDraftDie)}, true);
  Execute(keys::kCommandDraft);
  // Makes a condition that holds while the marker is on the card of the named die. It is false
  // with no marker or with one on something else.
  const auto marksCardOf = [](std::string_view name) {
    return [name] {
      const auto card = MarkedObject() ? MarkedObject()->GetComponent<DieCard>() : nullptr;
      return card && card->die->definition->name == name;
    };
  };
  // Returns false when the panel does not listen in time, since ASSERT macros cannot be used in a
  // function that returns a value; the caller asserts on the result.
  const auto read = [this](int number) {
    const auto message = tutorial->overlay->Panel(number);
    if (!RunUntil([&] { return message->IsListening(); }, 5)) return false;
    Click(message);
    return true;
  };
  ASSERT_TRUE(RunUntil(marksCardOf(keys::kFirstDraftDie), 10));
  RunSeconds(kLook);
  // A card may hold no die, so that is checked before its name is read. The object is looked up
  // now, because the marker will not be on it when it is clicked.
  const Ref<GameObject> second =
      FindObjectOfType<DieDraftPanel>()
          ->cards
          .Find([](Ref<DieCard> card) { return card->die && card->die->definition->name == keys::kSecondDraftDie; })
          ->GetGameObject();
  // Picks the first die. The click on the second then makes two picks, and the click on the
  // second's marker takes one back, so the step has to find its way to a valid choice before it
  // may mark the button.
  Click(MarkedObject());
  // The second die is taken while the word on the first is still out, so the click that its marker then asks for
  // puts it back.
  ASSERT_TRUE(RunUntil([this] { return tutorial->overlay->Panel(5)->IsListening(); }, 5));
  Click(second);
  ASSERT_TRUE(read(5));
  ASSERT_TRUE(RunUntil(marksCardOf(keys::kSecondDraftDie), 5));
  RunSeconds(kLook);
  Click(MarkedObject());
  ASSERT_TRUE(read(6));

  // How many cards get marked on the way is left open: whatever is marked is clicked until the
  // marker reaches the take button, ten times at most.
  for (int press = 0; press < kMostPresses && !MarksButton(keys::kDraftButton); ++press) {
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(MarkedObject()); }, 5));
    // The marker can reach the button during the wait above. Without this check the loop would
    // click it and take the die before the assertions below could look at it.
    if (MarksButton(keys::kDraftButton)) break;
    RunSeconds(kLook);
    Click(MarkedObject());
  }
  ASSERT_TRUE(MarksButton(keys::kDraftButton));
  // Checked before the click: a marker on a button that cannot be clicked would leave the player
  // stuck.
  ASSERT_TRUE(FindObjectOfType<DieDraftPanel>()->confirmButton->CanClick()) << "The marked button takes a die";
  Click(MarkedObject());
  EXPECT_TRUE(RunUntil([] { return !MarkedObject(); }, 5));
}

TEST_F(SceneTutorialStart, TheCompanionsMessageLeavesHowToGoOnToItsButton) {
  ASSERT_TRUE(RunUntil(MarksTheCompanion, 5));
  RunSeconds(kLook);
  Click(MarkedObject());
  const auto message = tutorial->overlay->Panel(1);
  ASSERT_TRUE(RunUntil([&] { return message->IsListening(); }, 5));
  // The line that tells the player to hold, as the text table has it, is compared with whole
  // labels, so a message that held it among other words would not be counted.
  const std::string& hold = UiTextTable::Get("TutorialHoldToGoOn")->text;
  List<std::string> words;
  // Labels with no text are left out, or they would count towards the three expected below.
  for (const Ref<TextLabel>& label : message->GetComponentsInChildren<TextLabel>()) {
    if (!label->GetText().empty()) words.Add(label->GetText());
  }
  EXPECT_EQ(words.CountIf([&hold](const std::string& each) { return each == hold; }), 1) << Join(words, " / ");
  EXPECT_GE(words.Count(), 3) << "both lines of the message and its button";
}

TEST_F(SceneTutorialScene, EncounterStepsComeOncePerSceneAndTheItemStepOnlyInItsFight) {
  ASSERT_TRUE(RunUntil([this] { return tutorial->overlay->Panel(3)->IsListening(); }, 10));
  tutorial->Abort();
  // Announces a fight by its record alone, with just the definition filled in. No fight is set up,
  // so steps that follow this event can be called up in any order.
  const auto enter = [](std::string_view id) {
    const auto record = New<EncounterRecord>();
    record->definition = EncounterTable::definitions.At(id);
    EncounterController::Instance()->encounterRecordSet.Raise(record);
  };
  // Two frames pass after the click, so that a check for panels still out does not see the one
  // just put away.
  const auto read = [this](int number) {
    const auto message = tutorial->overlay->Panel(number);
    if (!RunUntil([&] { return message->IsListening(); }, 5)) return false;
    Click(message);
    RunFrames(2);
    return true;
  };
  enter(keys::kSecondEncounter);
  ASSERT_TRUE(read(8));
  // The same fight is entered a second time, and half a second passes for a message that should
  // not come.
  enter(keys::kSecondEncounter);
  RunSeconds(kLook);
  EXPECT_FALSE(AnyPanelOut()) << "The second fight's word comes once";

  // A consumable found outside the item fight waits for the next fight's start.
  ASSERT_TRUE(ConsumableInventory::Instance()->AddRandom());
  RunSeconds(kLook);
  EXPECT_FALSE(AnyPanelOut());
  enter(keys::kItemEncounter);
  // Follows the item fight's record with no frame between them, so that fight is already over when
  // the steps get to run: panel 11 comes, and a consumable found afterwards brings nothing.
  enter(keys::kLastEncounter);
  ASSERT_TRUE(read(11));
  ASSERT_TRUE(ConsumableInventory::Instance()->AddRandom());
  RunSeconds(kLook);
  EXPECT_FALSE(AnyPanelOut()) << "The last fight's record ended the item fight";
  enter(keys::kItemEncounter);
  const auto items = ConsumableInventory::Instance();
  // One is taken out before the next is added, so the inventory holds no more than it did a moment
  // ago and the new find has room.
  items->Remove(items->held.First());
  ASSERT_TRUE(items->AddRandom());
  EXPECT_TRUE(read(10));
}

TEST_F(SceneTutorialScene, AFightThatChangesTheRulesWithAConsumableInHandSaysSoOneMessageAtATime) {
  ASSERT_TRUE(RunUntil([this] { return tutorial->overlay->Panel(3)->IsListening(); }, 10));
  tutorial->Abort();
  ASSERT_TRUE(ConsumableInventory::Instance()->AddRandom());
  EncounterController::Instance()->definitionEffectsApplied.Raise();
  // Lists each panel that is listening, not just the first, so that two messages out together show
  // up as a count of 2.
  const auto listening = [this] {
    List<int> numbers;
    for (int number = 1; number <= SceneTutorialOverlay::kPanelCount; ++number) {
      if (tutorial->overlay->Panel(number)->IsListening()) numbers.Add(number);
    }
    return numbers;
  };
  // The rules first, then the consumable: each put away by a click on it, the only one on show.
  List<int> read;
  for (int message = 0; message < 2; ++message) {
    ASSERT_TRUE(RunUntil([&] { return !listening().IsEmpty(); }, 5)) << "after " << read.Count();
    // The wait comes before the list is read again: a second message that appears shortly after
    // the first is then caught by the count below.
    RunSeconds(kLook);
    const List<int> shown = listening();
    ASSERT_EQ(shown.Count(), 1) << "messages at once";
    read.Add(shown.First());
    Click(tutorial->overlay->Panel(shown.First()));
    RunFrames(2);
  }
  // Panel 12 is the word on the rules and panel 10 the one on the consumable; the comparison fails
  // on the wrong order as well as on a wrong panel.
  EXPECT_EQ(read, (List<int>{12, 10}));
}

TEST_F(SceneTutorialScene, TheConsumablesMessagePutsTheDieInHandDownSoThatItsSheetLeavesThemInSight) {
  ASSERT_TRUE(RunUntil([this] { return tutorial->overlay->Panel(3)->IsListening(); }, 10));
  tutorial->Abort();
  // As a click on a die of the lineup leaves the board: the die in hand and its sheet over the consumables' stand.
  const auto board = FindObjectOfType<HudNavigator>()->boardScreen;
  const auto die = DiceInventory::Instance()->party.First();
  // The die needs its actor on the board, since it is the actor that is held below.
  ASSERT_TRUE(die && die->actor);
  board->Hold(die->actor);
  Sheet()->ShowDie(die);
  Sheet()->Open(true);
  ASSERT_TRUE(RunUntil([] { return Sheet()->IsOpen(); }, 2));
  ASSERT_TRUE(ConsumableInventory::Instance()->AddRandom());
  EncounterController::Instance()->definitionEffectsApplied.Raise();
  // The word on the fight's rules comes first.
  ASSERT_TRUE(RunUntil([this] { return tutorial->overlay->Panel(12)->IsListening(); }, 5));
  Click(tutorial->overlay->Panel(12));
  ASSERT_TRUE(RunUntil([this] { return tutorial->overlay->Panel(10)->IsListening(); }, 5));
  // Looked at with no further wait, so the die must be down by the time the message listens. The
  // sheet gets up to a second to close.
  EXPECT_FALSE(board->heldDie);
  EXPECT_TRUE(RunUntil([] { return !Sheet()->IsOpen(); }, 1)) << "The sheet goes as the die is put down";
}

TEST_F(SceneTutorialScene, TheHubsHintPointsAtTheBadgedDieOfTheRunsResultOncePerSave) {
  ASSERT_TRUE(RunUntil([this] { return tutorial->overlay->Panel(3)->IsListening(); }, 10));
  tutorial->Abort();
  // Reads the flag from the save on each call, so it can be asked before and after the scene is
  // loaded again.
  const auto hubHintShown = [] { return GameManager::Instance()->currentSave->hints->hint3; };
  const auto result = New<HubRequest>(true);
  RunManager::Instance()->RaiseHudRequestShown(result);
  RunSeconds(kLook);
  EXPECT_FALSE(MarkedObject());
  EXPECT_FALSE(hubHintShown()) << "Without a badge the hint waits for a later visit";

  // The next visit of the scene finds a die of the result with its badge out.
  LoadFirstScene(scene_names::kSceneTutorial);
  ASSERT_TRUE(RunUntil([this] { return (tutorial = FindObjectOfType<SceneTutorial>()) && tutorial->overlay; }));
  // The new scene starts with the companion's step again, so that step is waited for and then
  // aborted before the result is shown.
  ASSERT_TRUE(RunUntil(MarksTheCompanion, 5));
  tutorial->Abort();
  const Ref<RunResultDieRow> row = FindObjectsOfType<RunResultDieRow>(true).First();
  // An object counts as active in the hierarchy only if its parents are active too, so the row and
  // each parent up to the root are switched on. Otherwise the row could be neither marked nor
  // clicked.
  for (Ref<Transform> place = row->GetTransform(); place; place = place->Parent())
    place->GetGameObject()->SetActive(true);
  // Gives the row a die with its badge out, which the first visit lacked.
  row->Set(DieCatalogue::GetByName(keys::kHubDie), true);
  // A lost run's result teaches nothing; the won run's, as the navigator opens it, does.
  RunManager::Instance()->RaiseHudRequestShown(New<HubRequest>(false));
  RunSeconds(kLook);
  EXPECT_FALSE(DialogueManager::Instance()->IsBusy()) << "A lost run's result starts no hint";
  EXPECT_FALSE(hubHintShown());
  RunManager::Instance()->RaiseHudRequestShown(result);
  // The guide says its line first, which a press reads on.
  ASSERT_TRUE(RunUntil([] { return DialogueManager::Instance()->IsBusy(); }, 5));
  // The number of presses that the dialogue takes is left open. If ten do not end it, the wait for
  // the marker below fails.
  for (int press = 0; press < kMostPresses && DialogueManager::Instance()->IsBusy(); ++press) {
    PressGamepad(*GamepadButtonOf(InputActionId::Submit));
    RunSeconds(kLook);
  }
  ASSERT_TRUE(RunUntil([&] { return MarkedObject() == row->GetGameObject(); }, 5));
  // The flag is set once the marker is on the row, before the player has clicked it.
  EXPECT_TRUE(hubHintShown());
  Click(row);
  const auto message = tutorial->overlay->Panel(17);
  EXPECT_TRUE(RunUntil([&] { return message->IsListening(); }, 5));
}

TEST_F(SceneTutorialScene, AnUnknownSequenceCompletesAtOnceAndAHeldRestrictionWaitsForTheScript) {
  PassTheMapStep();
  std::optional<bool> result;
  tutorial->PlaySequence("NoSuchSequence", Unowned([&result](bool done) { result = done; }));
  RunFrames(2);
  // A name that no sequence has still calls back, and with true, so whoever plays it is not left
  // waiting.
  EXPECT_EQ(result, true);
  // The restriction has to be off here, or the check after the command could not show that the
  // command set it.
  ASSERT_FALSE(GameManager::Instance()->tutorialRestricted);
  Execute(keys::kCommandHold);
  EXPECT_TRUE(GameManager::Instance()->tutorialRestricted);
  EXPECT_FALSE(AnyPanelOut());
}

}  // namespace
}  // namespace pebblor
