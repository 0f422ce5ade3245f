/*
 * Plays the destinations of a run that has no map: first the track of stops, then the controllers
 * of the scenes reached there, and the panels and props beside the board. The base fixture builds
 * a track and notes its arrivals and openings in shared fields, which the tests read after clicks,
 * keys or pad presses. The scene tests mostly skip real play: they raise the controllers' events
 * or set run variables by hand, then read the controllers' fields and the panels' texts. A test
 * that brings its own track hands it to the controller before the scene is set up, and the
 * controllers are single instances, so a test that sets one up twice clears it in between.
 */
#include <algorithm>
#include <set>

#include "engine/animation/animator.h"
#include "engine/core/enum_names.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/actions/effect_code.h"
#include "runlogic/actions/effects/effect_engine.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/encounters/effect_entry_table.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/encounters/path_tables.h"
#include "runlogic/encounter/battle_scene_controller.h"
#include "runlogic/encounter/battle_scene_keys.h"
#include "runlogic/encounter/dealers/dealer_kinds.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/props/countdown_prop.h"
#include "runlogic/presentation/props/cycle_wheel_prop.h"
#include "runlogic/presentation/props/selectable_scene_props.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/type_cycle.h"
#include "runlogic/save/save_record.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/scenes/gauge_scene_controller.h"
#include "runlogic/ui/framework/scenes/quota_scene_controller.h"
#include "runlogic/ui/framework/scenes/scene_keys.h"
#include "runlogic/ui/framework/scenes/wheel_scene_controller.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/screens/codex/codex_launcher.h"
#include "runlogic/ui/screens/path_track/path_track.h"
#include "runlogic/ui/screens/relics/relic_bar_panel.h"
#include "runlogic/ui/screens/scene_adapters/scene_panel_adapters.h"
#include "runlogic/ui/screens/scene_adapters/step_checklist_adapter.h"
#include "runlogic/ui/screens/scene_panels/health_display.h"
#include "runlogic/ui/screens/scene_panels/keyed_list_panel.h"
#include "runlogic/ui/screens/scene_panels/meter_panel.h"
#include "runlogic/ui/screens/scene_panels/step_checklist_panel.h"
#include "support/engine_test.h"
#include "support/run_fixture.h"
#include "support/scripted_player.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// A run without a map, with a destination's track on the screen as the codex shows it.
class PlaceScene : public RunScene {
 protected:
  void SetUp() override {
    Start(RunMode::None);
    RunManager::Instance()->PrepareMaplessRun(7);
  }

  // Puts a new track under the HUD and makes it the fixture's `track`; an earlier one is not
  // removed. The callbacks hold a bare pointer to the fixture and add to the same `reached` and
  // `openings` whichever track calls them.
  Ref<PathTrack> BuildTrack(AssetKind kind) {
    const Ref<Transform> canvas = GameObject::Find("HUD")->GetTransform();
    track = Instantiate(AssetLibrary::Instance()->GetPrefabByKind(kind), canvas)->GetComponent<PathTrack>();
    track->Init();
    track->SetCallbacks(Unowned([this](Ref<PathStopButton> stop) { reached.Add(stop->step->order); }),
                        Unowned([this] { ++openings; }));
    RunFrames(2);
    return track;
  }

  // The orders come in the sequence of the track's own list of stops, which the checks with
  // `ElementsAre` rely on.
  List<int> Reachable() const {
    List<int> orders;
    for (const Ref<PathStopButton>& stop : track->stops) {
      if (stop->IsReachable()) orders.Add(stop->step->order);
    }
    return orders;
  }

  /// The stop of this order; unlike `FindStop`, the look leaves every stop as it is.
  Ref<PathStopButton> StopAt(int order) const {
    return track->stops.Find([order](const Ref<PathStopButton>& each) { return each->step->order == order; });
  }

  /// Whether the stop of this order shows the focus.
  bool Focused(int order) const {
    const Ref<PathStopButton> stop = StopAt(order);
    return stop && stop->highlight->ActiveSelf();
  }

  /// Clicks the stop and waits for the marker to get there.
  void Travel(int order) {
    // The wait runs 0.2 seconds past the travel time, so that the arrival has been reported before
    // the test looks at `reached`.
    Click(track->FindStop(order));
    RunSeconds(PathMarker::kTravelSeconds + 0.2f);
  }

  static List<std::string> ChainIds() {
    return EncounterController::Instance()->chain.Map([](const auto& encounter) { return encounter->id; });
  }

  // `reached` holds the orders of the stops in the sequence of the arrivals, repeats included;
  // `openings` counts the calls of the track's second callback.
  Ref<PathTrack> track;
  List<int> reached;
  int openings = 0;
};

// Its tests run once for each kind given to the instantiation below, so they may rely only on what
// those tracks have in common.
class EveryDestination : public PlaceScene, public testing::WithParamInterface<AssetKind> {};

TEST_P(EveryDestination, ItsTrackStartsAtItsFirstStopAndPlaysTheLevelThere) {
  BuildTrack(GetParam());
  track->Open();
  EXPECT_THAT(Reachable(), ElementsAre(1));
  EXPECT_EQ(openings, 1);

  Travel(1);
  EXPECT_EQ(track->CurrentStop()->step->order, 1);
  EXPECT_THAT(reached, ElementsAre(1));
  ASSERT_TRUE(track->CurrentLevel());
  const List<std::string> level =
      track->CurrentLevel()->encounters.Map([](const auto& encounter) { return encounter->id; });
  // The comparison is by sequence as well as by content: the chain has to play the level's
  // encounters in the level's own order.
  EXPECT_THAT(ChainIds(), ElementsAreArray(level));
  EXPECT_TRUE(GameManager::Instance()->interactionEnabled);
}

