#include <set>

#include "engine/animation/animator.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text_label.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board_variant.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/scene_change/scene_names.h"
#include "runlogic/framework/scene_change/scene_transition.h"
#include "runlogic/input/arc_preview.h"
#include "runlogic/map/challenges/entry_view_list.h"
#include "runlogic/presentation/challenges/entry_event_view.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/presentation/props/counter_prop.h"
#include "runlogic/rules/tutorial/tinted_die_actor.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/tutorial/encounter_tutorial.h"
#include "runlogic/tutorial/guided_step.h"
#include "runlogic/tutorial/placement_navigator.h"
#include "runlogic/tutorial/tutorial_keys.h"
#include "runlogic/ui/framework/message_placement.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/tutorial_overlays.h"
#include "runlogic/ui/framework/tutorial_panels.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/framework/world_marker.h"
#include "runlogic/ui/screens/board/die_placement_screen.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/goals/challenge_card.h"
#include "runlogic/ui/screens/goals/goal_condition_section.h"
#include "runlogic/ui/screens/goals/goal_sections.h"
#include "runlogic/ui/screens/scene_adapters/counter_fade_adapter.h"
#include "runlogic/ui/screens/scene_adapters/counter_panels.h"
#include "scenes/input_bindings.h"
#include "scenes/scenes.h"
#include "support/engine_test.h"
#include "support/lesson_layout.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

/// Notes, frame by frame, the first time each step of the fight's staging shows on screen, in the order they come.
class StagingWatch final : public Component {
 public:
  void Update() override {
    const List<Ref<Die>>& party = DiceInventory::Instance()->party;
    const Ref<DieActor> first = party.IsEmpty() ? nullptr : party[0]->actor;
    const auto second = party.Count() < 2 ? nullptr : party[1]->actor.As<TintedDieActor>();
    const bool onStand = first && first->GetTransform()->Parent() == tutorial->dieAnchor;
    See("welcome lights", tutorial->introObjectA->ActiveSelf());
    See("second board", tutorial->currentBoard == tutorial->secondBoard);
    See("first die on its stand", onStand);
    See("second die armed", second && second->hintObject->ActiveSelf());
    const Ref<WorldMarker> marker = GameManager::Instance()->tutorialTarget;
    const bool firstMarked = onStand && marker && marker->Marks(first->GetGameObject());
    See("first die marked on its stand", firstMarked);
    // A fault, never to be seen: the second die's own arrow beside a lesson's arrow that asks for something else,
    // on any board.
    const bool elsewhere =
        marker && marker->GetGameObject()->ActiveInHierarchy() && second && !marker->Marks(second->GetGameObject());
    See("two arrows at once", elsewhere && second->hintObject->ActiveInHierarchy());
    See("first die in the lineup", Saw("first die on its stand") && first && !onStand);
    See("last phase", tutorial->phase == 7);
    See("third board", tutorial->currentBoard == tutorial->thirdBoard);
    See("party cleared", hadParty && party.IsEmpty());
    See("board removed", hadBoard && !tutorial->currentBoard);
    See("cheer", tutorial->sceneAnimator->IsInState("Cheer"));
    See("closing", !tutorial->outroObject->ActiveSelf());
    hadParty = !party.IsEmpty();
    hadBoard = static_cast<bool>(tutorial->currentBoard);
  }

  Ref<EncounterTutorial> tutorial;
  /// Outlives the scene.
  List<std::string>* seen = nullptr;

 private:
  bool Saw(const std::string& step) const { return seen->Contains(step); }
  void See(const std::string& step, bool shows) {
    if (shows && !Saw(step)) seen->Add(step);
  }

  bool hadParty = false;
  bool hadBoard = false;
};

/// The tutorial fight as the run set-up enters it, with mode 0, played by a player who reads every message, follows
/// every marker and otherwise throws dice, claims met goals and ends turns.
class TutorialFightScene : public testing::Test {
 protected:
  void SetUp() override {
    RegisterScenes();
    LoadFirstScene(scene_names::kTutorialFight);
    ASSERT_TRUE(RunUntil([this] { return (tutorial = FindObjectOfType<EncounterTutorial>()) && tutorial->overlay; }));
    screen = tutorial->placementScreen;
    const auto watch = tutorial->GetGameObject()->AddComponent<StagingWatch>();
    watch->tutorial = tutorial;
    watch->seen = &staging;
  }

