#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/events/character_offer_table.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/data/events/tip_table.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/data/run/command_template_table.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/run/run_script_table.h"
#include "runlogic/data/texts/dialogue_table.h"
#include "runlogic/data/texts/keyword_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/encounter/pointer_follower.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/tip_director.h"
#include "runlogic/framework/ui_screen.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/map/model/map_generator.h"
#include "runlogic/map/model/map_grid.h"
#include "runlogic/map/model/run_map.h"
#include "runlogic/map/view/map_marker.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/map/view/run_map_view.h"
#include "runlogic/presentation/camera/camera_rig.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"
#include "runlogic/presentation/props/run_event_animator.h"
#include "runlogic/run/content_keys.h"
#include "runlogic/run/hud_screen_id.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/run_record.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/save/sections/progress_records.h"
#include "runlogic/save/sections/tip_records.h"
#include "runlogic/tutorial/guided_step.h"
#include "runlogic/tutorial/run_tutorial.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/widgets/hover_caption.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/framework/widgets/nav_arrows.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/framework/world_marker.h"
#include "runlogic/ui/screens/draft/die_choice_screen.h"
#include "runlogic/ui/screens/draft/die_draft_panel.h"
#include "runlogic/ui/screens/home/hud_home_screen.h"
#include "runlogic/ui/screens/map/map_node_info_panel.h"
#include "runlogic/ui/screens/map/place_panels.h"
#include "runlogic/ui/screens/map/run_map_screen.h"
#include "scenes/input_bindings.h"
#include "support/engine_test.h"
#include "support/lesson_layout.h"
#include "support/run_fixture.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

class MapTravel : public RunScene {
 protected:
  Ref<RunMapView> View() const { return hud->runMapScreen->mapView; }
  Ref<UiButton> TravelButton() const { return View()->infoPanel->travelButton; }

  bool MapIsOpen() const {
    return hud->CurrentScreen() == Ref<UiScreen>(hud->runMapScreen) && View()->interactionEnabled &&
           GameManager::Instance()->CanInteract();
  }

  /// The run as it is stored now and read back, as a continue from the menu finds it; null when none was stored.
  static Ref<RunRecord> StoredAndReadBack() {
    SaveManager::SaveRunSnapshot();
    SaveManager::FinishPendingWrites();
    GameManager::Instance()->ReloadCurrentSave();
    const Ref<RunRecord> saved = SaveManager::GetSavedRun();
    if (saved) saved->AfterLoad();
    return saved;
  }

  void OpenMap() {
    Start(RunMode::AtPlace);
    ASSERT_TRUE(RunUntil([&] { return MapIsOpen(); }));
    Settle();
  }

  /// Opens the home screen from the map and comes back, and then travels.
  void TravelAfterALookAtHome(bool gamepad) {
    OpenMap();
    if (gamepad) {
      // The stick counts a flick only once it has been seen at rest.
      Input::FeedGamepadConnected(true);
      Input::FeedGamepadAxis(GamepadAxis::LeftX, 0.5f);
      Input::FeedGamepadAxis(GamepadAxis::LeftX, 0);
    }
    CharacterOfferTable::rules.Clear();
    // The gamepad turns between the screens by the stick, the mouse by the arrows at the sides.
    const auto turn = [&](NavDirection arrow, float tilt) {
      if (gamepad) {
        Input::FeedGamepadAxis(GamepadAxis::LeftX, tilt);
        RunFrames(2);
        Input::FeedGamepadAxis(GamepadAxis::LeftX, 0);
      } else {
        Click(hud->navArrows->arrows.At(arrow));
      }
      Settle();
    };
    turn(NavDirection::Left, -1);
    ASSERT_EQ(hud->CurrentScreen(), Ref<UiScreen>(hud->homeScreen));
    EXPECT_FALSE(View()->idleHint->ActiveInHierarchy()) << "the map's hint, over the home screen";
    turn(NavDirection::Right, 1);
    ASSERT_TRUE(MapIsOpen());
    EXPECT_TRUE(hud->runMapScreen->labels->GetGameObject()->ActiveInHierarchy()) << "the map's heading";
    EXPECT_TRUE(View()->idleHint->ActiveInHierarchy());

    const List<Ref<RunMapNode>> choices = View()->PositionNode()->outgoing;
    if (gamepad) {
      for (int look = 0; look < 6 && !TravelButton()->CanClick(); ++look) {
        PressGamepad(*GamepadButtonOf(look == 0 ? InputActionId::Down : InputActionId::Right));
        PressGamepad(*GamepadButtonOf(InputActionId::Submit));
        RunSeconds(0.5f);
      }
    } else {
      Click(choices.First());
      RunSeconds(0.5f);
    }
    ASSERT_TRUE(TravelButton()->CanClick());
    if (gamepad) {
      PressGamepad(*GamepadButtonOf(InputActionId::Confirm));
    } else {
      Click(TravelButton());
    }
    ASSERT_TRUE(RunUntil([&] { return hud->CurrentScreen() != Ref<UiScreen>(hud->runMapScreen); }));
    EXPECT_TRUE(choices.Contains(RunManager::Instance()->currentNode));
  }
};