// A player at the keep saw the party at the start of the track and every stop pale, and took the run for locked: the
// one stop offered, the first, lay under the party's marker. A run saved before its first stop opens the same way.
TEST_P(EveryDestination, ItsFirstStopIsOfferedInPlainViewBesideTheParty) {
  BuildTrack(GetParam());
  track->MarkVisited({});
  track->Open();
  ASSERT_THAT(Reachable(), ElementsAre(1));
  // Stops, party and panel are all measured in the space of the marker's parent; rectangles taken
  // in different spaces could not be compared.
  const Ref<Transform> map = track->marker->GetTransform()->Parent();
  const Rect party = track->marker->GetRectTransform()->BoundsIn(map);
  for (const Ref<PathStopButton>& stop : track->stops) {
    // A hidden stop cannot be covered, so one that lies under the party is no failure.
    if (!stop->GetGameObject()->ActiveInHierarchy()) continue;
    EXPECT_FALSE(party.Overlaps(stop->GetRectTransform()->BoundsIn(map)))
        << "the party covers stop " << stop->step->order;
  }
  const Rect panel = track->root->GetTransform().As<RectTransform>()->BoundsIn(map);
  // The intersection equals the party's rectangle just when the whole of it lies on the panel. A
  // party from 90 to 110 on a panel that ends at 100 would leave 90 to 100, which differs.
  EXPECT_EQ(panel.Intersection(party), party) << "the party stands off the track's panel";
}

// At the keep the way from the first stop to the third stayed lit after the party had gone to the second, as if it
// were still offered.
TEST_P(EveryDestination, OnceAStopIsTakenTheOtherWaysOfferedBesideItAreNoLongerLit) {
  BuildTrack(GetParam());
  track->Open();
  Travel(1);
  track->Open();
  // Taken before the click, because the choice is gone once the party moves on, and the loop below
  // needs the ways that were not taken too.
  const List<int> offered = Reachable();
  ASSERT_GE(offered.Count(), 2) << "the first stop offers a choice";
  const Ref<PathStopButton> first = track->CurrentStop();
  Click(StopAt(offered.First()));
  RunSeconds(PathMarker::kTravelSeconds + 0.2f);
  // The loop expects the travelled colour on one way, so the party has to have arrived at the stop
  // it clicked.
  ASSERT_EQ(track->CurrentStop(), StopAt(offered.First()));

  const ColorPalette& palette = *GameUtils::GetColorPalette();
  for (const int order : offered) {
    const Ref<PathLinkLine> line = first->FindLineTo(StopAt(order));
    ASSERT_TRUE(line);
    const Color expected = order == offered.First() ? palette.pathLineTravelledColor : palette.pathLineIdleColor;
    EXPECT_EQ(line->activeGraphic->color.ToHtmlRgb(), expected.ToHtmlRgb()) << "the way to stop " << order;
  }
}

// The last argument names the cases by their kind; without it the test framework would number
// them.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryDestination,
                         testing::Values(AssetKind::Battle, AssetKind::SceneA, AssetKind::SceneB),
                         [](const auto& info) { return EnumName(info.param); });

TEST_F(PlaceScene, OnlyTheStopsThatTheOpenWaysReachCanBeChosenAndOnlyOnce) {
  BuildTrack(AssetKind::SceneA);
  track->Open();
  // The click is followed by a wait as long as a real journey. A check right after it would pass
  // even if the party had wrongly set out.
  Click(track->FindStop(4));
  RunSeconds(PathMarker::kTravelSeconds + 0.2f);
  EXPECT_TRUE(reached.IsEmpty()) << "stop 4 is not reachable from the start";

  Travel(1);
  track->Open();
  // The way to stop 6 opens only with a lamp.
  EXPECT_THAT(Reachable(), ElementsAre(2, 3));
  // Stop 3 is clicked while the party is on its way to stop 2. It was on offer a moment before,
  // but the first click has used up the choice, so no second arrival may follow.
  Click(track->FindStop(2));
  Click(track->FindStop(3));
  RunSeconds(PathMarker::kTravelSeconds + 0.2f);
  EXPECT_THAT(reached, ElementsAre(1, 2));
}

// A keyboard player stood at the keep with nothing to press: the track took only the pad's presses.
TEST_F(PlaceScene, TheKeyboardsArrowsAndEnterChooseTheStops) {
  BuildTrack(AssetKind::SceneA);
  track->Open();
  PressKey(Key::Enter);
  ASSERT_TRUE(Focused(1)) << "Enter first shows the stop it would choose";
  EXPECT_TRUE(reached.IsEmpty());
  // The second Enter chooses, now that the focus can be seen on stop 1.
  PressKey(Key::Enter);
  RunSeconds(PathMarker::kTravelSeconds + 0.2f);
  ASSERT_THAT(reached, ElementsAre(1));

  track->Open();
  ASSERT_THAT(Reachable(), ElementsAre(2, 3));
  // D has to act like the right arrow: Left puts the focus on stop 2, and D alone brings it back
  // to stop 3.
  for (const Key key : {Key::RightArrow, Key::RightArrow, Key::LeftArrow, Key::D}) PressKey(key);
  EXPECT_TRUE(Focused(3));
  EXPECT_FALSE(Focused(2));
  PressKey(Key::Enter);
  RunSeconds(PathMarker::kTravelSeconds + 0.2f);
  EXPECT_THAT(reached, ElementsAre(1, 3));
}

TEST_F(PlaceScene, AWayThatOpensOnAConditionRevealsItsStop) {
  BuildTrack(AssetKind::SceneA);
  track->MarkVisited({1, 2, 4});
  EXPECT_FALSE(track->FindStop(6)->GetGameObject()->ActiveSelf());
  // The party stands at stop 4, the last of the visited ones. The variable is set before the track
  // opens, and with it stop 6 is offered beside stop 5.
  RunManager::Instance()->SetIntVariable(scene_keys::kTokenAVariable, 1);
  track->Open();
  EXPECT_THAT(Reachable(), ElementsAre(5, 6));
  EXPECT_TRUE(track->FindStop(6)->GetGameObject()->ActiveSelf());
}