  bool InTheFight() const { return Scenes::ActiveName() == scene_names::kTutorialFight; }

  Ref<TutorialMessagePanel> ListeningMessage() const {
    for (int number = 1; number <= EncounterTutorialOverlay::kPanelCount; ++number) {
      if (const auto panel = tutorial->overlay->Panel(number); panel->IsListening()) return panel;
    }
    return nullptr;
  }

  static Ref<Transform> MarkedTarget() {
    const Ref<WorldMarker> marker = GameManager::Instance()->tutorialTarget;
    if (!marker) return nullptr;
    const Ref<Object> expected = marker->expectedElement ? marker->expectedElement : marker->expectedObject;
    if (const auto object = expected.As<GameObject>()) return object->GetTransform();
    if (const auto component = expected.As<Component>()) return component->GetTransform();
    return nullptr;
  }

  /// One thing that the player does, then a short look at the screen.
  void Act(bool gamepad) {
    RunSeconds(kLook);
    if (!InTheFight()) return;
    const auto game = GameManager::Instance();
    if (DialogueManager::Instance()->IsBusy()) return gamepad ? Press(InputActionId::Submit) : PressKey(Key::Space);
    if (const auto message = ListeningMessage()) return gamepad ? HoldSubmit() : Click(message);
    if (const auto target = MarkedTarget()) return Use(target, gamepad);
    if (ActionQueue::Instance()->IsBusy()) return;
    const List<Ref<Die>>& party = DiceInventory::Instance()->party;
    if (!game->CanInteract()) {
      // The first die waits on its stand to be picked up.
      const Ref<DieActor> first = party.IsEmpty() ? nullptr : party[0]->actor;
      if (first && first->GetTransform()->Parent() == tutorial->dieAnchor) Use(first->GetTransform(), gamepad);
      return;
    }
    const Ref<EntryEventView> met = screen->challenges->views.Find(
        [](Ref<EntryEventView> view) { return view->active && view->goalMet && view->Current(); });
    if (met) return Use(met->GetTransform(), gamepad);
    const List<Ref<DieActor>> dice =
        screen->lineup->selectableDice.Where([](Ref<DieActor> actor) { return actor->stateFlags.IsInteractive(); });
    // A cell with no die beside it comes first.
    const auto alone = [](Ref<Cell> cell) {
      return cell->IsEmpty() && (!cell->leftCell || cell->leftCell->IsEmpty()) &&
             (!cell->rightCell || cell->rightCell->IsEmpty());
    };
    Ref<Cell> free = screen->board->cells.Find(alone);
    if (!free) free = screen->board->cells.Find([](Ref<Cell> cell) { return cell->IsEmpty(); });
    // The player takes each die of the lineup in turn and puts it where it has no neighbour, if it can; but it
    // throws the die that wants to go last first while the lessons are about it, and so the one that wants company.
    if (!dice.IsEmpty() && free) {
      const auto named = [&](std::string_view name) {
        return dice.Find([&](Ref<DieActor> actor) { return actor->die->definition->name == name; });
      };
      Ref<DieActor> die = tutorial->phase == 4 ? named("DieKind163") : named("DieKind164");
      if (!die) die = dice[freeThrows % dice.Count()];
      if (screen->heldActor != die) Use(die->GetTransform(), gamepad);
      ++freeThrows;
      return Use(free->GetTransform(), gamepad);
    }
    if (gamepad) return Press(InputActionId::Confirm);
    Click(screen->turnCounter);
  }