TEST_F(MapTravel, TheMoonInTheCornerShowsWhollyOnTheScreenWhetherItLeansOutOrNot) {
  OpenMap();
  const Ref<PointerFollowerPair> moon = hud->sidePanel;
  const Ref<Camera> camera = hud->cameraRig->camera;
  for (const bool extended : {false, true}) {
    moon->SetFirstFlag(true);
    moon->SetSecondFlag(extended);
    RunSeconds(2);
    Vec2 low{Screen::Width(), Screen::Height()};
    Vec2 high{0, 0};
    for (const Ref<MeshRenderer>& part : moon->GetGameObject()->GetComponentsInChildren<MeshRenderer>()) {
      const Mat4 toWorld = part->GetTransform()->LocalToWorld();
      for (const MeshVertex& vertex : part->mesh->Vertices()) {
        const Vec2 point(camera->WorldToScreenPoint(Vec3(toWorld * Vec4(vertex.position, 1))));
        low = glm::min(low, point);
        high = glm::max(high, point);
      }
    }
    const std::string place = extended ? "leaning out" : "at rest";
    EXPECT_GE(low.x, 0) << place;
    EXPECT_GE(low.y, 0) << place;
    EXPECT_LE(high.x, Screen::Width()) << place;
    EXPECT_LE(high.y, Screen::Height()) << place;
  }
}

// The note on the upgrade counter hung over the map's upper left corner, and over the stop where the party stood.
TEST_F(MapTravel, TheUpgradeCountersNoteLeavesTheStopsWhereThePartyStandsAndWithinReachInSightAtEitherSize) {
  OpenMap();
  const Ref<UpgradePointsProp> counter = hud->runEventAnimator->upgradePanel;
  const Ref<HoverCaption> note = counter->GetGameObject()->GetComponent<HoverCaption>();
  ASSERT_TRUE(note);
  for (const Vec2& size : {Vec2(1920, 1080), Vec2(1280, 720)}) {
    Screen::ReportSize(size.x, size.y);
    RunFrames(2);
    Hover(counter);
    RunSeconds(1.5f);
    ASSERT_TRUE(note->IsShowing()) << size.x;
    const List<std::string> faults = ScreenLayoutFaults().Where(
        [](const std::string& fault) { return fault.find("the note") != std::string::npos; });
    EXPECT_EQ(Join(faults, "; "), "") << size.x;
    MoveMouse({size.x / 2, size.y - 1});
    RunSeconds(0.5f);
  }
}

TEST_F(MapTravel, NoPlanetOfTheMapStandsUnderItsTitle) {
  OpenMap();
  const Ref<Camera> camera = hud->cameraRig->camera;
  const auto title = hud->runMapScreen->labels->titleLabel->GetTransform().As<RectTransform>();
  const Rect rect = title->GetRect();
  const Vec2 corner = title->LocalToScreen(rect.Min());
  const Vec2 opposite = title->LocalToScreen(rect.Max());
  const float bottom = std::min(corner.y, opposite.y);
  // A planet's icon reaches this far above its middle.
  constexpr float kNodeReach = 40;
  for (const Ref<RunMapNode>& node : View()->nodes) {
    const Vec2 place(camera->WorldToScreenPoint(node->GetTransform()->Position()));
    EXPECT_LT(place.y + kNodeReach, bottom) << node->GetGameObject()->name << " at " << place.x << ", " << place.y;
  }
}