TEST_F(PlaceScene, TheStillPictureOfATrackDrawsTheWaysThatAreAlwaysOpen) {
  BuildTrack(AssetKind::SceneA);
  track->ShowOverview();
  int drawn = 0;
  for (const Ref<PathStopButton>& stop : track->stops) {
    // Stops that are not open at the start are left out, since the picture owes them nothing.
    if (!stop->step->openAtStart) continue;
    EXPECT_TRUE(stop->GetGameObject()->ActiveInHierarchy()) << "stop " << stop->step->order;
    for (const Ref<PathLinkLine>& line : stop->Lines()) {
      // A line without a link has no condition to compare with, so it is passed over.
      if (!line->link) continue;
      EXPECT_EQ(line->GetGameObject()->ActiveSelf(), line->link->alwaysOpen) << "a way from stop " << stop->step->order;
      if (line->link->alwaysOpen) ++drawn;
    }
  }
  // Guards against a track without such ways, on which the loop would check nothing and pass.
  EXPECT_GT(drawn, 0);
}

TEST_F(PlaceScene, ASavedPositionIsRestoredWithoutTravelling) {
  BuildTrack(AssetKind::Battle);
  // The last stop of the list becomes the current one and the one before it the previous: 1 and 4
  // put the party at 4, with 1 to go back to.
  track->MarkVisited({1, 4});
  EXPECT_EQ(track->CurrentStop()->step->order, 4);
  EXPECT_EQ(track->previous->step->order, 1);
  // Restoring is not a move: the stops do not show up in `Visited`, and no arrival is reported, so
  // nothing starts to play at stop 4.
  EXPECT_TRUE(track->Visited().IsEmpty());
  EXPECT_EQ(track->marker->GetTransform()->Position(), track->FindStop(4)->GetTransform()->Position());
  EXPECT_TRUE(reached.IsEmpty());
}

TEST_F(PlaceScene, GoingBackAfterALossTravelsToTheStopBefore) {
  BuildTrack(AssetKind::SceneB);
  track->ReturnToPrevious();
  EXPECT_EQ(openings, 0) << "before any move there is nowhere to go back to";

  track->Open();
  Travel(1);
  // With no stop before the first, the track is offered again.
  track->ReturnToPrevious();
  // One opening comes from `Open`, the second from the attempt to go back beyond the first stop.
  EXPECT_EQ(openings, 2);
  Travel(2);
  // The move follows a lost encounter, when the track is not open.
  track->ReturnToPrevious();
  RunSeconds(PathMarker::kTravelSeconds + 0.2f);
  // The way back is a journey like any other and reports its arrival, hence the second 1 at the
  // end.
  EXPECT_THAT(reached, ElementsAre(1, 2, 1));
}

// A player by pad with random clicks once stuck at the end of a keep's fight: a stray click had opened the relic bar
// just as the keep's track opened over it, and the player pressed Cancel at the bar for a minute, which the track's
// lock takes. The track takes the pad's moves first: the player takes a stop, and can close the bar after.
TEST_F(PlaceScene, ATrackThatOpensOverTheRelicBarIsAnsweredFirstByTheScriptedGamepadPlayer) {
  // Long enough for a stop to be taken, far too short for the player's wait on an unmoving screen to run out.
  constexpr float kSecondsToTakeAStop = 10;
  const auto hud = FindObjectOfType<HudNavigator>();
  // The scene is set up by its own events here, so the track under test is the controller's and
  // not the fixture's `track`, which stays empty.
  RunManager::Instance()->sceneSetupStarting.Raise(AssetKind::Battle, false);
  const auto scene = BattleSceneController::Instance();
  scene->StartScene(nullptr);
  const Ref<PathTrack> keep = scene->pathTrack;
  ASSERT_TRUE(keep);
  // The order matters: the bar opens first and the track comes up over it. The three assertions
  // below make sure that bar, lock and waiting track really stand together before the player
  // begins.
  hud->listPanel->Open();
  keep->Open();
  RunFrames(2);
  ASSERT_TRUE(keep->IsAwaitingMove());
  ASSERT_TRUE(hud->codexLauncher->IsLocked());
  ASSERT_TRUE(hud->listPanel->IsOpen());

  ScriptedPlayer player({.gamepad = true}, 1);
  const float start = Time::UnscaledNow();
  // The play ends when a stop is taken or when the ten seconds are over. Both make the condition
  // true, so the check after it tells which of the two happened.
  ASSERT_TRUE(
      player.PlayOn([&] { return !keep->IsAwaitingMove() || Time::UnscaledNow() - start > kSecondsToTakeAStop; }));
  EXPECT_FALSE(keep->IsAwaitingMove()) << "a stop was taken";
  EXPECT_FALSE(hud->codexLauncher->IsLocked());
}

TEST_F(PlaceScene, TheKeepsLateThroneRoomIsAChainOfLosingEncountersAfterWhichTheRunIsLost) {
  const auto scene = BattleSceneController::Instance();
  // The controller gets the track before it starts; the null argument stands for a scene without a
  // saved state.
  scene->pathTrack = BuildTrack(AssetKind::Battle);
  scene->StartScene(nullptr);
  int losses = 0;
  RunManager::Instance()->runLost.Add(Unowned([&losses] { ++losses; }));

  const Ref<PathLevel> late = scene->pathTrack->FindStop(8)->step->GetLevel(9);
  ASSERT_TRUE(late);
  const List<std::string> ids = late->encounters.Map([](const auto& encounter) { return encounter->id; });
  EXPECT_THAT(ids, ElementsAreArray(battle_keys::kLosingEncounters));

  // The cost is only noted by `AddPendingCost` and is taken when the encounter starts: 7 points
  // less 3 leave 4.
  scene->points = 7;
  scene->AddPendingCost(3);
  const auto record = New<EncounterRecord>();
  record->definition = late->encounters.First();
  // The event is raised by hand with a bare record, so no encounter is really played.
  EncounterController::Instance()->encounterStarted.Raise(record);
  EXPECT_EQ(scene->points, 4) << "the cost is charged as the encounter starts";
  EXPECT_EQ(losses, 0);
  // The loss comes when the track would open again and not at the encounter's start, so the count
  // goes from 0 to 1 here.
  scene->OpenPathTrack();
  EXPECT_EQ(losses, 1);
}