  /// Clicks the target, or steers the gamepad's focus onto it and submits.
  void Use(Ref<Transform> target, bool gamepad) {
    if (!gamepad) return Click(target);
    const auto item = [&]() -> Ref<ISelectableItem> {
      if (const auto actor = target->GetComponent<DieActor>()) return actor;
      if (const auto cell = target->GetComponent<Cell>()) return cell;
      return target->GetComponent<EntryEventView>();
    }();
    // The turn ends by the screen's main button.
    if (target == screen->turnCounter->GetTransform()) return Press(InputActionId::Confirm);
    // Everything else that a lesson marks can be reached by the gamepad's focus: a die that stands on the board by
    // its cell, which the focus reaches by going up from the lineup.
    const auto standing = item.As<DieActor>();
    if (standing && standing->cell) {
      Press(InputActionId::FocusLineup);
      Press(InputActionId::Up);
      return Use(standing->cell->GetTransform(), gamepad);
    }
    if (!item) {
      ADD_FAILURE() << "The gamepad cannot reach " << target->GetGameObject()->name;
      return Click(target);
    }
    if (target->GetComponent<DieActor>()) Press(InputActionId::FocusLineup);
    if (target->GetComponent<EntryEventView>()) Press(InputActionId::FocusSection);
    const Ref<SelectionGroup> group = screen->focusGroup;
    if (!group) return;
    const int columns = group == screen->board->cellSelection ? screen->board->width : group->Count();
    for (int presses = 0; presses < kMostPresses && group->GetCurrent() != item; ++presses) {
      const int at = group->GetCurrentIndex();
      const int to = group->GetItems().IndexOf(item);
      if (to < 0) return;
      if (to / columns != at / columns) {
        Press(to / columns > at / columns ? InputActionId::Down : InputActionId::Up);
      } else {
        Press(to > at ? InputActionId::Right : InputActionId::Left);
      }
    }
    Press(InputActionId::Submit);
  }

  static void Press(InputActionId id) {
    if (const auto button = GamepadButtonOf(id)) PressGamepad(*button);
  }

  static void HoldSubmit() {
    const auto button = GamepadButtonOf(InputActionId::Submit);
    if (Input::GamepadCount() == 0) Input::FeedGamepadConnected(true);
    Input::FeedGamepadButton(*button, true);
    RunSeconds(TutorialMessagePanel::kConfirmHoldSeconds + kLook);
    Input::FeedGamepadButton(*button, false);
    RunFrames(1);
  }

  /// Plays until the fight leads on, and tells what it saw on the way.
  void PlayThrough(bool gamepad, bool lingers = false) {
    const List<Ref<BoardVariant>> stages{tutorial->firstBoard, tutorial->secondBoard, tutorial->thirdBoard};
    for (int action = 0; action < kMostActions && InTheFight(); ++action) {
      EXPECT_GE(tutorial->phase, phases.empty() ? 0 : *phases.rbegin()) << "The phase only grows";
      phases.insert(tutorial->phase);
      const int board = stages.IndexOf(tutorial->currentBoard);
      if (tutorial->currentBoard && !boards.Contains(board)) boards.Add(board);
      const List<Ref<Die>>& party = DiceInventory::Instance()->party;
      if (!party.IsEmpty() && party[0]->actor->GetTransform()->Parent() == tutorial->dieAnchor) firstDieStood = true;
      for (const Ref<Die>& die : party) joined.insert(die->definition->name);
      for (int number = 1; number <= EncounterTutorialOverlay::kPanelCount; ++number) {
        if (tutorial->overlay->Panel(number)->IsListening()) panels.insert(number);
      }
      // Each arrow, once it has settled: nothing lies over what it asks for.
      if (const Ref<WorldMarker> marker = GameManager::Instance()->tutorialTarget; marker != lastMarker) {
        lastMarker = marker;
        RunSeconds(kLook);
        for (const std::string& fault : LessonLayoutFaults()) layoutFaults.Add(fault);
      }
      // The coins that the claimed cards pay show in the corner by the end-turn button.
      const int coins = RunManager::Instance()->coins;
      if (coins != coinsSeen) {
        coinsSeen = coins;
        EXPECT_EQ(screen->turnCounter->counter->numberLabel->label->GetText(), std::to_string(coins));
      }
      // A player who looks round the new board before following the armed die's own arrow.
      if (lingers && !lingered && staging.Contains("second die armed")) {
        lingered = true;
        RunSeconds(kLinger);
      }
      Act(gamepad);
    }
  }