TEST_F(MapTravel, AnIconOfWhatIsOnAPlanetShowsItsNameWhileThePointerRestsOnIt) {
  OpenMap();
  ASSERT_FALSE(UnlockTable::groups.Rows().IsEmpty());
  const Ref<UnlockGroupEntry> entry = View()->unlockPanel->plainEntries[0];
  View()->unlockPanel->SetActiveIfChanged(true);
  entry->SetGroup(UnlockTable::groups.Rows().First(), /*hideTitle=*/true);
  entry->SetActiveIfChanged(true);
  RunFrame();
  EXPECT_FALSE(entry->title->GetGameObject()->ActiveSelf());
  Hover(entry->icon);
  RunSeconds(0.2f);
  EXPECT_TRUE(entry->title->GetGameObject()->ActiveSelf()) << "the name shows on the pointer's rest";
  Hover(TravelButton()->GetTransform()->Parent());
  RunSeconds(0.2f);
  EXPECT_FALSE(entry->title->GetGameObject()->ActiveSelf()) << "and goes with the pointer";
}

// A planet's icons ("Barren") named what was there, and said nothing of what it meant for the stop. The line under
// them says which of them bring fights of their own, or that none does, shown with the stop as a mouse or a pad
// chooses it.
TEST_F(MapTravel, WhatIsOnAPlanetSaysWhetherItBringsFightsOfItsOwnToTheStop) {
  OpenMap();
  const Ref<RunMapNode> ahead = View()->PositionNode()->outgoing.First();
  ASSERT_TRUE(ahead->place);
  const Ref<PlaceUnlockPanel> panel = View()->unlockPanel;
  ASSERT_TRUE(panel->meaning);
  const auto text = [](std::string_view key) { return UiTextTable::Get(key)->text; };
  const Ref<UnlockGroup> barren = UnlockTable::Get("Barren");
  const Ref<UnlockGroup> hearth = UnlockTable::Get("Hearth");
  const Ref<UnlockGroup> bramble = UnlockTable::Get("Bramble");
  const Ref<UnlockGroup> creeper = UnlockTable::Get("Creeper");
  // The two starting marks bring no fights; the line once read the same for each, and now says what each is.
  ASSERT_FALSE(barren->description.empty());
  ASSERT_FALSE(hearth->description.empty());
  EXPECT_NE(barren->description, hearth->description);
  const std::string usual = text(PlaceUnlockPanel::kUsualFightsKey);
  const struct {
    List<Ref<UnlockGroup>> marks;
    std::string says;
  } cases[] = {
      {{barren}, barren->description + " " + usual},
      {{hearth}, hearth->description + " " + usual},
      {{barren, bramble, creeper},
       fmt::format(fmt::runtime(text(PlaceUnlockPanel::kOwnFightsKey)), bramble->title + ", " + creeper->title)},
  };
  for (const auto& [marks, says] : cases) {
    // The pad's focus goes to whichever stop it finds first: every planet of the map holds the same.
    for (const Ref<RunMapNode>& node : View()->nodes) {
      if (node->place) GameManager::Instance()->currentSave->progress->liveMap[node->place] = marks;
    }
    for (const bool gamepad : {false, true}) {
      const std::string how = gamepad ? "by the pad" : "by the mouse";
      // A stop chosen again is put down; the panel goes dim with it.
      if (gamepad) Click(ahead);
      RunSeconds(0.3f);
      if (gamepad) {
        PressGamepad(*GamepadButtonOf(InputActionId::Down));
        PressGamepad(*GamepadButtonOf(InputActionId::Submit));
      } else {
        Click(ahead);
      }
      RunSeconds(0.5f);
      EXPECT_TRUE(panel->meaning->GetGameObject()->ActiveInHierarchy()) << how;
      EXPECT_EQ(panel->meaning->GetText(), says) << how;
    }
    // The pad may have chosen another stop than the mouse: whichever is chosen is put down before the next case.
    for (const Ref<RunMapNode>& node : View()->nodes) {
      if (node->selected) Click(node);
    }
    RunSeconds(0.3f);
  }
}

