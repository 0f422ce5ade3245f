#include <optional>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/events/character_offer_table.h"
#include "runlogic/data/progress/perk_table.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/map/view/run_map_view.h"
#include "runlogic/presentation/props/run_event_animator.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/run_record.h"
#include "runlogic/save/sections/content_unlocks.h"
#include "runlogic/save/sections/die_records.h"
#include "runlogic/save/sections/unlock_records.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/hud_screen.h"
#include "runlogic/ui/framework/widgets/hold_button.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/framework/world_marker.h"
#include "runlogic/ui/screens/draft/die_choice_screen.h"
#include "runlogic/ui/screens/draft/die_draft_panel.h"
#include "runlogic/ui/screens/hub/hub_screen.h"
#include "runlogic/ui/screens/inspect/inspect_panels.h"
#include "runlogic/ui/screens/inspect/inspect_screen.h"
#include "runlogic/ui/screens/inspect/inspection_panel.h"
#include "runlogic/ui/screens/inspect/scene_object_inspector.h"
#include "runlogic/ui/screens/map/map_node_info_panel.h"
#include "runlogic/ui/screens/map/run_map_screen.h"
#include "runlogic/ui/screens/pause/option_rows.h"
#include "runlogic/ui/screens/pause/pause_menu.h"
#include "runlogic/ui/screens/perks/perk_keys.h"
#include "runlogic/ui/screens/perks/perk_shop_screen.h"
#include "runlogic/ui/screens/results/run_result_panel.h"
#include "runlogic/ui/screens/run_setup/run_setup_screen.h"
#include "runlogic/ui/screens/run_setup/run_start_panel.h"
#include "runlogic/ui/screens/upgrade/die_upgrade_screen.h"
#include "scenes/menus/menu_fixture.h"
#include "scenes/menus/pointer_prefabs.h"
#include "scenes/widgets/widgets.h"
#include "support/scripted_player.h"