TEST_F(PlaceScene, TheBattlesTurnsCountDownToTwoMilestonesAndEachWakesTheNextLevelOnItsOwnTurn) {
  const auto battle = BattleSceneController::Instance();
  battle->pathTrack = BuildTrack(AssetKind::Battle);
  battle->StartScene(nullptr);
  const Ref<PathTrack> path = battle->pathTrack;
  // The party is put at stop 8 directly, without travelling, so the turns below are the only thing
  // that moves the scene on.
  path->current = path->FindStop(8);
  const Ref<PathStep> keep = path->current->step;
  ASSERT_TRUE(keep->GetLevel(7) && keep->GetLevel(8) && keep->GetLevel(9));
  const auto encounter = EncounterController::Instance();
  const auto message = [&] { return battle->checklist->panel->messageLabel->text->GetText(); };
  // The first event raises the controller's own count, and the second reads that count afterwards.
  // From 13 turns, both events carry 14.
  const auto playTurn = [&] {
    encounter->turnStarted.Raise(battle->turnCount + 1);
    encounter->turnClosing.Raise(battle->turnCount);
  };
  const auto idsOf = [](Ref<PathLevel> level) {
    return level->encounters.Map([](const auto& definition) { return definition->id; });
  };

  // The milestones are turns 15 and 20. Turn 14 is 1 short of the first; turn 15 reaches it, shows
  // the 5 turns to the next and lifts level 7 to 8; turn 20 lifts level 8 to 9. A level that does
  // not belong to the milestone stays: level 8 at turn 15, level 7 at turn 20.
  const struct {
    int turnsBefore;
    int level;
    std::string message;
    int levelAfter;
  } cases[] = {
      {13, 7, "It stirs in 1 turns", 7}, {14, 7, "It wakes in 5 turns", 8}, {15, 7, "It wakes in 4 turns", 7},
      {14, 8, "It wakes in 5 turns", 8}, {19, 8, "It is awake", 9},         {19, 7, "It is awake", 7},
  };
  for (const auto& [turnsBefore, level, text, levelAfter] : cases) {
    // Count and level are both set anew, so no case depends on the one before it.
    battle->turnCount = turnsBefore;
    path->level = keep->GetLevel(level);
    playTurn();
    EXPECT_EQ(battle->turnCount, turnsBefore + 1);
    EXPECT_EQ(message(), text) << "after turn " << turnsBefore + 1;
    EXPECT_EQ(path->level->number, levelAfter) << "turn " << turnsBefore + 1 << " on level " << level;
    // Where the level stays, no new fights are due. Otherwise the scene is given three seconds to
    // offer them.
    if (levelAfter == level) continue;
    RunSeconds(3);
    EXPECT_THAT(ChainIds(), ElementsAreArray(idsOf(path->level)))
        << "the fights of level " << levelAfter << " are offered";
  }
}

TEST_F(PlaceScene, AFaceScoresOnceForItsStepAndTellsWhichStepThatIs) {
  const auto battle = BattleSceneController::Instance();
  battle->pathTrack = BuildTrack(AssetKind::Battle);
  battle->StartScene(nullptr);
  const int before = battle->points;
  const struct {
    int face;
    int step;
  } cases[] = {{1, 0}, {3, 5}, {7, 6}, {0, -1}};
  // The returned number is the step that the face belongs to, or -1 for a face without one.
  for (const auto& [face, step] : cases) EXPECT_EQ(battle->AddPointsForFace(2, face), step) << "face " << face;
  // Four calls offered 2 points each, yet the total has risen by 2 and not by 8. A returned step
  // is therefore no sign that points were scored.
  EXPECT_EQ(battle->points, before + 2);
  battle->doneSteps.Add(5);
  // The step is still named after it is done; the total alone shows that it no longer scores.
  EXPECT_EQ(battle->AddPointsForFace(2, 3), 5);
  EXPECT_EQ(battle->points, before + 2) << "a step that is done scores nothing";
}

// The keep's checklist went on listing the rooms of the way not taken as if they were still to take.
TEST_F(PlaceScene, TheKeepsChecklistDimsTheRoomsOfTheWayNotTaken) {
  const auto battle = BattleSceneController::Instance();
  battle->pathTrack = BuildTrack(AssetKind::Battle);
  const struct {
    // With stops 1, 3, 4 and 6 visited, rooms 2 and 5 were passed by. In the last case stop 3 was
    // passed by as well, but it has no row on the checklist, so 6 stands alone. Rooms still ahead,
    // such as 2 after stop 1, are not dimmed.
    List<int> visited;
    List<int> passed;
  } cases[] = {{{1}, {}}, {{1, 3}, {2}}, {{1, 3, 4, 6}, {2, 5}}, {{1, 2, 4, 5, 7}, {6}}};
  for (const auto& [visited, passed] : cases) {
    battle->visitedStops = visited;
    battle->currentStop = visited.Last();
    // The state goes through a save and back, so the dimmed rows have to follow from the stops in
    // the saved state.
    battle->StartScene(battle->SaveState());
    List<int> dimmed;
    for (const Ref<ChecklistRow>& row : battle->checklist->panel->rows) {
      if (row->passedObject->ActiveSelf()) dimmed.Add(row->step->order);
    }
    EXPECT_EQ(dimmed, passed) << "after stop " << visited.Last();
  }
}

// The great stair and the well room have no row on the keep's checklist, yet their cards said a room was taken.
TEST_F(PlaceScene, OnlyTheKeepsListedRoomsAreWonByACardThatTicksTheChecklist) {
  // The panel's own list of skipped orders decides, so this test follows a change of the rows.
  const auto hasRow = [](Ref<PathStep> step) {
    return std::ranges::count(StepChecklistPanel::kSkippedOrders, step->order) == 0;
  };
  // Goes from the step down through levels, encounters and slots to the cards, and keeps the id of
  // each card with an effect that marks a step done. A set is enough, as one card may turn up in
  // several slots.
  const auto ticking = [](Ref<PathStep> step) {
    std::set<std::string> cards;
    for (const Ref<PathLevel>& level : step->levels) {
      for (const auto& encounter : level->encounters) {
        for (const auto& slot : encounter->challengeSlots) {
          for (const auto& card : slot) {
            const bool ticks =
                card->effects.Any([](const auto& entry) { return entry->code == EffectCode::MarkChecklistStepDone; });
            if (ticks) cards.insert(card->id);
          }
        }
      }
    }
    return cards;
  };
  std::set<std::string> listed;
  std::set<std::string> unlisted;
  // A card of a room without a row may tick the checklist; what may not happen is that the same
  // card is also found in a listed room.
  for (const Ref<PathStep>& step : PathTable3::Rows().steps.Rows()) {
    const auto cards = ticking(step);
    (hasRow(step) ? listed : unlisted).insert(cards.begin(), cards.end());
  }
  // With nothing in `listed`, no card could be found in both sets and the loop below would pass
  // without having compared anything.
  ASSERT_FALSE(listed.empty());
  for (const std::string& card : unlisted) EXPECT_FALSE(listed.contains(card)) << card;
}