TEST_F(MapTravel, GoesOnlyToAReachableNodeClosesTheOthersAndOpensThatNodesScreen) {
  OpenMap();
  // No character waits on the way, so that the arrival leads to the node itself.
  CharacterOfferTable::rules.Clear();
  List<HudScreenId> published;
  // Whether the side figure leans out for the screen by the time the screen is announced.
  List<bool> extended;
  RunManager::Instance()->screenChanged.Add(Unowned([&published, &extended, this](HudScreenId id) {
    published.Add(id);
    extended.Add(hud->sidePanel->relay->animator->GetBool(PointerFollowerPair::kExtendedParameter));
  }));
  const List<Ref<RunMapNode>> choices = View()->PositionNode()->outgoing;
  ASSERT_GE(choices.Count(), 2);
  const Ref<RunMapNode> chosen = choices.First();
  ASSERT_EQ(chosen->nodeType, CommandType::EncounterNode);

  Click(chosen->outgoing.First());
  RunSeconds(0.5f);
  EXPECT_FALSE(TravelButton()->GetGameObject()->ActiveInHierarchy()) << "a node two steps away";
  // In place of the button, the panel says why there is none.
  const Ref<TextLabel> note = View()->infoPanel->outOfReachText;
  EXPECT_TRUE(note->GetGameObject()->ActiveInHierarchy() && !note->GetText().empty())
      << "nothing says that the node is out of reach";
  Click(chosen);
  RunSeconds(0.5f);
  ASSERT_TRUE(TravelButton()->CanClick());
  EXPECT_FALSE(note->GetGameObject()->ActiveInHierarchy()) << "a node within reach is said to be out of it";
  Click(TravelButton());
  ASSERT_TRUE(RunUntil([&] { return !published.IsEmpty(); }));
  Settle();

  EXPECT_EQ(RunManager::Instance()->currentNode, chosen);
  // An encounter node opens with the dice to take along.
  EXPECT_EQ(hud->CurrentScreen(), Ref<UiScreen>(hud->dieChoiceScreen));
  EXPECT_THAT(published, testing::ElementsAre(HudScreenId::DieChoice));
  EXPECT_THAT(extended, testing::ElementsAre(true));
  View()->RefreshNodeStates();
  for (const Ref<RunMapNode>& other : choices.Where([&](Ref<RunMapNode> node) { return node != chosen; })) {
    EXPECT_FALSE(other->isReachable);
    EXPECT_EQ(other->GetState(), RunMapNodeState::Closed);
  }
}

// A visitor who waits on the way to a stop came as a surprise before the stop: the stop's panel names them, and a stop
// with no one on the way says nothing of the kind.
TEST_F(MapTravel, AStopWithAVisitorOnTheWayNamesThemAndOneWithoutSaysNothing) {
  OpenMap();
  CharacterOfferTable::rules.Clear();
  const Ref<RunMapNode> here = View()->PositionNode();
  const List<Ref<RunMapNode>> choices = here->outgoing.Where([](Ref<RunMapNode> node) { return node->record; });
  ASSERT_GE(choices.Count(), 2) << "the map offers fewer than two stops to compare";
  const auto visit = New<NodeOfferRecord>();
  visit->offer = CharacterTable::offers.At("fireflies-dance");
  visit->firstNode = choices[0];
  visit->secondNode = here;
  choices[0]->record->attachment = visit;
  choices[1]->record->attachment = nullptr;

  const Ref<TextLabel> line = View()->infoPanel->visitText;
  Click(choices[0]);
  RunSeconds(0.5f);
  ASSERT_TRUE(TravelButton()->CanClick());
  EXPECT_TRUE(line->GetGameObject()->ActiveInHierarchy()) << "nothing says that someone waits on the way";
  EXPECT_THAT(line->GetText(), testing::HasSubstr(visit->offer->profile->title));
  Click(choices[1]);
  RunSeconds(0.5f);
  EXPECT_FALSE(line->GetGameObject()->ActiveInHierarchy()) << "a visitor is named on a way where none waits";

  // A visit that the story brings on arrival, as the Pedlar's at a new profile's first stop, meets the party on any
  // way, and comes in place of the one waiting on the link.
  const auto arrival = New<CharacterOfferRule>();
  arrival->id = "a-visit-on-arrival";
  arrival->offer = CharacterTable::offers.At("pedlar-greets");
  arrival->level = GameManager::Instance()->currentSave->GetDifficultyLevel();
  arrival->wins = GameManager::Instance()->currentSave->GetWinsAtLevel();
  CharacterOfferTable::rules.Add(arrival->id, arrival);
  for (const Ref<RunMapNode>& stop : {choices[0], choices[1]}) {
    Click(stop);
    RunSeconds(0.5f);
    EXPECT_TRUE(line->GetGameObject()->ActiveInHierarchy()) << "the visit on arrival goes unnamed";
    EXPECT_THAT(line->GetText(), testing::HasSubstr(arrival->offer->profile->title));
  }
}

