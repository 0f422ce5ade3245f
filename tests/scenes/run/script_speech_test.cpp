/*
 * Plays two-voiced speech in a live run and checks what it holds back and what it lets through.
 * The fixture starts a run and waits for a map that takes input. From there one test replaces the
 * run's script and drives it with Advance, while handlers count typed characters and executed
 * commands. The other queues speech directly, abandons the run from the pause menu and tries a key
 * on the result. Game time passes between an input and its checks.
 */
#include "engine/ui/typewriter.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/data/run/run_script_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/framework/ui_screen.h"
#include "runlogic/map/view/run_map_view.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/presentation/dialogue/speech_request.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/hub/hub_screen.h"
#include "runlogic/ui/screens/map/run_map_screen.h"
#include "runlogic/ui/screens/pause/option_rows.h"
#include "runlogic/ui/screens/pause/pause_menu.h"
#include "runlogic/ui/screens/relics/relic_bar_panel.h"
#include "runlogic/ui/screens/results/run_result_panel.h"
#include "support/engine_test.h"
#include "support/run_fixture.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

/// Speech in an ordinary run, once its first map waits for a choice. The party's first die and a character talk.
class RunSpeech : public RunScene {
 protected:
  // The part before the first bar ties the letters A and B to speakers, and each later part is a
  // line led by its speaker's letter. With one line apiece, both typewriters have something to
  // show.
  static constexpr std::string_view kTwoSpeakers = "A(DieKind005),B(Pedlar)|A: Are we nearly there?|B: Nearly.";

  void SetUp() override {
    Start(RunMode::AtPlace);
    ASSERT_TRUE(RunUntil([&] { return MapIsOpen(); }));
    Settle();
  }

  bool MapIsOpen() const {
    // CanInteract is false during speech, so waiting for this also waits until the talk is over.
    return hud->CurrentScreen() == Ref<UiScreen>(hud->runMapScreen) && hud->runMapScreen->mapView->interactionEnabled &&
           GameManager::Instance()->CanInteract();
  }

  static Ref<ScriptCommand> Command(CommandType type, int value = 0) {
    const auto command = New<ScriptCommand>();
    command->type = type;
    command->value = value;
    return command;
  }

  static bool IsOn(Ref<Component> component) { return component->GetGameObject()->ActiveInHierarchy(); }
};

TEST_F(RunSpeech, ACommandsClosingWordsTypeOnBothSidesHoldPlayAndMoveTheScriptOnOnce) {
  const Ref<RunManager> run = RunManager::Instance();
  const Ref<DialogueManager> dialogue = DialogueManager::Instance();
  const Ref<ScriptCommand> spoken = Command(CommandType::GiveCoins, 5);
  spoken->postDialogue = kTwoSpeakers;
  const Ref<ScriptCommand> next = Command(CommandType::GiveCoins, 7);
  int nextRuns = 0;
  // Both coin commands share a type, so the count goes by the command itself.
  run->commandExecuted.Add(Unowned([&](Ref<ScriptCommand> command) { nextRuns += command == next; }));
  int typedLeft = 0;
  int typedRight = 0;
  dialogue->left.typewriter->onCharacterShown.Add(Unowned([&typedLeft](char32_t) { ++typedLeft; }));
  dialogue->right.typewriter->onCharacterShown.Add(Unowned([&typedRight](char32_t) { ++typedRight; }));
  // The closing MapStep brings the map back, which the wait further down relies on.
  run->script = {spoken, next, Command(CommandType::MapStep)};
  run->scriptIndex = 0;
  const int coins = run->coins;

  run->Advance();
  RunSeconds(1);
  EXPECT_TRUE(dialogue->IsBusy());
  EXPECT_FALSE(GameManager::Instance()->CanInteract());
  // The coins come before the words are read: plus 5 and not yet plus 12, as the second command is
  // still held.
  EXPECT_EQ(run->coins, coins + 5);
  EXPECT_EQ(nextRuns, 0);

  // Ten presses are the limit, so speech that never ends fails the next check instead of hanging
  // the test.
  for (int press = 0; press < 10 && dialogue->IsBusy(); ++press) {
    PressKey(Key::Enter);
    RunSeconds(1);
  }
  EXPECT_FALSE(dialogue->IsBusy());
  EXPECT_GT(typedLeft, 0);
  EXPECT_GT(typedRight, 0);
  ASSERT_TRUE(RunUntil([&] { return MapIsOpen(); }));
  EXPECT_EQ(nextRuns, 1);
  EXPECT_EQ(run->coins, coins + 12);
  // The three commands sit at 0 to 2, so index 3 means the MapStep was used up as well.
  EXPECT_EQ(run->scriptIndex, 3);
}

TEST_F(RunSpeech, AbandoningTheRunWhileSomeoneSpeaksLeavesTheResultToTheKeyboard) {
  const Ref<DialogueManager> dialogue = DialogueManager::Instance();
  dialogue->Enqueue(New<SpeechRequest>(std::string(kTwoSpeakers)));
  RunSeconds(1);
  ASSERT_TRUE(dialogue->IsBusy());

  PressKey(Key::Escape);
  RunSeconds(0.5f);
  const Ref<PauseMainPage> pause = FindObjectOfType<PauseMenu>()->mainPage;
  ASSERT_TRUE(IsOn(pause->abandonRunButton));
  // Abandoning takes a long press: the pointer rests on the button and the mouse stays down for
  // 2.5 seconds.
  Hover(pause->abandonRunButton);
  HoldMouse();
  RunSeconds(2.5f);
  ReleaseMouse();
  const Ref<RunResultAdapter> result = hud->hubScreen.As<HubScreen>()->rewardPanel;
  ASSERT_TRUE(RunUntil([&] { return IsOn(result->continueButton); }, 30));
  RunSeconds(1);
  // No key was pressed to read the lines, so it was leaving the run that ended the speech.
  EXPECT_FALSE(dialogue->IsBusy());

  // The key for the relic bar reaches the screen's navigator, which ignores keys while anyone speaks.
  ASSERT_FALSE(hud->listPanel->IsOpen());
  PressKey(Key::R);
  RunSeconds(0.5f);
  EXPECT_TRUE(hud->listPanel->IsOpen());
}

}  // namespace
}  // namespace pebblor