  void ExpectTheWholeWalk() const {
    EXPECT_EQ(phases, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(layoutFaults, List<std::string>{});
    EXPECT_TRUE(firstDieStood) << "The first die waits beside the board for its showcase";
    EXPECT_EQ(boards, (List<int>{0, 1, 2})) << "Both board switches";
    // Each sequence shows in its turn: the opening, the switch to the second board, the first die set on its stand,
    // an arrow at the first, the second armed once the first is picked, the showcase that brings the first back, the
    // switch to the third board, the party cleared, then with the board, the cheer and the closing.
    EXPECT_EQ(staging,
              (List<std::string>{"welcome lights", "second board", "first die on its stand",
                                 "first die marked on its stand", "second die armed", "first die in the lineup",
                                 "last phase", "third board", "party cleared", "board removed", "cheer", "closing"}));
    // The third die, thrown before the others of its round, and the fourth, thrown where it has no neighbour, are
    // pointed out again.
    EXPECT_TRUE(panels.contains(11)) << "The third die was thrown too soon";
    EXPECT_TRUE(panels.contains(12)) << "The fourth die pushed nobody";
    // The dice of the lessons join in turn: the first two, then those that react to the lessons' steps, to where
    // the others stand, and to the fight's first throws.
    EXPECT_EQ(joined,
              (std::set<std::string>{"DieKind161", "DieKind162", "DieKind163", "DieKind143", "DieKind144", "DieKind153",
                                     "DieKind164", "DieKind152", "DieKind154", "DieKind147", "DieKind149"}));
    EXPECT_FALSE(InTheFight()) << "The closing leads on";
    EXPECT_EQ(SceneTransition::Pending().sceneName, fight_tutorial_keys::kLeaveTarget);
    EXPECT_EQ(SceneTransition::Pending().runMode, RunMode::Tutorial);
  }

  static constexpr int kMostActions = 800;
  static constexpr int kMostPresses = 16;
  std::set<int> phases;
  /// The messages that came up, and the dice that joined.
  std::set<int> panels;
  std::set<std::string> joined;
  int freeThrows = 0;
  List<int> boards;
  List<std::string> staging;
  int coinsSeen = 0;
  Ref<WorldMarker> lastMarker;
  bool lingered = false;
  static constexpr float kLinger = 6;
  List<std::string> layoutFaults;
  bool firstDieStood = false;
  static constexpr float kLook = 0.3f;

  Ref<EncounterTutorial> tutorial;
  Ref<DiePlacementScreen> screen;
};

TEST_F(TutorialFightScene, ItsMessagesLieOverTheWelcomeLights) {
  // What is drawn later lies on top; a message may stand where the lights are.
  const Ref<Transform> messages = tutorial->overlay->GetTransform();
  const Ref<Transform> lights = tutorial->introObjectA->GetTransform()->Parent();
  ASSERT_EQ(messages->Parent(), lights->Parent());
  EXPECT_GT(messages->SiblingIndex(), lights->SiblingIndex());
}

TEST_F(TutorialFightScene, StartsItsOwnScriptAndTeachesTheFirstDieOnTheFirstBoard) {
  const auto encounter = EncounterController::Instance();
  ASSERT_TRUE(RunUntil([&] { return encounter->currentDefinition; }, 10)) << "Mode 0 leaves the script to the scene";
  EXPECT_EQ(encounter->currentDefinition->id, fight_tutorial_keys::kFirstEncounter);
  EXPECT_EQ(encounter->board, tutorial->firstBoard);
  const auto& party = DiceInventory::Instance()->party;
  ASSERT_EQ(party.Count(), 2);
  for (const Ref<Die>& die : party) {
    EXPECT_TRUE(die->actor.As<TintedDieActor>()) << die->definition->name;
    EXPECT_TRUE(die->trait) << die->definition->name << " has a trait to type";
  }

  ASSERT_TRUE(RunUntil([this] { return tutorial->overlay->Panel(21)->IsListening(); }, 10));
  EXPECT_FALSE(tutorial->introObjectA->ActiveSelf() || tutorial->introObjectB->ActiveSelf()) << "Lit after hello";
  Click(tutorial->overlay->Panel(21));
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(GameManager::Instance()->tutorialTarget); }, 10));
  EXPECT_EQ(MarkedTarget(), party[0]->actor->GetTransform());
  EXPECT_TRUE(tutorial->introObjectA->ActiveSelf() && tutorial->introObjectB->ActiveSelf());
  EXPECT_FALSE(GameManager::Instance()->interactionEnabled);

  // A click on it picks it up and uses the marker; its trait is typed out, and then the party wakes.
  Click(party[0]->actor);
  EXPECT_EQ(screen->heldActor, party[0]->actor);
  EXPECT_NE(MarkedTarget(), party[0]->actor->GetTransform());
  EXPECT_TRUE(RunUntil([] { return GameManager::Instance()->interactionEnabled; }, 10));
}