// The stop that ends the first map holds a chain of fights, and its first winning claim leads straight into the next:
// its panel says how many it holds, where other stops show their kind alone.
TEST_F(MapTravel, AStopThatHoldsSeveralFightsSaysHowManyBesideItsKind) {
  OpenMap();
  CharacterOfferTable::rules.Clear();
  const List<Ref<RunMapNode>> choices =
      View()->PositionNode()->outgoing.Where([](Ref<RunMapNode> node) { return node->record; });
  ASSERT_GE(choices.Count(), 2) << "the map offers fewer than two stops to compare";
  choices[0]->record->type = CommandType::PlaceEncounterNode;
  choices[1]->record->type = CommandType::EncounterNode;
  const Ref<TextLabel> kind = View()->infoPanel->kindLabel->text;
  Click(choices[0]);
  RunSeconds(0.5f);
  EXPECT_EQ(kind->GetText(), "Gateway · 2 fights");
  Click(choices[1]);
  RunSeconds(0.5f);
  EXPECT_THAT(kind->GetText(), testing::Not(testing::HasSubstr("fights")));
}

// The stop that ends the first map was named a gateway and said nothing more, so a player could not tell that its
// fights come in a row and close the first half of the journey: its panel says so, in the book's words for it, and
// the planet's line beneath no longer calls them the road's usual fights.
TEST_F(MapTravel, TheGateThatEndsTheFirstMapSaysWhatAGateIsAndOtherStopsDoNot) {
  OpenMap();
  CharacterOfferTable::rules.Clear();
  const Ref<RunMapNode> gate = View()->nodes.Find(
      [](Ref<RunMapNode> node) { return node->record && node->record->type == CommandType::PlaceEncounterNode; });
  ASSERT_TRUE(gate) << "the first map has no gate at its end";
  const Ref<RunMapNode> other = View()->PositionNode()->outgoing.Find(
      [](Ref<RunMapNode> node) { return node->record && node->record->type != CommandType::PlaceEncounterNode; });
  ASSERT_TRUE(other);
  const Ref<TextLabel> note = View()->infoPanel->kindNote;
  Click(gate);
  RunSeconds(0.5f);
  ASSERT_TRUE(note->GetGameObject()->ActiveInHierarchy()) << "nothing says what a gate is";
  EXPECT_EQ(note->GetText(), KeywordTable::Get(MapNodeInfoPanel::kGateKeyword)->description);
  const Ref<TextLabel> planet = View()->unlockPanel->meaning;
  const std::string usual = UiTextTable::Get(PlaceUnlockPanel::kUsualFightsKey)->text;
  EXPECT_FALSE(planet->GetGameObject()->ActiveInHierarchy() && Contains(planet->GetText(), usual))
      << "the gate's own fights are called the road's usual ones";
  Click(other);
  RunSeconds(0.5f);
  EXPECT_FALSE(note->GetGameObject()->ActiveInHierarchy()) << "an ordinary stop is explained as a gate";
}

// The word on seals sends the party to a repair stop: it once came at a fixed stop of the journey, sometimes just past
// the mender's hut. It comes at the first choice of the way after a die of the party is sealed, before other tips.
TEST_F(MapTravel, TheWordOnSealsComesOnceADieOfThePartyIsSealedAndNotBefore) {
  OpenMap();
  const auto tips = TipDirector::Instance();
  for (const Ref<TipRecords>& records : {tips->Records(), GameManager::Instance()->currentSave->tips}) {
    records->tipsEnabled = true;
    records->shown.Clear();
    records->ClearPending();
  }
  RunManager::Instance()->SetUpgradePoints(4);
  const List<Ref<Die>> party = DiceInventory::Instance()->party;
  ASSERT_GE(party.Count(), 2);
  // The mark may sit on a side of the die that does not face the player, so the word names each die that wears one.
  const struct {
    int level;
    List<Ref<Die>> sealed;
  } cases[] = {{1, {party[0]}}, {6, {}}, {9, {party[1]}}, {9, {party[0], party[1]}}};
  for (const auto& [level, sealed] : cases) {
    RunManager::Instance()->level = level;
    for (const Ref<Die>& die : party) die->sealedFaces.Clear();
    for (const Ref<Die>& die : sealed) die->sealedFaces.Add(2);
    const Ref<TipDefinition> row = tips->FindTip({}).row;
    ASSERT_EQ(row && row->tipId == TipId::Seals, !sealed.IsEmpty()) << "at stop " << level;
    if (sealed.IsEmpty()) continue;
    const std::string said = row->SpokenText();
    for (const Ref<Die>& die : sealed) EXPECT_THAT(said, testing::HasSubstr(die->definition->title)) << level;
    for (const Ref<Die>& other : party.Where([&](Ref<Die> die) {
           return !sealed.Any([&](Ref<Die> one) { return one->definition == die->definition; });
         }))
      EXPECT_THAT(said, testing::Not(testing::HasSubstr(other->definition->title)));
    EXPECT_TRUE(DialogueTable::CanBeSpoken(said)) << said;
  }
}