TEST_F(PlaceScene, TheEffectsThatNeedAPlacesPanelsOrTheSpeakerRunThereAndTheQueueDrains) {
  // Waits for the queue to come to rest and tells whether it did. An effect that waits for a panel
  // that is not there would keep the queue busy.
  const auto drain = [] { return RunUntil([] { return !ActionQueue::Instance()->IsBusy(); }); };
  const auto battle = BattleSceneController::Instance();
  battle->pathTrack = BuildTrack(AssetKind::Battle);
  battle->StartScene(nullptr);
  for (const EffectCode code : {EffectCode::MarkChecklistStepActive, EffectCode::MarkChecklistStepDone}) {
    EXPECT_NO_THROW(EffectEngine::Execute(code, "")) << static_cast<int>(code);
    EXPECT_TRUE(drain()) << static_cast<int>(code);
  }

  const auto quota = SceneControllerA::Instance();
  // The quota scene gets a second track of its own, while the battle set up above stays in place.
  quota->SetPathTrack(BuildTrack(AssetKind::SceneA));
  quota->Setup(nullptr);
  EXPECT_NO_THROW(EffectEngine::Execute(EffectCode::AddSceneCounter, "amount:2"));
  EXPECT_TRUE(drain());

  // The die is added first, so the inventory is not empty when the effect runs.
  DiceInventory::Instance()->AddDieByName("DieKind005");
  EXPECT_NO_THROW(EffectEngine::Execute(EffectCode::AddTopStatDice, ""));
  EXPECT_TRUE(drain());
}

/// The quota scene, set up on its own track.
class QuotaScene : public PlaceScene {
 protected:
  // Hands over the track but leaves `Setup` to the tests, because some of them pass a saved state
  // and others null.
  void SetUp() override {
    PlaceScene::SetUp();
    scene = SceneControllerA::Instance();
    scene->SetPathTrack(BuildTrack(AssetKind::SceneA));
  }

  static int Variable(std::string_view key) { return RunManager::Instance()->GetIntVariable(key); }

  Ref<SceneControllerA> scene;
};

TEST_F(QuotaScene, AFreshSceneQueuesAPatternWhoseFirstTargetIsTheSmallest) {
  scene->Setup(nullptr);
  EXPECT_EQ(scene->queue.Count(), SceneControllerA::kPatternLength);
  // The target is kept twice, in the controller and in a run variable, and the two have to agree.
  EXPECT_EQ(scene->currentTarget, 5);
  EXPECT_EQ(Variable(scene_keys::kQuotaTargetVariable), 5);

  // With a target of 5, five points are a tie; the sixth beats it.
  SceneControllerA::AddToTrackedVariable(5);
  EXPECT_FALSE(scene->IsTargetBeaten()) << "equal points do not beat the target";
  SceneControllerA::AddToTrackedVariable(1);
  EXPECT_TRUE(scene->IsTargetBeaten());
}

TEST_F(QuotaScene, TheMultiplierDoublesWhatIsAddedUntilTheNextTurn) {
  scene->Setup(nullptr);
  // The multiplier is set before the points are added: 3 points count as 6. The start of a turn
  // puts it back to 1.
  SceneControllerA::SetMultiplier(2);
  SceneControllerA::AddToTrackedVariable(3);
  EXPECT_EQ(Variable(scene_keys::kQuotaPointsVariable), 6);
  EncounterController::Instance()->turnStarted.Raise(2);
  EXPECT_EQ(SceneControllerA::Multiplier(), 1);
}

TEST_F(QuotaScene, AnEncounterSetsTheMusicLayersOnlyOnTheSoundServiceThatRuns) {
  scene->Setup(nullptr);
  const auto record = New<EncounterRecord>();
  record->definition = New<EncounterDefinition>();
  record->definition->id = scene_keys::kLayersOnEncounterNames[0];
  // The quota scene alone hears this start, in a game whose sound service has gone.
  const auto encounter = EncounterController::Instance();
  // The scene takes itself off the event, the other listeners are cleared, and the scene goes back
  // on, which leaves it as the sole listener.
  scene->Unsubscribe();
  encounter->encounterStarted.Clear();
  scene->Subscribe();
  // Destroyed at once and not at the end of a frame, because the event is raised with no frame in
  // between.
  if (const auto audio = FindObjectOfType<AudioManager>()) DestroyImmediate(audio->GetGameObject());

  EXPECT_NO_THROW(encounter->encounterStarted.Raise(record));
  // The phase shows that the scene did handle the start; the absence of an exception alone could
  // also mean that nobody listened.
  EXPECT_EQ(record->runPhase, RunPhase::SceneAFinale);
  // Looking for the sound service must not have made a new one.
  EXPECT_FALSE(FindObjectOfType<AudioManager>());
}

