/*
 * Plays runs from a staged script or a map node through to what the save keeps of them. The
 * helpers build a goal, a card and a fight and enter the goal and the fight in shared tables,
 * where they are found by id, so they must be there before the run asks for them. MoveOn then
 * takes the run one step further at a time, and each test repeats it until its own condition
 * holds. The first test wins a run without a map; the second claims a card in a fight node,
 * returns to the map and reads the node back from a saved record.
 */
#include "runlogic/actions/action_queue.h"
#include "runlogic/actions/commands/command_kinds.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/actions/effect_code.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/encounters/effect_entry_table.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/encounters/goal_table.h"
#include "runlogic/data/run/command_template_table.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/data/run/run_script_table.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/framework/ui_screen.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/map/challenges/entry_view_list.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/map/view/run_map_view.h"
#include "runlogic/presentation/challenges/entry_event_view.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/presentation/props/counter_prop.h"
#include "runlogic/rules/rule_utils.h"
#include "runlogic/rules/status_kind.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/archive.h"
#include "runlogic/save/run_record.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/screens/deals/deal_panel.h"
#include "runlogic/ui/screens/map/run_map_screen.h"
#include "support/engine_test.h"
#include "support/run_fixture.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

using ScriptedRun = RunScene;

// The target is the id the command works on, such as a die kind for AddDie or an encounter's id
// for StartEncounter.
Ref<ScriptCommand> Step(CommandType type, std::string target = {}) {
  const auto command = New<ScriptCommand>();
  command->type = type;
  command->target = std::move(target);
  return command;
}

/// A card that is met once an Ember lies on the board, and wins the fight when it is claimed.
Ref<ChallengeDefinition> OneEmberCard() {
  const auto goal = New<GoalDefinition>();
  goal->id = "one-ember";
  goal->kind = GoalKind::Pattern;
  goal->patternText = std::string(GoalTable::kEmberName);
  // The card carries only the goal's id, so the goal has to be in the table for the card to find
  // it.
  GoalTable::goals.Add(goal->id, goal);
  const auto card = New<ChallengeDefinition>();
  card->id = "claim";
  card->goalId = goal->id;
  card->givesUpgradePoint = true;
  return card;
}

void AddFightWithOneCard() {
  const auto fight = New<EncounterDefinition>();
  fight->id = fight->title = "one-card";
  fight->kind = EncounterKind::Fight;
  // Only the first of the three slots is filled, so the card is the first view in the entry list.
  fight->challengeSlots = {{OneEmberCard()}, {}, {}};
  EncounterTable::definitions.Add(fight->id, fight);
}

// Press and release lie two frames apart, so the game runs with the key down before it comes up.
// The pause afterwards lets the screen react before the next press.
void Press(InputActionId id) {
  InputManager::Instance()->Dispatch(id, {0, 0}, true, 0);
  RunFrames(2);
  InputManager::Instance()->Dispatch(id, {0, 0}, false, 0);
  RunSeconds(0.3f);
}

/// Moves the run on: words are read by submit, a visitor's first deal that the run can take is taken by a click, and a
/// screen is left by its main button. A greyed deal refuses the click, and the visitor would wait for ever.
void MoveOn() {
  const auto deals = FindObjectOfType<DealPanel>();
  // Speech goes before deals: while anyone talks the row stays null and the press below is a
  // submit. It is also null when the panel is missing or hidden, or when no visible row is
  // enabled, and then Confirm leaves the screen.
  const auto row =
      deals && deals->GetGameObject()->ActiveInHierarchy() && !DialogueManager::Instance()->IsBusy()
          ? deals->rows.Find([](Ref<DealEntryRow> each) {
              return each->GetGameObject()->ActiveInHierarchy() && each->kindBadge->availability->IsEnabled();
            })
          : nullptr;
  if (row) {
    Click(row);
    RunSeconds(0.3f);
    return;
  }
  Press(DialogueManager::Instance()->IsBusy() ? InputActionId::Submit : InputActionId::Confirm);
}

TEST_F(ScriptedRun, ADieAndAFightAreWonOnceTheCardIsClaimedAndTheHubIsLeft) {
  Start(RunMode::None);
  const auto run = RunManager::Instance();
  const auto save = GameManager::Instance()->currentSave;
  // The save may already hold wins and past runs, so both counts are taken first and compared as
  // differences.
  const int wins = save->wins;
  const int history = save->runHistory.Count();
  run->PrepareMaplessRun(7);
  AddFightWithOneCard();
  // The die comes before the fight, so the party has one member when the encounter starts.
  run->script = {Step(CommandType::AddDie, "DieKind005"), Step(CommandType::StartEncounter, "one-card")};
  run->Advance();
  Settle();
  ASSERT_EQ(EncounterController::Instance()->currentDefinition->id, "one-card");
  EXPECT_EQ(DiceInventory::Instance()->party.Count(), 1);

  const Ref<EntryEventView> card = screen->entryList->views[0];
  EXPECT_FALSE(card->goalMet);
  // The Ember is laid by a queued effect, not by playing a die, and takes hold once the queue
  // runs. The goal was unmet just before, so this is what meets it.
  screen->board->QueueEffects(screen->board->cells[0], StatusKind::Ember, 1, nullptr);
  RunQueue();
  Settle();
  ASSERT_TRUE(card->goalMet);
  bool ended = false;
  // The handler is added before the claim, so the end of the run can't slip by unnoticed.
  run->runEnded.Add(Unowned([&ended](bool, bool) { ended = true; }));
  Click(card);

  for (int presses = 0; !ended; ++presses) {
    // Sixty steps are the limit, which turns a screen that never gives way into a failure with a
    // message.
    ASSERT_LT(presses, 60) << "the hub was never left";
    MoveOn();
  }
  EXPECT_EQ(save->wins, wins + 1);
  ASSERT_EQ(save->runHistory.Count(), history + 1);
  EXPECT_TRUE(save->runHistory.Last()->won);
}

