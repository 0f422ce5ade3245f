/*
 * Plays whole runs with a random player, one for each destination, and checks at the win which
 * scenes, maps and nodes the run went through. Each turn of the test's loop calls Play, which
 * answers a dialogue, makes one move in a fight or fumbles at another screen, and then lets game
 * time pass. The fumbling draws on one seeded generator, and two counters carry over from call to
 * call to get the player out of waits and endless turns. The loop ends when the run's win event
 * sets a flag, or fails when one level takes too many moves.
 */
#include "engine/core/coroutine.h"
#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/run/command_template_table.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/framework/scene_change/scene_transition.h"
#include "runlogic/framework/ui_screen.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/map/challenges/entry_view_list.h"
#include "runlogic/map/model/run_map.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/map/view/run_map_view.h"
#include "runlogic/presentation/challenges/entry_event_view.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/presentation/props/counter_prop.h"
#include "runlogic/run/run_keys.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/screens/map/run_map_screen.h"
#include "support/engine_test.h"
#include "support/run_fixture.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

/// A player with deep pockets and no plan: it throws every die, claims what it can, and takes what it is offered.
class WholeRun : public RunScene {
 protected:
  // Presses and releases one action. Range leaves out its upper bound, as its use for an index in
  // Fumble requires, so the draw is 0, 1 or 2 and about one press in three becomes a hold of 1.6
  // seconds.
  void Send(InputActionId id) {
    constexpr float kLongHold = 1.6f;
    InputManager::Instance()->Dispatch(id, {0, 0}, true, 0);
    if (hands.Range(0, 3) == 0) RunSeconds(kLongHold);
    InputManager::Instance()->Dispatch(id, {0, 0}, false, 0);
    RunFrames(3);
  }

  void PlayFight() {
    // Counts calls in a row that find the game busy. Play lets 0.3 seconds pass per call, so after
    // 30 calls, about 9 seconds, the 31st and those after it fumble until a call finds the game
    // free and resets the count.
    if (ActionQueue::Instance()->IsBusy() || !GameManager::Instance()->CanInteract()) {
      // A die may be waiting for its face to be picked.
      if (++waits > kMostWaits) Fumble();
      return;
    }
    waits = 0;
    screen->ShowBoardView();
    // A challenge that can be claimed goes before any die, and one is claimed per call.
    const auto slot = screen->entryList->views.Find([](Ref<EntryEventView> view) {
      return view->active && view->goalMet && !view->Current()->altLayout && !view->Current()->completesTogether;
    });
    const auto die =
        screen->lineup->selectableDice.Find([](Ref<DieActor> actor) { return actor->stateFlags.IsInteractive(); });
    // With no empty cell or no die left to throw, the branch below falls through to ending the
    // turn.
    const Ref<Cell> cell = screen->board->GetRandomEmptyCell();
    // Counts free calls since the turn last ended. From the 31st on, claims and throws are
    // skipped, and since the count is reset just where Press succeeds, a refused press is tried
    // again on the next call.
    const bool dithers = ++movesInTurn > kMostMovesInTurn;
    if (slot && !dithers) {
      slot->TrySubmit();
    } else if (die && cell && !dithers) {
      if (screen->heldDie != die) die->Submit(true);
      cell->Submit(true);
    } else if (screen->endTurnProp->Press()) {
      movesInTurn = 0;
    }
  }

  /// Moves the focus somewhere, and presses a button that may take, decline or go on.
  void Fumble() {
    using enum InputActionId;
    // Draws one entry from each list, a direction and then a button. Repeated entries weigh the
    // draw: Right comes up 2 times in 5, Confirm 3 in 7, Submit 2 in 7.
    for (const auto& choices : {List<InputActionId>{Left, Right, Right, Up, Down},
                                {Submit, Confirm, Confirm, Alternate, Submit, Confirm, Cancel}}) {
      Send(choices[hands.Range(0, choices.Count())]);
    }
  }

  // Dialogue is asked about first, because it can be out while the fight's screen is the current
  // one.
  void Play() {
    if (DialogueManager::Instance()->IsBusy()) {
      Send(InputActionId::Submit);
    } else if (hud->CurrentScreen() == Ref<UiScreen>(screen)) {
      PlayFight();
    } else {
      Fumble();
    }
    // A move in a fight passes no time by itself, so this wait is what lets its effects play out.
    RunSeconds(0.3f);
  }

  static constexpr int kMostMovesInTurn = 30;
  static constexpr int kMostWaits = 30;
  int waits = 0;
  int movesInTurn = 0;
  // The fixed seed gives each destination's test the same row of draws.
  RandomGenerator hands{1};
};

/// Each destination's finale is played through to the win.
class WholeRunTo : public WholeRun, public testing::WithParamInterface<AssetKind> {};

TEST_P(WholeRunTo, GoesFromTheFirstMapToAWin) {
  constexpr int kMostMovesAtNode = 3000;
  Start(RunMode::AtPlace);
  const Ref<RunManager> run = RunManager::Instance();
  // The place is looked up by the enum value's name, so a new destination needs an entry of that
  // name in the table.
  run->destination = PlaceTable::Get(EnumName(GetParam()));
  run->AddCoins(100000);
  bool won = false;
  // The run forgets its variables as it ends.
  bool sceneWon = false;
  run->runWon.Add({run, [&won, &sceneWon, run] {
                     won = true;
                     sceneWon = run->IsVariableTrue(run_variables::kSceneWon);
                   }});
  List<AssetKind> scenes;
  run->sceneSetupStarting.Add(Unowned([&scenes](AssetKind kind, bool) { scenes.Add(kind); }));
  int maps = 0;
  run->mapChanged.Add(Unowned([&maps](Ref<RunMap>) { ++maps; }));
  List<CommandType> nodes;
  run->nodeEntered.Add(Unowned([&nodes](auto, auto, Ref<CommandTemplate> content, auto) {
    if (content) nodes.Add(content->type);
  }));

  for (int moves = 0, level = 0; !won; ++moves) {
    // exchange stores the new level and returns the old one: going from 4 to 5 compares 4 with 5
    // and restarts the count, so the limit of 3000 holds for each level and not for the whole run.
    if (std::exchange(level, run->level) != run->level) moves = 0;
    ASSERT_LT(moves, kMostMovesAtNode) << "Stuck at node " << level << " on "
                                       << hud->CurrentScreen()->GetGameObject()->name;
    Play();
  }
  EXPECT_EQ(run->level, 20);
  EXPECT_THAT(scenes, testing::ElementsAre(GetParam()));
  EXPECT_EQ(maps, 1) << "one switch from the first map to the second";
  EXPECT_EQ(nodes.CountIf([](CommandType type) { return type == CommandType::PlaceEncounterNode; }), 1)
      << "the place's chain is played once";
  EXPECT_TRUE(sceneWon) << "the finale's last challenge wins the run";
}

// The enum's name ends each test's name, which lets one destination be run alone.
INSTANTIATE_TEST_SUITE_P(Destinations, WholeRunTo,
                         testing::Values(AssetKind::Battle, AssetKind::SceneA, AssetKind::SceneB),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace

}  // namespace pebblor