TEST_F(MapTravel, AStopThatALessonPointsAtAgainKeepsItsCardAndItsTravelButtonAtTheClick) {
  OpenMap();
  const Ref<RunMapNode> chosen = View()->PositionNode()->outgoing.First();
  Click(chosen);
  RunSeconds(0.5f);
  ASSERT_TRUE(TravelButton()->CanClick());
  // The lesson shows the stop first to be read, then points at it again on the way to Travel.
  const auto canvasRoot = GameObject::Find(RunTutorial::kCanvasRootName)->GetComponent<RectTransform>();
  const Ref<WorldMarker> marker = guided_step::PointAtTarget(
      guided_step::kMarkerPrefab, canvasRoot, {.target = chosen->GetTransform(), .expected = chosen->GetGameObject()});
  ASSERT_TRUE(GameManager::Instance()->tutorialRestricted);
  Click(chosen);
  RunSeconds(0.5f);
  EXPECT_FALSE(marker) << "the click used the marker";
  EXPECT_TRUE(chosen->selected);
  EXPECT_TRUE(TravelButton()->CanClick()) << "the card went away under the lesson";
  guided_step::SetRestriction(false);
}

TEST_F(MapTravel, AnArrowThatStopsShortOfAStopReachesOnIntoItAndOneAlreadyOnItStaysPut) {
  OpenMap();
  const Ref<RunMapNode> stop = View()->PositionNode()->outgoing.First();
  const auto canvasRoot = GameObject::Find(RunTutorial::kCanvasRootName)->GetComponent<RectTransform>();
  struct Case {
    Vec2 offset;
    float angle;
    bool reaches;
  };
  // From below, as the map lessons point, and from the right; then from the stop's middle, and from above with the
  // arrow pointing away, where nothing lies ahead of it.
  for (const Case& each :
       {Case{{-14, -80}, 180, true}, Case{{90, -12}, -90, true}, Case{{0, 0}, 0, false}, Case{{0, 80}, 180, false}}) {
    const Ref<WorldMarker> marker = guided_step::PointAtTarget(guided_step::kMarkerPrefab, canvasRoot,
                                                               {.target = stop->GetTransform(),
                                                                .offset = each.offset,
                                                                .angle = each.angle,
                                                                .expected = stop->GetGameObject()});
    RunSeconds(0.3f);
    const std::string name = fmt::format("from ({}, {}) at {}", each.offset.x, each.offset.y, each.angle);
    EXPECT_EQ(glm::length(marker->reach->AnchoredPosition()) > 0, each.reaches) << name;
    if (each.reaches) {
      for (const std::string& fault : LessonLayoutFaults()) ADD_FAILURE() << name << ": " << fault;
    }
    marker->Remove();
    RunFrame();
  }
  guided_step::SetRestriction(false);
}

TEST_F(MapTravel, TheLessonsArrowShowsByItsFillOnTheGoldTravelButtonAsOnTheSky) {
  OpenMap();
  const Ref<RunMapNode> stop = View()->PositionNode()->outgoing.First();
  Click(stop);
  RunSeconds(0.5f);
  const auto canvasRoot = GameObject::Find(RunTutorial::kCanvasRootName)->GetComponent<RectTransform>();
  const Color gold = TravelButton()->GetComponent<Graphic>()->color;
  struct Case {
    std::string_view what;
    Ref<Transform> target;
    Ref<Object> expected;
    Vec2 offset;
    float angle;
    bool dark;
  };
  // On the button, as the lesson puts it; under the button, on the sky; at a stop.
  const Ref<Transform> travel = TravelButton()->GetTransform();
  for (const Case& each : {Case{"on Travel", travel, TravelButton(), {-20, -52}, 90, true},
                           Case{"under Travel", travel, TravelButton(), {0, -110}, 180, false},
                           Case{"at a stop", stop->GetTransform(), stop->GetGameObject(), {-14, -80}, 180, false}}) {
    const Ref<WorldMarker> marker = guided_step::PointAtTarget(
        guided_step::kMarkerPrefab, canvasRoot,
        {.target = each.target, .offset = each.offset, .angle = each.angle, .expected = each.expected});
    RunSeconds(0.3f);
    EXPECT_EQ(marker->arrowFill->color != gold, each.dark) << each.what;
    EXPECT_EQ(marker->arrowRim->color == gold, each.dark) << each.what;
    marker->Remove();
    RunFrame();
  }
  guided_step::SetRestriction(false);
}