TEST_F(TutorialFightScene, TheSlotsThatItsFirstCardLeavesEmptyShowNoGoal) {
  // An empty slot's card waits above the screen; a goal's cells shown there would hang down into sight.
  const auto list = FindObjectOfType<EntryViewList>();
  ASSERT_TRUE(RunUntil([&] { return list->views.Any([](Ref<EntryEventView> slot) { return slot->Current(); }); }, 10));
  int empty = 0;
  for (const Ref<EntryEventView>& slot : list->views) {
    if (slot->Current()) continue;
    ++empty;
    const Ref<ChallengeCard> card = slot->card;
    for (const Ref<GameObject>& section :
         {card->patternSection->GetGameObject(), card->counterSection->GetGameObject(),
          card->progressSection->GetGameObject(), card->conditionSection->GetGameObject()}) {
      EXPECT_FALSE(section->ActiveInHierarchy()) << "slot " << slot->index << ": " << section->name;
    }
  }
  EXPECT_EQ(empty, 2) << "The first fight deals one card of three";
}

TEST_F(TutorialFightScene, AMessageThatClosesWhileAMarkerIsOutLeavesTheMarkerUsable) {
  ASSERT_TRUE(RunUntil([this] { return tutorial->overlay->Panel(21)->IsListening(); }, 10));
  Click(tutorial->overlay->Panel(21));
  const Ref<DieActor> first = DiceInventory::Instance()->party[0]->actor;
  ASSERT_TRUE(RunUntil([&] { return MarkedTarget() == first->GetTransform(); }, 10));

  // The welcome of a later fight, come early: its message opens over the marker and closes before the die is used.
  const auto record = New<EncounterRecord>();
  record->definition = EncounterTable::definitions.At(std::string(fight_tutorial_keys::kWelcomeEncounter));
  EncounterController::Instance()->encounterStarted.Raise(record);
  const auto welcome = tutorial->overlay->Panel(17);
  ASSERT_TRUE(RunUntil([&] { return welcome->IsListening(); }, 5));
  Click(welcome);
  RunFrames(2);
  EXPECT_TRUE(GameManager::Instance()->tutorialRestricted);

  Click(first);
  EXPECT_EQ(screen->heldActor, first);
  EXPECT_TRUE(RunUntil([this] { return tutorial->overlay->Panel(18)->IsListening(); }, 10)) << "The intro goes on";
}

TEST_F(TutorialFightScene, AThrowAtAnotherCellThanTheMarkedOneKeepsTheDieInHandAndTheArrowSaysWhereItGoes) {
  const auto markedCell = []() -> Ref<Cell> {
    const Ref<Transform> target = MarkedTarget();
    return target ? target->GetComponent<Cell>() : nullptr;
  };
  const auto aiming = [&] { return markedCell() && screen->heldActor && GameManager::Instance()->CanInteract(); };
  for (int action = 0; action < kMostActions && InTheFight() && !aiming(); ++action) {
    Act(/*gamepad=*/false);
    if (markedCell() && screen->heldActor)
      EXPECT_TRUE(RunUntil([] { return GameManager::Instance()->CanInteract(); }, 10));
  }
  const Ref<Cell> cell = markedCell();
  ASSERT_TRUE(cell && screen->heldActor);
  const Ref<WorldMarker> marker = GameManager::Instance()->tutorialTarget;
  const Ref<DieActor> die = screen->heldActor;
  const Ref<Cell> other = screen->board->cells.Find([cell](Ref<Cell> each) { return each != cell && each->IsEmpty(); });
  ASSERT_TRUE(other);
  Click(other);
  RunSeconds(0.5f);
  EXPECT_EQ(screen->heldActor, die) << "the die stays in hand";
  EXPECT_TRUE(other->IsEmpty());
  ASSERT_EQ(GameManager::Instance()->tutorialTarget, marker) << "the same lesson goes on";
  ASSERT_TRUE(marker->caption && marker->captionFrame->GetGameObject()->ActiveInHierarchy())
      << "the arrow says nothing";
  EXPECT_EQ(marker->caption->text->GetText(), UiTextTable::Get(guided_step::kThrowHereKey)->text);
  for (const std::string& fault : LessonLayoutFaults()) ADD_FAILURE() << fault;
  Click(cell);
  RunSeconds(0.5f);
  EXPECT_EQ(cell->occupant, die) << "the lesson's throw lands";
}