TEST_F(QuotaScene, TokensRaiseTheTargets) {
  scene->Setup(nullptr);
  RunManager::Instance()->SetIntVariable(scene_keys::kTokenAVariable, 2);
  // Read after the tokens are given, so that the rise below is due to the spend alone: one of the
  // two tokens goes, and the target rises by one step.
  const int first = scene->targets[0];
  EXPECT_TRUE(scene->SpendTokenA());
  EXPECT_EQ(Variable(scene_keys::kTokenAVariable), 1);
  EXPECT_EQ(scene->targets[0], first + SceneControllerA::kTokenATargetRise);
  EXPECT_EQ(Variable(scene_keys::kQuotaTargetVariable), scene->targets[0]);

  // A gain of the second token brings its prop, and a spend of one spends them all.
  RunManager::Instance()->AddToVariable(scene_keys::kTokenBVariable, 3);
  ASSERT_TRUE(scene->propB);
  // Three tokens go in one spend and give a bonus of 6. The loop starts at the second target, so
  // it says nothing about the current one.
  const List<int> before = scene->targets;
  EXPECT_TRUE(scene->SpendTokenB());
  EXPECT_EQ(Variable(scene_keys::kTokenBVariable), 0);
  EXPECT_EQ(scene->bonus, 6);
  for (int i = 1; i < before.Count(); ++i) EXPECT_EQ(scene->targets[i], before[i] + 6);
  // With no token left, the spend is refused and returns false.
  EXPECT_FALSE(scene->SpendTokenB());
}

TEST_F(QuotaScene, TheDecayingEncounterTakesPointsEveryTurnUnlessHeld) {
  scene->Setup(nullptr);
  const auto record = New<EncounterRecord>();
  record->definition = EncounterTable::definitions.At(scene_keys::kDecayEncounterName);
  EncounterController::Instance()->encounterStarted.Raise(record);
  EXPECT_TRUE(scene->decayMode);
  // Set after the encounter has started, so the first turn begins with exactly 40 points.
  RunManager::Instance()->SetIntVariable(scene_keys::kQuotaPointsVariable, 40);

  List<int> points;
  // The points follow a loss of 30 a turn that stops at zero: 40 falls to 10, the hold keeps 10,
  // the next turn gives 0 and not -20, and the last leaves 0.
  for (bool hold : {false, true, false, false}) {
    scene->SetDecayHold(hold);
    EncounterController::Instance()->turnStarted.Raise(1);
    points.Add(Variable(scene_keys::kQuotaPointsVariable));
  }
  EXPECT_THAT(points, ElementsAre(10, 10, 0, 0));
}

TEST_F(QuotaScene, ASavedSceneComesBackWithItsTargetsBonusAndProps) {
  scene->Setup(nullptr);
  RunManager::Instance()->AddToVariable(scene_keys::kTokenAVariable, 1);
  // Gives the saved state something to bring back: a bonus of 4 beside the token, whose prop has
  // appeared, and the stop reached below.
  scene->AddTargetBonus(4);
  track->Open();
  Travel(1);
  scene->OnStopPicked(track->CurrentStop());
  const Ref<RecordSet> saved = scene->SaveState();
  // A copy for the comparison, since the controller's own queue is cleared before the restore.
  const List<int> queue = scene->queue;
  Destroy(scene->propA->GetGameObject());
  Destroy(scene->meter->GetGameObject());
  // The frame lets the destruction of the prop and the meter take effect before the scene is built
  // again.
  RunFrames(1);

  // This is the same controller as before, not a new one. Its fields are emptied by hand, so that
  // what is found after `Setup` has come from the saved state.
  const auto restored = SceneControllerA::Instance();
  restored->propA = nullptr;
  restored->propAShown = false;
  restored->queue.Clear();
  restored->bonus = 0;
  restored->Setup(saved);
  EXPECT_EQ(restored->bonus, 4);
  EXPECT_TRUE(restored->propA);
  EXPECT_FALSE(restored->propB);
  EXPECT_THAT(restored->queue, ElementsAreArray(queue));
  // The saved bonus lies on top of the base target: a first target of 5, as in a fresh scene,
  // comes back as 9.
  EXPECT_EQ(restored->currentTarget, restored->baseTargets.At(queue[0]) + 4);
  EXPECT_EQ(track->CurrentStop()->step->order, 1);
}

/// The wheel scene turns the cycle back to where the saved spins left it.
TEST_F(PlaceScene, AWheelSceneRestoresTheCycleFromTheSpins) {
  struct Case {
    int forward, backward;
    int rotations;  ///< Forward is positive.
  };
  // Forward and backward spins cancel out, and three steps make a full turn: 4 and 1 leave 3,
  // which is 0; 5 leave 2; 4 back leave one step back.
  const Case cases[] = {{4, 1, 0}, {5, 0, 2}, {0, 4, -1}, {3, 3, 0}};
  const auto scene = SceneControllerB::Instance();
  scene->SetPathTrack(BuildTrack(AssetKind::SceneB));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.forward << " forward, " << c.backward << " back");
    TypeCycle::ResetCycle();
    const List<StatusKind> start = TypeCycle::CycleCodes();
    List<StatusKind> expected = start;
    // Adding 3 turns a backward step into forward ones: -1 becomes 2, which ends at the same place
    // in a cycle of three.
    for (int i = 0; i < (c.rotations + 3) % 3; ++i) {
      TypeCycle::RotateForward();
    }
    expected = TypeCycle::CycleCodes();

    // The cycle still stands where the expected one was read. `Setup` has to count from the start
    // of the cycle: turning on from here, 5 spins would give 2 and 2 steps, which is 1 and not 2.
    const auto saved = New<RecordSet>();
    saved->record->entries.Set(scene_keys::kForwardSpinsKey, c.forward);
    saved->record->entries.Set(scene_keys::kBackwardSpinsKey, c.backward);
    // Cleared so that the assertion after `Setup` sees a wheel made for this case.
    scene->wheel = nullptr;
    scene->Setup(saved);
    EXPECT_THAT(TypeCycle::CycleCodes(), ElementsAreArray(expected));
    ASSERT_TRUE(scene->wheel);
    Destroy(scene->wheel->GetGameObject());
    Destroy(scene->keyedList->GetGameObject());
    // The next case sets up the same controller again; without this it would listen twice to the
    // same events.
    scene->Unsubscribe();
    RunFrames(1);
  }
}

}  // namespace
}  // namespace pebblor