TEST_F(MapTravel, TheSidePanelTellsOfTheFightAtTheNodeTravelledTo) {
  OpenMap();
  CharacterOfferTable::rules.Clear();
  const Ref<RunMapNode> fight = View()->PositionNode()->outgoing.First();
  ASSERT_EQ(fight->nodeType, CommandType::EncounterNode);
  Click(fight);
  RunSeconds(0.5f);
  Click(TravelButton());
  // The node's dice are drawn first, and the button under them starts the fight for them.
  const Ref<DieDraftPanel> draft = hud->dieChoiceScreen.As<DieChoiceScreen>()->draftPanel;
  ASSERT_TRUE(RunUntil([&] { return draft->drawButton->CanClick(); }));
  Settle();
  Click(draft->drawButton);
  ASSERT_TRUE(RunUntil([&] { return draft->confirmButton->CanClick(); }));
  Settle();
  Click(draft->confirmButton);
  const Ref<MapNodeInfoPanel> info = View()->infoPanel;
  ASSERT_TRUE(RunUntil([&] { return hud->CurrentScreen() == Ref<UiScreen>(hud->boardScreen); }));
  Settle();

  EXPECT_TRUE(info->GetGameObject()->ActiveInHierarchy());
  EXPECT_TRUE(info->encounterFrame->ActiveInHierarchy());
  EXPECT_FALSE(info->travelButton->GetGameObject()->ActiveInHierarchy());
  EXPECT_EQ(info->title->GetText(), fight->place->title);
  EXPECT_FALSE(View()->idleHint->ActiveInHierarchy());
  EXPECT_FALSE(hud->runMapScreen->labels->GetGameObject()->ActiveInHierarchy()) << "the map's heading";
}

TEST_F(MapTravel, AGamepadChoosesANodeAndTravelsThere) {
  OpenMap();
  CharacterOfferTable::rules.Clear();
  const List<Ref<RunMapNode>> choices = View()->PositionNode()->outgoing;
  // The focus goes to a planet ahead, a submit shows what waits there, and the confirm button travels.
  for (int look = 0; look < 6 && !TravelButton()->CanClick(); ++look) {
    PressGamepad(*GamepadButtonOf(look == 0 ? InputActionId::Down : InputActionId::Right));
    PressGamepad(*GamepadButtonOf(InputActionId::Submit));
    RunSeconds(0.5f);
  }
  ASSERT_TRUE(TravelButton()->CanClick());
  PressGamepad(*GamepadButtonOf(InputActionId::Confirm));
  ASSERT_TRUE(RunUntil([&] { return hud->CurrentScreen() != Ref<UiScreen>(hud->runMapScreen); }));
  EXPECT_TRUE(choices.Contains(RunManager::Instance()->currentNode));
}

TEST_F(MapTravel, StillTravelsByMouseAfterALookAtTheHomeScreen) { TravelAfterALookAtHome(/*gamepad=*/false); }

TEST_F(MapTravel, StillTravelsByGamepadAfterALookAtTheHomeScreen) { TravelAfterALookAtHome(/*gamepad=*/true); }

TEST_F(MapTravel, TheMapSwitchBuildsShowsAndSavesTheNextMapOnce) {
  OpenMap();
  const Ref<RunManager> run = RunManager::Instance();
  const Ref<RunMap> first = run->currentMap;
  ASSERT_TRUE(run->nextMap);
  int built = 0;
  run->mapChanged.Add(Unowned([&built](Ref<RunMap>) { ++built; }));
  const auto step = [](CommandType type) {
    const auto command = New<ScriptCommand>();
    command->type = type;
    return command;
  };
  run->script = {step(CommandType::UnlockNotices), step(CommandType::MapStep)};
  run->scriptIndex = 0;
  run->Advance();
  ASSERT_TRUE(RunUntil([&] { return MapIsOpen(); }));
  Settle();

  // The next map begins where the first one ended, and the view shows it with the player at its start.
  const Ref<RunMap> next = run->currentMap;
  EXPECT_EQ(built, 1);
  EXPECT_NE(next, first);
  EXPECT_EQ(next->startPlace, first->endPlace);
  ASSERT_TRUE(View()->PositionNode());
  EXPECT_EQ(View()->PositionNode()->place, next->startPlace);
  EXPECT_TRUE(View()->FindNode(next->wayPlaces.Last()->id));
  SaveManager::FinishPendingWrites();
  GameManager::Instance()->ReloadCurrentSave();
  const Ref<RunRecord> saved = SaveManager::GetSavedRun();
  ASSERT_TRUE(saved);
  saved->AfterLoad();
  ASSERT_TRUE(saved->currentMap);
  const auto ids = [](Ref<RunMap> map) { return map->wayPlaces.Map([](const auto& place) { return place->id; }); };
  next->PrepareForSave();
  EXPECT_EQ(ids(saved->currentMap), ids(next));
}