TEST_F(ScriptedRun, AFightNodeWithoutPerksPaysSixteenCoinsAndAPointForItsCardLeadsBackToTheMapAndIsFiledForTheSave) {
  Start(RunMode::AtPlace);
  const auto run = RunManager::Instance();
  const auto atMap = [this, run] {
    return hud->CurrentScreen() == Ref<UiScreen>(hud->runMapScreen) && run->mapView->interactionEnabled;
  };
  for (int presses = 0; !atMap(); ++presses) {
    ASSERT_LT(presses, 60) << "the map never offered a choice";
    Press(InputActionId::Submit);
  }
  // The blank template is given nothing but its type, so the fight pays the plain sixteen coins
  // checked below.
  const auto fight = CommandTemplate::CreateBlank();
  fight->type = CommandType::FightNode;
  const Ref<RunMapNode> next = run->currentNode->outgoing.First();
  run->mapView->TravelTo(next, false);
  // The fight is handed in along with the node, so the test doesn't hang on what the map put
  // there.
  run->EnterNode(next, fight);
  for (int presses = 0; hud->CurrentScreen() != Ref<UiScreen>(screen); ++presses) {
    ASSERT_LT(presses, 60) << "the fight never came, at " << hud->CurrentScreen()->GetGameObject()->name;
    MoveOn();
  }
  Settle();
  // The fight's own entries give way to the one known card, and its view is fetched only after
  // this.
  screen->entryList->ShowEntries({{OneEmberCard()}, {}, {}});
  screen->EnterChallengeSelect();
  Settle();

  const Ref<EntryEventView> card = screen->entryList->views[0];
  // Whether an Ember comes up is left to play, so each turn puts the usable dice on random empty
  // cells, for at most twenty turns.
  for (int turn = 0; !card->goalMet; ++turn) {
    ASSERT_LT(turn, 20) << "no Ember came up";
    for (const Ref<DieActor> die : screen->lineup->selectableDice) {
      const Ref<Cell> cell = screen->board->GetRandomEmptyCell();
      // The cell is drawn anew for each die because the one before may have filled its cell. A
      // full board gives null, and the die is passed over.
      if (!die->stateFlags.IsInteractive() || !cell) continue;
      Click(die);
      Click(cell);
      Settle();
    }
    // The turn ends only while the goal is unmet, so the card is claimed in the very turn that met
    // it.
    if (!card->goalMet) screen->endTurnProp->Press();
    Settle();
  }
  // Both sums are read right before the claim, so nothing earned earlier in the fight counts
  // towards the pay.
  const int coins = run->coins;
  const int points = run->upgradePoints;
  Click(card);
  Settle();
  EXPECT_EQ(run->upgradePoints, points + 1);
  EXPECT_EQ(run->coins, coins + 16);

  // The turn is noted before the fight is left, to be compared with the one in the restored log.
  const int claimedTurn = EncounterController::Instance()->turn;
  for (int presses = 0; !atMap(); ++presses) {
    ASSERT_LT(presses, 60) << "the hub never led back to the map";
    MoveOn();
  }

  // The node is filed with its claim and its pay, and comes back so from the saved run.
  const auto filed = [](const List<Ref<Command>>& history) {
    const auto found = history.Where([](Ref<Command> each) { return each->type == CommandType::FightNode; });
    // The last match is the newest fight node; without one the result is null, which the assertion
    // below catches before anything is read from it.
    return found.IsEmpty() ? nullptr : found.Last().As<EncounterCommand>();
  };
  const auto saved = SaveManager::BuildRunRecord();
  saved->PrepareForSave();
  Ref<RunRecord> loaded;
  // The record goes through JSON text and back, so what is checked later is what the written form
  // holds.
  Archive::FromJson(Json::Parse(Archive::ToJson(saved).Dump()), loaded);
  // The live history is cleared first, so the command found next comes from the loaded record and
  // not from the fight just played.
  CommandQueue::Reset();
  CommandQueue::RestoreHistory(loaded->commands);
  const auto command = filed(CommandQueue::history);
  ASSERT_TRUE(command && command->log);
  EXPECT_TRUE(command->Succeeded());
  ASSERT_EQ(command->log->entries.Count(), 1);
  EXPECT_EQ(command->log->entries[0].turn, claimedTurn);
  EXPECT_THAT(command->log->entries[0].challengeIds, testing::ElementsAre("claim"));
  // Sixteen coins and one upgrade point are added into a single total of 17.
  EXPECT_EQ(command->outcome->gainTotal, 16 + 1) << "the coins and the point";
}

}  // namespace
}  // namespace pebblor