namespace pebblor {
namespace {

/// The panels that the place scenes put beside the board, as their prefabs build them.
class ScenePanels : public PlaceScene {
 protected:
  // Puts the prefab under the HUD and returns its adapter; the tests then take the panel from the
  // adapter's `panel` field.
  template <class Adapter>
  Ref<Adapter> Build(std::string_view prefab) {
    const Ref<Transform> canvas = GameObject::Find("HUD")->GetTransform();
    return Instantiate(AssetLibrary::Instance()->GetPrefabC(prefab), canvas)->template GetComponent<Adapter>();
  }
};

TEST_F(ScenePanels, AMeterBarMarksOnAScaleOfThirtyAndFillsTowardsALargerMark) {
  struct Case {
    int mark, fill;
    float markHeight, fillShare;
  };
  // The mark rises 180 over a scale of 30, so 15 stands at 90, 45 is held at 180 and -5 at 0. The
  // fill is measured against 30 or the mark, whichever is larger: 15 of 30 is a half, 15 of 45 a
  // third, and 60 of 30 is held at 1.
  const Case cases[] = {{15, 15, 90, 0.5f}, {45, 15, 180, 1.0f / 3}, {-5, -5, 0, 0}, {30, 60, 180, 1}};
  const Ref<MeterBar> bar = Build<MeterPanelAdapter>(scene_keys::kMeterPrefab)->panel->barsPanel->bars[1];
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mark " << c.mark << ", fill " << c.fill);
    // The mark goes first, because the fill's share depends on it.
    bar->SetMark(c.mark);
    bar->SetFill(c.fill);
    EXPECT_FLOAT_EQ(bar->marker->LocalPosition().y, c.markHeight);
    EXPECT_FLOAT_EQ(bar->fillImage->FillAmount(), c.fillShare);
  }
}

TEST_F(ScenePanels, TheMeterShowsAsManyTargetsAsItHasBarsAndTheStoreItsLoss) {
  const Ref<MeterPanel> meter = Build<MeterPanelAdapter>(scene_keys::kMeterPrefab)->panel;
  const List<int> targets = {5, 10, 20, 5, 5, 10, 20, 10, 5, 5};
  meter->SetValues(targets, false);
  EXPECT_EQ(meter->barsPanel->firstBar, meter->barsPanel->bars[0]);
  EXPECT_EQ(meter->barsPanel->markText->GetText(), "5");
  // The last bar shows the target of its own place in the list; targets beyond the number of bars
  // are not shown.
  EXPECT_EQ(meter->barsPanel->bars.Last()->mark, targets[meter->barsPanel->bars.Count() - 1]);
  meter->SetDelta(30);
  EXPECT_EQ(meter->valuePanel->deltaText->GetText(), "-30");
}

TEST_F(ScenePanels, TheGaugeWarnsOnlyAfterADropBelowHalf) {
  const Ref<HealthDisplay> display = Build<HealthDisplayAdapter>(scene_keys::kHealthDisplayPrefab)->panel;
  const Ref<ColorPalette> palette = GameUtils::GetColorPalette();
  struct Step {
    int maximum, current;
    bool warns;
  };
  // The steps build on each other. 4 of 10 warns when it comes down from 10, but not when it is
  // set again without a drop; 5 of 10 is exactly half and does not warn.
  const Step steps[] = {{10, 10, false}, {10, 4, true}, {10, 4, false}, {10, 10, false}, {10, 5, false}};
  for (const Step& step : steps) {
    display->SetValues(step.maximum, step.current);
    EXPECT_EQ(display->currentText->color, step.warns ? palette->healthWarningColor : palette->healthNumberColor)
        << step.maximum << "/" << step.current;
  }
  EXPECT_EQ(display->currentText->GetText(), "5");
}

/// Counts the tokens that land on its object.
class LandingCounter final : public Component, public ITokenLandingHandler {
 public:
  void OnTokenLanded() override { ++landed; }
  int landed = 0;
};

TEST_F(ScenePanels, TheChecklistHasARowForEveryStepButTheThirdAndTheSeventh) {
  const Ref<StepChecklistPanel> checklist = Build<StepChecklistAdapter>(battle_keys::kChecklistPrefab)->panel;
  // The rows are read after the reset, which puts the checklist in its starting state.
  checklist->Reset();
  List<int> orders;
  for (const Ref<ChecklistRow>& row : checklist->rows) orders.Add(row->step->order);
  EXPECT_THAT(orders, ElementsAre(1, 2, 4, 5, 6, 8));
  // Step 3 has no row, so marking it has to pass without harm, and the row of step 4 is still
  // marked afterwards.
  checklist->MarkDone(3);
  checklist->MarkDone(4);
  EXPECT_TRUE(checklist->FindRow(4)->IsMarked());
  EXPECT_FALSE(checklist->FindRow(3));

  // Tokens that fly to the counter count; those that fly to their row do not, but the row hears them land.
  const auto landings = checklist->FindRow(5)->GetGameObject()->AddComponent<LandingCounter>();
  checklist->SendTokens(2, 3, true);
  checklist->SendTokens(5, 2, false);
  // The tokens need time to fly; the counter and the landings are right only once they have
  // arrived.
  RunSeconds(2);
  // Three tokens flew to the counter and two to the row of step 5, so the count is 3 and not 5.
  EXPECT_EQ(checklist->count, 3);
  EXPECT_EQ(checklist->counterText->GetText(), "3");
  EXPECT_EQ(landings->landed, 2);
}

}  // namespace
}  // namespace pebblor