// The fight's own messages amid play, of a card that came up and of the first item on the board, held a die in hand
// there: the screen keeps the die while a lesson holds the player, and every click on a cell was turned away.
TEST_F(TutorialFightScene, ADieInHandAsAMessageComesUpAmidPlayIsThrownUnderIt) {
  const auto game = GameManager::Instance();
  const auto interactive = [](Ref<DieActor> actor) { return actor->stateFlags.IsInteractive() && !actor->cell; };
  const auto free = [&] {
    return InTheFight() && !ListeningMessage() && !game->tutorialRestricted && game->CanInteract() &&
           !DialogueManager::Instance()->IsBusy() && !ActionQueue::Instance()->IsBusy() &&
           screen->lineup->selectableDice.Any(interactive) &&
           screen->board->cells.CountIf([](Ref<Cell> cell) { return cell->IsEmpty(); }) >= 2;
  };
  for (int action = 0; action < kMostActions && InTheFight() && !free(); ++action) Act(/*gamepad=*/false);
  ASSERT_TRUE(free());
  const Ref<DieActor> die = screen->lineup->selectableDice.Find(interactive);
  Click(die);
  RunSeconds(0.2f);
  ASSERT_EQ(screen->heldActor, die);
  // The fight sets out the card of which the message speaks.
  const auto card = New<ChallengeDefinition>();
  card->id = fight_tutorial_keys::kChallengeV3;
  EncounterController::Instance()->selectionMade.Raise(card);
  const auto message = tutorial->overlay->Panel(20);
  ASSERT_TRUE(RunUntil([&] { return message->IsListening(); }, 5));
  RunSeconds(TutorialMessagePanel::kComingUpSeconds + 0.2f);
  ASSERT_EQ(screen->heldActor, die);
  const Ref<Cell> cell = screen->board->cells.Find([](Ref<Cell> each) { return each->IsEmpty(); });
  Click(cell);
  RunSeconds(0.5f);
  EXPECT_EQ(cell->occupant, die) << "the throw under the message went unheard";
  EXPECT_TRUE(message->IsListening()) << "the throw put the message away unread";
}

// The aim was drawn red over any free cell while an arrow marked another, though a click there is turned away and the
// side text says that a red aim throws the die there.
TEST_F(TutorialFightScene, WhileAnArrowMarksACellOnlyThatCellIsAimedAtInRed) {
  const auto markedCell = []() -> Ref<Cell> {
    const Ref<Transform> target = MarkedTarget();
    return target ? target->GetComponent<Cell>() : nullptr;
  };
  const auto aiming = [&] { return markedCell() && screen->heldActor && GameManager::Instance()->CanInteract(); };
  for (int action = 0; action < kMostActions && InTheFight() && !aiming(); ++action) {
    Act(/*gamepad=*/false);
    if (markedCell() && screen->heldActor)
      static_cast<void>(RunUntil([] { return GameManager::Instance()->CanInteract(); }, 10));
  }
  const Ref<Cell> cell = markedCell();
  ASSERT_TRUE(cell && screen->heldActor);
  const Ref<Cell> other = screen->board->cells.Find([cell](Ref<Cell> each) { return each != cell && each->IsEmpty(); });
  ASSERT_TRUE(other);
  Hover(other);
  RunFrames(2);
  EXPECT_FALSE(screen->arc->valid) << "the aim is red where the arrow turns the throw away";
  Hover(cell);
  RunFrames(2);
  EXPECT_TRUE(screen->arc->valid) << "the aim is grey at the cell that the arrow asks for";
}

TEST_F(TutorialFightScene, PlayedByMouseItWalksEveryLessonAndBoardToTheLastPhaseAndLeavesForTheTutorialRun) {
  PlayThrough(/*gamepad=*/false);
  ExpectTheWholeWalk();
}