/// Where every node and decoration of the map stands, by place.
std::map<std::string, Vec3> MarkerPositions(Ref<RunMapView> view) {
  std::map<std::string, Vec3> positions;
  for (const Ref<MapDecoration>& marker : FindObjectsOfType<MapDecoration>()) {
    positions["beside " + marker->place->id] = marker->GetTransform()->Position();
  }
  for (const Ref<RunMapNode>& node : view->nodes) positions[node->place->id] = node->GetTransform()->Position();
  return positions;
}

TEST_F(MapTravel, AContinuedMapKeepsItsNodesAndDecorationsWhereTheyWereAfterASidePlaceFoundNoSpot) {
  OpenMap();
  const Ref<RunMap> map = RunManager::Instance()->currentMap;
  ASSERT_TRUE(map->generator);
  // The generator's point of the way place nearest to a side place, from which the search for its spot starts.
  const auto searchStart = [&map](Ref<PlaceDefinition> side) {
    int nearest = -1;
    for (int i = 0; i < map->wayPlaces.Count(); ++i) {
      const Ref<PlaceDefinition> way = map->wayPlaces[i];
      if (way->kind == PlaceKind::Landmark || way->id == side->id) continue;
      if (nearest < 0 ||
          Distance(way->position, side->position) < Distance(map->wayPlaces[nearest]->position, side->position)) {
        nearest = i;
      }
    }
    const Vec2 extent{0.47f, 0.34f};
    return (map->wayPoints[nearest] + extent) / (2.0f * extent) * Vec2(kMapWidth, kMapHeight);
  };
  // Two side places that search far apart: the first finds everything around it taken, the second finds a spot.
  constexpr int kBlocked = MapGrid::kMaxSearchRadius + 1;
  const auto grid = New<MapGrid>(map->generator->grid->columns, map->generator->grid->rows);
  const auto cellsApart = [&grid](Vec2 a, Vec2 b) {
    return std::max(std::abs(grid->ColumnOf(a.x) - grid->ColumnOf(b.x)), std::abs(grid->RowOf(a.y) - grid->RowOf(b.y)));
  };
  const Ref<PlaceDefinition> crowded = map->sidePlaces.First();
  const Ref<PlaceDefinition> roomy = map->sidePlaces.Find(
      [&](Ref<PlaceDefinition> side) { return cellsApart(searchStart(side), searchStart(crowded)) > kBlocked + 1; });
  ASSERT_TRUE(roomy);
  map->sidePlaces = {crowded, roomy};
  map->sidePoints.Clear();
  map->generator->grid = grid;
  grid->MarkAround(searchStart(crowded).x, searchStart(crowded).y, kBlocked);
  hud->runMapScreen->mapView->Rebuild(map);
  RunFrame();
  const auto before = MarkerPositions(View());
  ASSERT_FALSE(before.contains("beside " + crowded->id));
  ASSERT_TRUE(before.contains("beside " + roomy->id));

  const Ref<RunRecord> saved = StoredAndReadBack();
  ASSERT_TRUE(saved);
  ASSERT_FALSE(saved->currentMap->generator);
  hud->runMapScreen->mapView->Restore(saved);
  RunFrame();
  EXPECT_EQ(MarkerPositions(View()), before);
}

TEST_F(MapTravel, AGuidedRunContinuedFromTheMenuKeepsItsLessonsAtItsStops) {
  Start(RunMode::Tutorial);
  // The guide is speaking by then; the stops were dealt out as the run began.
  RunSeconds(2);
  // Which ready-made content each stop holds: the guided run's shop and fights are lessons of their own.
  const auto contents = [&] {
    std::map<std::string, std::string> ids;
    for (const Ref<RunMapNode> node : View()->nodes) {
      if (node->record) ids[node->place->id] = node->record->id;
    }
    return ids;
  };
  const auto before = contents();
  ASSERT_TRUE(
      std::ranges::any_of(before, [](const auto& stop) { return stop.second != content_keys::kDefaultTemplate; }));

  const Ref<RunRecord> saved = StoredAndReadBack();
  ASSERT_TRUE(saved);
  View()->Restore(saved);
  RunFrame();
  EXPECT_EQ(contents(), before);
}

}  // namespace
}  // namespace pebblor