namespace pebblor {
namespace {

TEST_F(QuotaScene, EveryPressOfTheLampSpendsALamp) {
  scene->Setup(nullptr);
  // No encounter is started in this test, so the fight's screen is turned on by hand.
  screen->encounterObject->SetActive(true);
  RunManager::Instance()->AddToVariable(scene_keys::kTokenAVariable, 2);
  ASSERT_TRUE(scene->propA);
  const int first = scene->targets[0];
  // The numbers are the tokens left after each press, 1 and then 0. The second of waiting lets one
  // press finish before the next.
  for (int left : {1, 0}) {
    scene->propA->button->Submit(true);
    RunSeconds(1);
    EXPECT_EQ(Variable(scene_keys::kTokenAVariable), left);
  }
  EXPECT_EQ(scene->targets[0], first + 2 * SceneControllerA::kTokenATargetRise);
  // A third press with no token left has to change nothing, so the target stays at two rises.
  scene->propA->button->Submit(true);
  RunSeconds(1);
  EXPECT_EQ(scene->targets[0], first + 2 * SceneControllerA::kTokenATargetRise) << "no lamp is left to spend";
}

TEST_F(ScenePanels, ACountdownHurriesNearItsEndAndCallsBackOnceUnlessStopped) {
  const Ref<ColorPalette> palette = GameUtils::GetColorPalette();
  // Each call builds a prop of its own and subscribes it by hand before it is begun.
  const auto Countdown = [this] {
    const auto countdown = Build<CountdownProp>(DealerKind8::kCountdownPrefab);
    countdown->Subscribe();
    return countdown;
  };
  int expiries = 0;
  const Ref<CountdownProp> quick = Countdown();
  quick->Begin({.seconds = 15, .onExpired = Unowned([&expiries] { ++expiries; })});
  RunSeconds(4.5f);
  // Four whole seconds have passed, and 15 less 4 leaves 11, one above the point where the hurry
  // starts.
  EXPECT_EQ(quick->remaining, 11);
  EXPECT_EQ(quick->display->label->color, palette->countdownCalmColour) << "15 halves to 7, below the urgent 10";
  RunSeconds(1);
  // The fifth second leaves 10, so both the colour and the animation's speed have changed.
  EXPECT_EQ(quick->display->label->color, palette->countdownUrgentColour);
  EXPECT_FLOAT_EQ(quick->animator->speed, CountdownProp::kUrgentSpeed);
  // This goes to 16.5 seconds in all, past the end at 15, so a second call would have had time to
  // show.
  RunSeconds(11);
  EXPECT_EQ(expiries, 1);

  const Ref<CountdownProp> stopped = Countdown();
  stopped->Begin({.seconds = 3, .onExpired = Unowned([&expiries] { ++expiries; })});
  RunSeconds(1.5f);
  stopped->StopAndDestroy();
  // Both props share the counter. The wait goes well beyond the 3 seconds of the stopped one, so a
  // late call would raise it to 2.
  RunSeconds(3);
  EXPECT_EQ(expiries, 1) << "a countdown that is taken away neither ticks on nor calls back";
}

/// The pointer over a lever shows in the legend what its pull would do; the legend's introduction comes back once the
/// pointer leaves.
TEST_F(PlaceScene, ThePointerOverALeverPreviewsItsPull) {
  const auto scene = SceneControllerB::Instance();
  scene->SetPathTrack(BuildTrack(AssetKind::SceneB));
  // No spins either way, so the cycle stands at its start and both levers are looked at from
  // there.
  const auto saved = New<RecordSet>();
  saved->record->entries.Set(scene_keys::kForwardSpinsKey, 0);
  saved->record->entries.Set(scene_keys::kBackwardSpinsKey, 0);
  scene->Setup(saved);
  ASSERT_TRUE(scene->wheel);
  // The track lies over the scene until a stop is chosen, and the fight's screen is hidden until an encounter starts.
  track->GetGameObject()->SetActive(false);
  // The wheel can be pointed at only if the objects above it are active too, so the walk goes up
  // to the root.
  for (Ref<Transform> above = scene->wheel->GetTransform(); above; above = above->Parent()) {
    above->GetGameObject()->SetActive(true);
  }
  RunFrames(2);
  const Ref<KeyedListPanel> legend = scene->keyedList->panel;
  for (const bool forward : {true, false}) {
    SCOPED_TRACE(forward ? "forward lever" : "backward lever");
    const Ref<CycleWheelLever> lever = forward ? scene->wheel->forwardLever : scene->wheel->backwardLever;
    // Makes sure that the pointer can get to the lever, so that a missing preview is not the fault
    // of something lying over it.
    ASSERT_TRUE(IsReachable(lever));
    Hover(lever);
    EXPECT_FALSE(legend->introObject->ActiveSelf());
    EXPECT_EQ(legend->successObject->ActiveSelf(), forward);
    EXPECT_EQ(legend->failureObject->ActiveSelf(), !forward);
    // A corner of the screen, away from both levers. It also brings the introduction back before
    // the second lever's turn.
    MoveMouse({1, 1});
    EXPECT_TRUE(legend->introObject->ActiveSelf());
  }
}

TEST_F(PlaceScene, TheGaugeAddsUpItsChangesTheMarkerTakesTheValueSetAndOneDropBelowZeroRestartsTheEncounter) {
  const auto scene = SceneControllerC::Instance();
  scene->SetPathTrack(BuildTrack(AssetKind::SceneC));
  scene->Setup();
  const Ref<RunManager> run = RunManager::Instance();
  // Additions pile up, 3 and 2 giving a maximum of 5, while the marker's column and row below
  // simply become the values set.
  run->AddToVariable(scene_keys::kHealthMaxVariable, 3);
  run->AddToVariable(scene_keys::kHealthMaxVariable, 2);
  run->AddToVariable(scene_keys::kHealthCurrentVariable, 1);
  EXPECT_EQ(scene->maximum, 5);
  EXPECT_EQ(scene->current, 1);
  run->SetIntVariable(scene_keys::kMarkerColumnVariable, 4);
  run->SetIntVariable(scene_keys::kMarkerRowVariable, 2);
  EXPECT_EQ(std::pair(scene->column, scene->row), std::pair(4, 2));

  const Ref<EncounterController> encounter = EncounterController::Instance();
  GameManager::Instance()->ResetInteraction();
  // The gauge goes from 1 to 0, and a second passes to show that zero alone starts nothing.
  run->AddToVariable(scene_keys::kHealthCurrentVariable, -1);
  RunSeconds(1);
  EXPECT_FALSE(encounter->isRestarting) << "an empty gauge is not yet a spent one";

  run->AddToVariable(scene_keys::kHealthCurrentVariable, -1);
  // The line about the spent gauge holds the player back, and the encounter starts again as it is said.
  RunSeconds(1);
  EXPECT_TRUE(encounter->isRestarting);
  EXPECT_FALSE(scene->depleting);
  // The gauge stays at the -1 that set off the restart; here it is not raised back to zero.
  EXPECT_EQ(scene->current, -1);
}

}  // namespace
}  // namespace pebblor