TEST_F(TutorialFightScene, APlayerWhoLingersBeforePickingTheArmedDieSeesOneArrowAtATime) {
  PlayThrough(/*gamepad=*/false, /*lingers=*/true);
  ExpectTheWholeWalk();
}

TEST_F(TutorialFightScene, OnTheSmallestScreenItsArrowsAndWhatTheyAskForStayInSight) {
  const Vec2 usual = Screen::Size();
  Screen::ReportSize(1280, 720);
  PlayThrough(/*gamepad=*/false);
  Screen::ReportSize(static_cast<int>(usual.x), static_cast<int>(usual.y));
  ExpectTheWholeWalk();
}

TEST_F(TutorialFightScene, PlayedByGamepadItWalksEveryLessonAndBoardToTheLastPhaseAndLeavesForTheTutorialRun) {
  PlayThrough(/*gamepad=*/true);
  ExpectTheWholeWalk();
}

TEST_F(TutorialFightScene, AMessageMovesOffADieSheetThatOpensUnderItAndStaysPutAsTheSheetCloses) {
  ASSERT_TRUE(RunUntil([this] { return tutorial->overlay->Panel(21)->IsListening(); }, 10));
  const Ref<TutorialMessagePanel> message = tutorial->overlay->Panel(21);
  const auto frame = message->GetTransform().As<RectTransform>();
  const auto boxOf = [](Ref<RectTransform> element) {
    const Rect rect = element->GetRect();
    const Vec2 corner = element->LocalToScreen(rect.Min());
    const Vec2 opposite = element->LocalToScreen(rect.Max());
    return Rect::FromMinMax(glm::min(corner, opposite), glm::max(corner, opposite));
  };
  // The message stands at the right of the screen, where a picked die's sheet opens, with a place at the left to go
  // to; it has stood long enough to be read.
  using Place = MessagePlacement::Place;
  message->GetComponent<MessagePlacement>()->places = {Place{{1, 0.5f}, {24, 60}}, Place{{0, 0.5f}, {24, -40}}};
  RunSeconds(2);
  const Rect before = boxOf(frame);

  const Ref<DieInfoOverlay> sheet = screen->infoOverlay;
  sheet->Open(true);
  sheet->ShowDie(DiceInventory::Instance()->party[0]);
  sheet->PinKeywords();
  RunFrames(1);
  const auto sheetBox = boxOf(sheet->GetTransform().As<RectTransform>());
  ASSERT_TRUE(before.Overlaps(sheetBox)) << "The sheet opened clear of the message";
  // Within the frame, before the player reads on.
  EXPECT_EQ(LessonLayoutFaults(), List<std::string>{});
  EXPECT_FALSE(boxOf(frame).Overlaps(sheetBox));
  RunSeconds(1);
  const Rect moved = boxOf(frame);
  EXPECT_FALSE(moved.Overlaps(sheetBox)) << "It came back over the sheet";

  // Where it went it hides nothing that the player uses, and it stays there once the sheet is put away and when
  // the sheet comes up again, rather than hopping to and fro.
  for (const bool open : {false, true}) {
    if (open) {
      sheet->Open(true);
    } else {
      sheet->CloseNow();
    }
    RunSeconds(2);
    EXPECT_EQ(boxOf(frame).Min(), moved.Min()) << (open ? "opened again" : "closed");
  }
}

}  // namespace

TEST_F(TutorialFightScene, AFightThatGoesWhileACardIsChangingLeavesTheGamesInputOpen) {
  const auto list = FindObjectOfType<EntryViewList>();
  ASSERT_TRUE(RunUntil([&] { return list->views.Any([](Ref<EntryEventView> slot) { return slot->Current(); }); }, 10));
  const Ref<EntryEventView> slot = list->views.Find([](Ref<EntryEventView> each) { return each->Current(); });
  const auto game = GameManager::Instance();

  // A card that starts to change blocks the input until it has settled; the fight's scene goes before it does.
  slot->SetSelectable(false, false);
  ASSERT_TRUE(game->overlayBlocking);
  Destroy(list->GetGameObject());
  RunFrames(1);
  EXPECT_FALSE(game->overlayBlocking) << "the next scene's pad would be deaf";
}

}  // namespace pebblor