namespace pebblor {
namespace {

/// With the real run scene.
class RunEntry : public Menus {
 protected:
  void SetUp() override { RegisterScenes(); }
};

TEST_F(RunEntry, ARunStartedStraightAwayKeepsItsSaveUnderTheNameOfItsSlot) {
  LoadFirstScene(scene_names::kRun);
  ASSERT_TRUE(RunUntil(SaveManager::HasSavedRun, 20));
  SaveManager::FinishPendingWrites();
  EXPECT_EQ(Json::Parse(Files::Read(SaveManager::SlotPath(1)))["Name"].AsText(), "Slot 1");
}

TEST_F(RunEntry, ARunCanBeLeftContinuedAndGivenUp) {
  OpenMenuAsVeteran();
  Click(Captioned("New run"));
  ASSERT_TRUE(Reaches(scene_names::kRun));
  ASSERT_TRUE(RunUntil(SaveManager::HasSavedRun, 20));
  PressKey(Key::Escape);
  EXPECT_EQ(Time::Scale(), 0);
  Click(Captioned("Main menu"));
  AwaitMenu();
  EXPECT_EQ(Time::Scale(), 1);

  Click(Captioned("Continue"));
  ASSERT_TRUE(Reaches(scene_names::kRun));
  RunSeconds(2);
  PressKey(Key::Escape);
  // Giving up is held down, as on the main menu.
  Hover(Captioned("Hold to give up this run"));
  HoldMouse();
  RunSeconds(2.5f);
  ReleaseMouse();
  RunSeconds(3);
  const auto hud = FindObjectOfType<HudNavigator>();
  EXPECT_EQ(hud->CurrentScreen(), hud->hubScreen);
}

// By pad, submit is held on the give-up; the focus moving away while it is held is no hold of the give-up either.
TEST_F(RunEntry, ByPadThePausesGiveUpEndsTheRunOnlyAfterAWholeHoldOnIt) {
  OpenMenuAsVeteran();
  Click(Captioned("New run"));
  ASSERT_TRUE(Reaches(scene_names::kRun));
  ASSERT_TRUE(RunUntil(SaveManager::HasSavedRun, 20));
  bool ended = false;
  RunManager::Instance()->runEnded.Add(Unowned([&ended](bool, bool) { ended = true; }));
  const auto holdSouth = [](float seconds) {
    Input::FeedGamepadButton(GamepadButton::South, true);
    RunSeconds(seconds);
  };
  const auto releaseSouth = [] {
    Input::FeedGamepadButton(GamepadButton::South, false);
    RunSeconds(3);
  };
  Press({GamepadButton::Start, GamepadButton::DpadDown, GamepadButton::DpadDown, GamepadButton::DpadDown,
         GamepadButton::DpadDown});
  const Ref<HoldButton> giveUp = FindObjectOfType<PauseMenu>()->mainPage->abandonRunButton->hold;

  holdSouth(1);
  EXPECT_GT(giveUp->fill->FillAmount(), 0.3f) << "the fill shows the hold under way";
  releaseSouth();
  EXPECT_FALSE(ended) << "a hold cut short";
  EXPECT_EQ(giveUp->fill->FillAmount(), 0);

  holdSouth(0.5f);
  PressGamepad(GamepadButton::DpadDown);
  releaseSouth();
  EXPECT_FALSE(ended) << "a hold whose focus moved on to the next button";

  PressGamepad(GamepadButton::DpadUp);
  holdSouth(2.5f);
  releaseSouth();
  EXPECT_TRUE(ended);
}

/// Whether a line of the interface shows the text of this key.
bool ShowsText(std::string_view key) {
  const std::string text = UiTextTable::Get(key)->text;
  for (const auto& label : FindObjectsOfType<TextLabel>()) {
    if (label->GetGameObject()->ActiveInHierarchy() && label->GetText() == text) return true;
  }
  return false;
}

/// The run is written down only as it offers the next stops, so the pause menu tells what leaving a fight costs, and
/// Continue brings back the choice before the fight.
TEST_F(RunEntry, ThePauseMenuSaysThatAFightIsNotKeptAndContinueBringsBackTheChoiceBeforeIt) {
  OpenMenuAsVeteran();
  Click(Captioned("New run"));
  ASSERT_TRUE(Reaches(scene_names::kRun));
  ASSERT_TRUE(RunUntil(SaveManager::HasSavedRun, 20));
  const auto hud = FindObjectOfType<HudNavigator>();
  const Ref<RunMapView> map = hud->runMapScreen->mapView;
  ASSERT_TRUE(RunUntil([&] { return map->interactionEnabled && GameManager::Instance()->CanInteract(); }));
  RunSeconds(1);
  PressKey(Key::Escape);
  EXPECT_TRUE(ShowsText("PauseKeptAll"));
  PressKey(Key::Escape);

  const Ref<RunMapNode> fight = map->PositionNode()->outgoing.Find(
      [](Ref<RunMapNode> node) { return node->nodeType == CommandType::EncounterNode; });
  ASSERT_TRUE(fight);
  const std::string start = map->PositionNode()->place->id;
  const std::string fightPlace = fight->place->id;
  // No dealer steps in on the way.
  CharacterOfferTable::rules.Clear();
  Click(fight);
  RunSeconds(0.5f);
  Click(map->infoPanel->travelButton);
  const Ref<DieDraftPanel> draft = hud->dieChoiceScreen.As<DieChoiceScreen>()->draftPanel;
  ASSERT_TRUE(RunUntil([&] { return draft->drawButton->CanClick(); }));
  RunSeconds(1);
  // Past the map's choice, before the fight: only the choice is kept.
  PressKey(Key::Escape);
  EXPECT_TRUE(ShowsText("PauseKeptLastChoice"));
  PressKey(Key::Escape);
  Click(draft->drawButton);
  ASSERT_TRUE(RunUntil([&] { return draft->confirmButton->CanClick(); }));
  RunSeconds(1);
  Click(draft->confirmButton);
  ASSERT_TRUE(RunUntil([&] { return RunManager::Instance()->encounterState == EncounterState::Running; }));
  RunSeconds(2);

  PressKey(Key::Escape);
  EXPECT_TRUE(ShowsText("PauseKeptBeforeFight"));
  EXPECT_FALSE(ShowsText("PauseKeptAll"));
  Click(Captioned("Main menu"));
  AwaitMenu();
  Click(Captioned("Continue"));
  ASSERT_TRUE(Reaches(scene_names::kRun));
  const auto again = FindObjectOfType<HudNavigator>()->runMapScreen->mapView;
  ASSERT_TRUE(RunUntil([&] { return again->interactionEnabled && GameManager::Instance()->CanInteract(); }));
  EXPECT_EQ(again->PositionNode()->place->id, start);
  EXPECT_TRUE(again->PositionNode()->outgoing.Any([&](Ref<RunMapNode> node) { return node->place->id == fightPlace; }));
  EXPECT_NE(RunManager::Instance()->encounterState, EncounterState::Running);
}

// A visit on the way to a fight comes after the choice at which the run was written, so Continue brings back the run
// from before the visit too: in that fight the pause menu spoke only of the fight.
TEST_F(RunEntry, InAFightAfterAVisitOnTheWayThePauseMenuSaysThatTheVisitIsNotKeptEither) {
  OpenMenuAsVeteran();
  Click(Captioned("New run"));
  ASSERT_TRUE(Reaches(scene_names::kRun));
  ASSERT_TRUE(RunUntil(SaveManager::HasSavedRun, 20));
  const std::string runFile = SaveManager::FilePath(SaveManager::kRunFileName);
  const auto written = [&] {
    SaveManager::FinishPendingWrites();
    return Files::Read(runFile);
  };
  std::optional<std::string> keptAtTheVisit;
  RunManager::Instance()->characterDialogueRequested.Add(Unowned([&](Ref<CharacterOffer> offer) {
    if (offer) keptAtTheVisit = written();
  }));
  const auto inAFightAfterAVisit = [&] {
    return RunManager::Instance()->encounterState == EncounterState::Running &&
           GameManager::Instance()->CanInteract() && keptAtTheVisit == written();
  };
  {
    ScriptedPlayer player({}, 116001);
    ASSERT_TRUE(player.PlayOn(inAFightAfterAVisit));
  }
  RunSeconds(1);
  PressKey(Key::Escape);
  const auto pause = FindObjectOfType<PauseMenu>();
  ASSERT_TRUE(pause->root->ActiveSelf());
  EXPECT_EQ(pause->mainPage->keptNote->key, "PauseKeptBeforeVisitAndFight");
  EXPECT_TRUE(ShowsText("PauseKeptBeforeVisitAndFight"));
}

// What a stop in a place gives comes between two writings of the run with the level and the script where they were:
// the note must not say that all is kept once anything has changed.
TEST_F(RunEntry, ThePauseMenuSaysThatAllIsKeptOnlyWhileTheRunIsAsItWasWritten) {
  OpenMenuAsVeteran();
  Click(Captioned("New run"));
  ASSERT_TRUE(Reaches(scene_names::kRun));
  ASSERT_TRUE(RunUntil(SaveManager::HasSavedRun, 20));
  const Ref<RunMapView> map = FindObjectOfType<HudNavigator>()->runMapScreen->mapView;
  ASSERT_TRUE(RunUntil([&] { return map->interactionEnabled && GameManager::Instance()->CanInteract(); }));
  RunManager::Instance()->AddCoins(5);
  PressKey(Key::Escape);
  EXPECT_TRUE(ShowsText("PauseKeptLastChoice"));
  EXPECT_FALSE(ShowsText("PauseKeptAll"));
}

// A place's track used to be written only once an upgrade due after its stop was done: a player who left on the
// upgrade screen, told that all was kept, played the won stop again.
TEST_F(RunEntry, AStopWonInAPlaceComesBackWithItsUpgradeForAPlayerWhoLeavesOnTheUpgradeScreen) {
  OpenMenuAsVeteran();
  Click(Captioned("New run"));
  ASSERT_TRUE(Reaches(scene_names::kRun));
  ASSERT_TRUE(RunUntil(SaveManager::HasSavedRun, 20));
  const auto onUpgradeInPlace = [] {
    const auto hud = FindObjectOfType<HudNavigator>();
    return RunManager::Instance()->placeSceneActive && hud->CurrentScreen() == Ref<UiScreen>(hud->dieUpgradeScreen) &&
           GameManager::Instance()->CanInteract();
  };
  {
    ScriptedPlayer player({}, 9);
    ASSERT_TRUE(player.PlayOn(onUpgradeInPlace));
  }
  RunSeconds(1);
  const auto run = RunManager::Instance();
  const int points = run->upgradePoints;
  const int coins = run->coins;
  const List<std::string> dice = DiceInventory::Instance()->RosterNames();
  PressKey(Key::Escape);
  EXPECT_TRUE(ShowsText("PauseKeptAll"));
  Click(Captioned("Main menu"));
  AwaitMenu();

  Click(Captioned("Continue"));
  ASSERT_TRUE(Reaches(scene_names::kRun));
  EXPECT_TRUE(RunUntil(onUpgradeInPlace, 10)) << "Continue comes back to the upgrade";
  const auto again = RunManager::Instance();
  EXPECT_EQ(again->upgradePoints, points);
  EXPECT_EQ(again->coins, coins);
  EXPECT_EQ(DiceInventory::Instance()->RosterNames(), dice);
}

TEST_F(RunEntry, TheRunSetUpPassesItsModeOnAndTheStartPanelStartsTheRun) {
  LoadFirstScene(scene_names::kRunSetup);
  ASSERT_TRUE(Reaches(scene_names::kRunSetup));
  const auto setup = FindObjectOfType<RunSetupScreen>();
  setup->options->modeDropdown->SetValue(1);
  Click(setup->options->selectLastButton);
  EXPECT_EQ(setup->options->SecondChoice(), 10);
  Click(setup->buttons->thirdButton);
  ASSERT_TRUE(Reaches(scene_names::kRun));
  EXPECT_EQ(GameManager::Instance()->gameMode, GameMode::Hard);

  RunSeconds(1);
  const auto panel = FindObjectOfType<RunStartPanel>();
  EXPECT_FALSE(panel->continueButton->GetGameObject()->ActiveSelf());
  Click(panel->newRunButton);
  RunSeconds(1);
  EXPECT_FALSE(panel);
}

/// A run that has just begun, ended as it would be at its last fight, and the scenes after it played by hand as far
/// as the scene that follows the run. Tells whether the run's result was shown on the way.
bool EndTheRunAndPressOn(bool won) {
  constexpr int kMostPresses = 120;
  const auto run = RunManager::Instance();
  run->destination = PlaceTable::Get("Battle");
  run->EndRun(won);
  const auto isOn = [](Ref<Component> component) { return component->GetGameObject()->ActiveInHierarchy(); };
  bool sawResult = false;
  for (int press = 0; press < kMostPresses && Scenes::ActiveName() == scene_names::kRun; ++press) {
    const auto hud = FindObjectOfType<HudNavigator>();
    const auto result = hud->hubScreen.As<HubScreen>()->rewardPanel;
    const auto room = hud->inspectScreen.As<InspectScreen>()->inspector;
    sawResult |= isOn(result);
    if (isOn(result) && isOn(result->continueButton)) {
      Click(result->continueButton);
    } else if (isOn(room->continueButton)) {
      Click(room->continueButton);
    } else if (isOn(room->closeButton)) {
      Click(room->closeButton);
    } else {
      ClickAt(ScreenPointOf(hud->CurrentScreen()));
    }
    RunSeconds(0.5f);
  }
  return sawResult;
}

// The run's credit to the profile, the next level among it, came only with the journey's end's Continue, while the
// pause menu there said that the run had not been kept. The coins of a won run, which only the way on takes to the
// perk shop, were lost too; and the pause menu offered to give up the run that was over, which did nothing. At the
// guided run's end, whose coins go nowhere, the pause menu said all was kept while the screen under it said the coins
// stay behind.
TEST_F(RunEntry, ARunLeftAtTheJourneysEndKeepsWhatItEarnedAndThePauseMenuSaysSo) {
  OpenMenuAsVeteran();
  struct Case {
    bool won;
    int coins;
    std::string_view note;
    bool byPad = false;
    bool guided = false;
  };
  // A win opens the perk shop as it is credited, and its coins are then bound for it.
  for (const Case& ending :
       {Case{true, 7, "PauseKeptRunOverCoinsAsStardust"}, Case{false, 7, "PauseKeptRunOver"},
        Case{true, 0, "PauseKeptRunOver", true}, Case{true, 7, "PauseKeptRunOverCoinsStay", false, true}}) {
    SCOPED_TRACE(fmt::format("won {} with {} coins, by pad {}, guided {}", ending.won, ending.coins, ending.byPad,
                             ending.guided));
    Click(Captioned("New run"));
    ASSERT_TRUE(Reaches(scene_names::kRun));
    ASSERT_TRUE(RunUntil(SaveManager::HasSavedRun, 20));
    // The guided run is credited as it ends only on a newcomer's profile, which has reached no level yet.
    if (ending.guided) Save()->contentUnlocks->Reset();
    const int highest = Save()->contentUnlocks->HighestLevel();
    const int stardust = Save()->metaPoints;
    const auto run = RunManager::Instance();
    run->destination = PlaceTable::Get("Battle");
    run->coins = ending.coins;
    run->isTutorial = ending.guided;
    run->EndRun(ending.won);
    const auto hud = FindObjectOfType<HudNavigator>();
    const auto result = hud->hubScreen.As<HubScreen>()->rewardPanel;
    const auto atTheEnd = [&] { return result->continueButton->GetGameObject()->ActiveInHierarchy(); };
    for (int press = 0; press < 40 && !atTheEnd(); ++press) {
      ClickAt(ScreenPointOf(hud->CurrentScreen()));
      RunSeconds(0.5f);
    }
    ASSERT_TRUE(atTheEnd());
    // What the screen after this one tells of the coins of this very run.
    ASSERT_TRUE(hud->creditedRun);
    const Ref<InspectionPanel> coinsLine = hud->runEventAnimator->inspectionPanel;
    const auto told = New<InspectionRequest>();
    told->data = hud->creditedRun;
    coinsLine->Show(told);
    const bool toldTheyStay = coinsLine->pointsLabel->GetGameObject()->ActiveInHierarchy() &&
                              coinsLine->pointsLabel->key == InspectionPanel::kCoinsStayKey;
    coinsLine->SetActiveIfChanged(false);
    EXPECT_EQ(toldTheyStay, ending.note == "PauseKeptRunOverCoinsStay");
    ending.byPad ? PressGamepad(GamepadButton::Start) : PressKey(Key::Escape);
    EXPECT_TRUE(ShowsText(ending.note));
    EXPECT_FALSE(Captioned("Hold to give up this run"));
    if (ending.byPad) {
      // From the first of the options to the way to the menu, below the compendium.
      Press({GamepadButton::DpadDown, GamepadButton::DpadDown, GamepadButton::DpadDown, GamepadButton::DpadDown,
             GamepadButton::South});
    } else {
      Click(Captioned("Main menu"));
    }
    AwaitMenu();
    const Ref<SaveData> stored = SaveManager::LoadSlot();
    if (ending.won) EXPECT_GT(stored->contentUnlocks->HighestLevel(), highest);
    const bool kept = ending.note == "PauseKeptRunOverCoinsAsStardust";
    EXPECT_EQ(stored->metaPoints, stardust + (kept ? ending.coins * PerkShopScreen::kCurrencyPerPoint : 0));
  }
}

/// What a run's credit changes in the profile.
struct Credited {
  int highestLevel = 0;
  int carryPoints = 0;
  int unlockedDice = 0;
  bool operator==(const Credited&) const = default;
  friend void PrintTo(const Credited& credit, std::ostream* out) {
    *out << fmt::format("level {}, points {}, dice {}", credit.highestLevel, credit.carryPoints, credit.unlockedDice);
  }
};

Credited CreditOf(Ref<SaveData> save) {
  int dice = 0;
  for (const auto& [name, unlocked] : save->dieRecords->unlocked) dice += unlocked;
  return {save->contentUnlocks->HighestLevel(), save->carryPoints, dice};
}

// The credit is on the disk as the run ends, before any press, so that a game killed there keeps it; the room after
// the journey's end shows that same credit, and neither the Continue that leads there nor the room adds it again.
TEST_F(RunEntry, ARunIsCreditedOnceOnTheDiskAsItEndsAndTheRoomShowsThatCredit) {
  OpenMenuAsVeteran();
  Click(Captioned("New run"));
  ASSERT_TRUE(Reaches(scene_names::kRun));
  ASSERT_TRUE(RunUntil(SaveManager::HasSavedRun, 20));
  const Credited before = CreditOf(Save());
  const auto run = RunManager::Instance();
  // Enough levels to reach the goal of new dice, which draws and unlocks some.
  run->level = InspectProgress::kGoal - before.carryPoints;
  run->destination = PlaceTable::Get("Battle");
  run->EndRun(true);
  SaveManager::FinishPendingWrites();
  const Ref<SaveData> onDisk = SaveManager::LoadSlot();
  const Credited credited = CreditOf(onDisk);
  EXPECT_FALSE(onDisk->savedRun) << "an ended run is not offered to continue";
  EXPECT_GT(credited.highestLevel, before.highestLevel);
  EXPECT_EQ(credited.carryPoints, 0);
  EXPECT_EQ(credited.unlockedDice, before.unlockedDice + InspectRequest::kNewDiceCount);

  const auto hud = FindObjectOfType<HudNavigator>();
  const auto result = hud->hubScreen.As<HubScreen>()->rewardPanel;
  for (int press = 0; press < 40 && hud->CurrentScreen() != hud->inspectScreen; ++press) {
    const bool atTheEnd = result->continueButton->GetGameObject()->ActiveInHierarchy();
    atTheEnd ? Click(result->continueButton) : ClickAt(ScreenPointOf(hud->CurrentScreen()));
    RunSeconds(0.5f);
  }
  ASSERT_EQ(hud->CurrentScreen(), hud->inspectScreen);
  const auto room = hud->inspectScreen.As<InspectScreen>();
  const Ref<LocalizedLabel> gain = room->meter->runGainLabel;
  // The room brings out what the run opened, each to be put away, before its meter counts the run's points.
  for (int press = 0; press < 40 && !gain->GetGameObject()->ActiveInHierarchy(); ++press) {
    if (room->inspector->closeButton->GetGameObject()->ActiveInHierarchy()) Click(room->inspector->closeButton);
    RunSeconds(0.5f);
  }
  ASSERT_TRUE(gain->GetGameObject()->ActiveInHierarchy());
  EXPECT_EQ(gain->text->GetText(),
            fmt::format(fmt::runtime(UiTextTable::Get(ProgressMeterPanel::kRunGainFillsKey)->text),
                        InspectProgress::kGoal - before.carryPoints));
  // As a second Continue would ask for the room.
  RunManager::Instance()->RequestInspect(true);
  RunSeconds(1);
  SaveManager::FinishPendingWrites();
  EXPECT_EQ(CreditOf(SaveManager::LoadSlot()), credited);
}

// A guided run played again, past the profile's first level, earns nothing: its journey's end leads to the title.
TEST_F(RunEntry, AGuidedRunPlayedAgainCreditsNothingAsItEndsNorOnTheWayToTheTitle) {
  OpenMenuAsVeteran();
  Save()->contentUnlocks->TryUnlockNextLevel(true);
  SaveManager::Save();
  SceneTransition::Go({.sceneName = std::string(scene_names::kRun), .runMode = RunMode::Tutorial});
  ASSERT_TRUE(Reaches(scene_names::kRun));
  RunSeconds(2);
  const auto run = RunManager::Instance();
  ASSERT_TRUE(run->isTutorial && run->isActive);
  const Credited before = CreditOf(Save());
  ASSERT_GE(before.highestLevel, 0);
  run->level = InspectProgress::kGoal;
  run->EndRun(true);
  SaveManager::FinishPendingWrites();
  EXPECT_EQ(CreditOf(SaveManager::LoadSlot()), before);
  for (int press = 0; press < 40 && Scenes::ActiveName() == scene_names::kRun; ++press) {
    const auto hud = FindObjectOfType<HudNavigator>();
    if (hud && hud->CurrentScreen()) {
      const auto result = hud->hubScreen.As<HubScreen>()->rewardPanel;
      const bool atTheEnd = result->continueButton->GetGameObject()->ActiveInHierarchy();
      atTheEnd ? Click(result->continueButton) : ClickAt(ScreenPointOf(hud->CurrentScreen()));
    }
    RunSeconds(0.5f);
  }
  AwaitMenu();
  EXPECT_EQ(CreditOf(SaveManager::LoadSlot()), before);
}

TEST_F(RunEntry, AWonAndALostRunShowTheirResultAndLeadIntoTheNextRun) {
  OpenMenuAsVeteran();
  Click(Captioned("New run"));
  ASSERT_TRUE(Reaches(scene_names::kRun));
  ASSERT_TRUE(RunUntil(SaveManager::HasSavedRun, 20));

  // A win goes to the perk shop, which it has opened, and the shop starts the next run. The coins go there to be
  // spent, and are not kept as stardust on the way as well.
  const int stardust = Save()->metaPoints;
  EXPECT_TRUE(EndTheRunAndPressOn(true));
  ASSERT_TRUE(Reaches(scene_names::kPerkShop));
  Ref<SaveData> stored = SaveManager::LoadSlot();
  EXPECT_EQ(stored->metaPoints, stardust);
  EXPECT_EQ(stored->wins, 1);
  EXPECT_EQ(stored->runHistory.Count(), 1);
  EXPECT_FALSE(stored->savedRun);
  EXPECT_TRUE(stored->unlockRecords->GetValue(PerkTable::Get(perk_keys::kPerkShop)));
  RunSeconds(1);
  PressGamepad(GamepadButton::North);
  ASSERT_TRUE(Reaches(scene_names::kRun));
  ASSERT_TRUE(RunUntil(SaveManager::HasSavedRun, 20));
  EXPECT_TRUE(RunManager::Instance()->isActive);

  // A loss ends as cleanly: the shop, now open, comes again and leads on.
  EXPECT_TRUE(EndTheRunAndPressOn(false));
  ASSERT_TRUE(Reaches(scene_names::kPerkShop));
  stored = SaveManager::LoadSlot();
  EXPECT_EQ(stored->wins, 1);
  EXPECT_EQ(stored->runHistory.Count(), 2);
  EXPECT_FALSE(stored->savedRun);
  RunSeconds(1);
  PressGamepad(GamepadButton::North);
  ASSERT_TRUE(Reaches(scene_names::kRun));
  EXPECT_TRUE(RunUntil(SaveManager::HasSavedRun, 20));
}

TEST_F(Menus, AMarkerFollowsItsTargetAndLetsOnlyThatThroughTheTutorialGate) {
  OpenMenu();
  const auto canvas = Canvas::CreateOnScreen("Tutorial");
  ui::Empty(canvas).Size(Canvas::kReferenceSize);
  const auto target = GameObject::Create("Target");
  const auto marker = BuildWorldMarker(nullptr);
  marker->PointAt(target->GetTransform(), canvas->GetTransform(), {0, 0}, target, 0);
  target->GetTransform()->SetPosition({0.3f, 0.2f, 0});
  RunFrames(1);
  EXPECT_LT(glm::distance(ScreenPointOf(marker), ScreenPointOf(target)), 1);

  const auto game = GameManager::Instance();
  EXPECT_FALSE(game->IsTutorialTarget(canvas));
  EXPECT_TRUE(game->IsTutorialTarget(target));
  RunFrames(1);
  EXPECT_FALSE(marker);
  EXPECT_FALSE(game->tutorialRestricted);
}

}  // namespace
}  // namespace pebblor
