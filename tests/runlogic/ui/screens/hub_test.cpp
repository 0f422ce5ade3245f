#include <functional>

#include <gmock/gmock.h>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>
#include "engine/animation/animator.h"
#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/presentation/props/run_event_animator.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/screens/inspect/inspection_panel.h"
#include "runlogic/ui/screens/scene_adapters/counter_fade_adapter.h"
#include "runlogic/ui/screens/shared/badges.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "runlogic/actions/commands/command.h"
#include "runlogic/actions/commands/command_kinds.h"
#include "runlogic/actions/commands/command_outcome.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/data/encounters/encounter_twist_table.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/data/events/tip_table.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/data/progress/milestone_table.h"
#include "runlogic/data/progress/perk_table.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/data/run/command_template_table.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/texts/dialogue_table.h"
#include "runlogic/data/texts/keyword_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/framework/scene_change/scene_names.h"
#include "runlogic/framework/scene_change/scene_transition.h"
#include "runlogic/framework/tip_director.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/map/view/run_map_view.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/presentation/dialogue/speech_request.h"
#include "runlogic/presentation/planet/planet_showcase.h"
#include "runlogic/presentation/props/counter_prop.h"
#include "runlogic/run/current_save.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/content_unlocks.h"
#include "runlogic/save/sections/die_records.h"
#include "runlogic/save/sections/tip_records.h"
#include "runlogic/save/sections/unlock_records.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/message_placement.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/nav_arrows.h"
#include "runlogic/ui/framework/widgets/scrolling_list.h"
#include "runlogic/ui/framework/widgets/small_widgets.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/framework/widgets/world_anchored_label.h"
#include "runlogic/ui/screens/codex/codex_launcher.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/home/hud_home_screen.h"
#include "runlogic/ui/screens/hub/die_recruit_panel.h"
#include "runlogic/ui/screens/hub/gear_reveal_panel.h"
#include "runlogic/ui/screens/hub/hub_panel.h"
#include "runlogic/ui/screens/hub/hub_requests.h"
#include "runlogic/ui/screens/hub/hub_screen.h"
#include "runlogic/ui/screens/hub/relic_step_panel.h"
#include "runlogic/ui/screens/hub/seeded_choice_panel.h"
#include "runlogic/ui/screens/inspect/inspect_panels.h"
#include "runlogic/ui/screens/inspect/inspect_screen.h"
#include "runlogic/ui/screens/inspect/inspectable_object.h"
#include "runlogic/ui/screens/inspect/milestone_placement.h"
#include "runlogic/ui/screens/inspect/scene_object_inspector.h"
#include "runlogic/ui/screens/map/map_node_info_panel.h"
#include "runlogic/ui/screens/map/run_map_screen.h"
#include "runlogic/ui/screens/party/gear_assign_panel.h"
#include "runlogic/ui/screens/party/gear_assign_screen.h"
#include "runlogic/ui/screens/perks/perk_keys.h"
#include "runlogic/ui/screens/relics/relic_bar_panel.h"
#include "runlogic/ui/screens/relics/relic_card.h"
#include "runlogic/ui/screens/relics/relic_icon.h"
#include "runlogic/ui/screens/relics/relic_reward_screen.h"
#include "runlogic/ui/screens/relics/relic_swap_panel.h"
#include "runlogic/ui/screens/report/command_report_panel.h"
#include "runlogic/ui/screens/report/outcome_event_entries.h"
#include "runlogic/ui/screens/report/outcome_event_lists.h"
#include "runlogic/ui/screens/report/outcome_summaries.h"
#include "runlogic/ui/screens/report/report_parts.h"
#include "runlogic/ui/screens/results/run_result_panel.h"
#include "runlogic/ui/screens/results/run_result_sections.h"
#include "runlogic/ui/screens/results/story_popup_panel.h"
#include "runlogic/ui/screens/rewards/encounter_reward_panel.h"
#include "runlogic/ui/screens/scene_adapters/encounter_reward_adapter.h"
#include "runlogic/ui/screens/shop/offer_rows.h"
#include "runlogic/ui/screens/shop/offer_slots.h"
#include "runlogic/ui/screens/shop/stock_panel.h"
#include "runlogic/ui/screens/upgrade/die_upgrade_panel.h"
#include "runlogic/ui/screens/upgrade/upgrade_die_picker.h"
#include "runlogic/ui/screens/upgrade/upgrade_option_panel.h"
#include "scenes/fight/reward_preview.h"
#include "scenes/hub/keepsake_room.h"
#include "scenes/hub/offer_cards.h"
#include "scenes/input_bindings.h"
#include "scenes/scenes.h"
#include "support/engine_test.h"
#include "support/lesson_layout.h"
#include "support/run_fixture.h"
#include "support/scripted_player.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

using enum OutcomeEventCode;
using testing::ElementsAre;

/// An ordinary run, interrupted at its first step by a command that is about to finish.
class Hub : public testing::Test {
 protected:
  void SetUp() override {
    RegisterScenes();
    LoadFirstScene(scene_names::kRun);
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == scene_names::kRun; }));
    hud = FindObjectOfType<HudNavigator>();
    GameManager::Instance()->dialoguesDisabled = true;
    RunSeconds(3);
    CommandQueue::CreateCommand(CommandType::FightNode, 1, "");
  }

  void TearDown() override { hud = nullptr; }

  Ref<HubScreen> Screen() const { return hud->hubScreen.As<HubScreen>(); }
  Ref<HubPanel> Steps() const { return Screen()->hubPanel; }
  Ref<SceneObjectInspector> Room() const { return hud->inspectScreen.As<InspectScreen>()->inspector; }
  static Ref<RelicDefinition> RelicRow(int index) { return RelicTable::relics.Rows()[index]; }
  static bool IsOn(Ref<Component> component) { return component->GetGameObject()->ActiveInHierarchy(); }

  static void Await(Ref<Component> component) {
    ASSERT_TRUE(RunUntil([&] { return IsOn(component); }, 30)) << component->GetGameObject()->name;
    RunSeconds(0.5f);
  }

  static void Press(Ref<Component> component) {
    Await(component);
    Click(component);
  }

  /// Enter and Space leave a page whose main button only a click or the gamepad's confirm presses; then it is clicked.
  static void PassByButtonAlone(Ref<UiButton> button) {
    Await(button);
    PressKey(Key::Enter);
    PressKey(Key::Space);
    RunSeconds(1);
    EXPECT_TRUE(IsOn(button)) << button->GetGameObject()->name;
    Click(button);
  }

  static void Send(InputActionId id) {
    InputManager::Instance()->Dispatch(id, {0, 0}, true, 0);
    RunFrame();
  }

  /// Clicks on the result until its reward panel shows, and confirms that.
  void ClickOnToTheRewardAndConfirm() const {
    for (int i = 0; i < 20 && !IsOn(Screen()->rewardPanel); ++i) {
      ClickAt(ScreenPointOf(Screen()));
      RunSeconds(1);
    }
    ASSERT_TRUE(IsOn(Screen()->rewardPanel));
    Send(InputActionId::Confirm);
  }

  /// Puts away whatever is held up, until the way out is offered.
  void SitThroughTheRoom() const {
    while (!IsOn(Room()->continueButton)) {
      ASSERT_TRUE(RunUntil([&] { return IsOn(Room()->closeButton) || IsOn(Room()->continueButton); }));
      if (IsOn(Room()->closeButton)) Press(Room()->closeButton);
    }
  }

  /// Gives the scene that the room's button leads to, without going there.
  std::string LeaveTheRoom() const {
    Scenes::Register(scene_names::kLoading, [] {});
    Press(Room()->continueButton);
    EXPECT_TRUE(RunUntil([] { return SceneTransition::Pending().sceneName != scene_names::kRun; }, 5));
    return SceneTransition::Pending().sceneName;
  }

  /// As the hub's camera frames them, the lineup's dice reach up to this share of the screen from its foot, with the
  /// crowns and sprouts that some of them wear.
  static constexpr float kLineupTop = 0.26f;

  /// The lowest and the highest point of the element on the screen, from the screen's foot.
  static std::pair<float, float> ScreenSpan(Ref<Component> component) {
    const auto element = component->GetTransform().As<RectTransform>();
    const Rect rect = element->GetRect();
    const float one = element->LocalToScreen(rect.Min()).y;
    const float other = element->LocalToScreen(rect.Max()).y;
    return {std::min(one, other), std::max(one, other)};
  }

  /// Once the button's page is up, at both window sizes: the button's foot stands above the lineup's dice, and no line
  /// of words runs off the top of the screen.
  static void ExpectTrayInSightBeside(Ref<UiButton> button) {
    Await(button);
    for (const Vec2& size : {Vec2(1280, 720), Vec2(1920, 1080)}) {
      Screen::ReportSize(size.x, size.y);
      RunFrames(2);
      EXPECT_GT(ScreenSpan(button).first, kLineupTop * size.y)
          << button->GetGameObject()->name << " lies over the dice at " << size.x;
      for (const Ref<TextLabel>& label : FindObjectsOfType<TextLabel>()) {
        if (!label->GetGameObject()->ActiveInHierarchy() || label->GetText().empty()) continue;
        EXPECT_LE(ScreenSpan(label).second, size.y) << label->GetText() << " runs off the top at " << size.x;
      }
    }
  }

  Ref<HudNavigator> hud;
};

TEST_F(Hub, TheMapsCardAndTheReportNameAMendersStopAsItsOwnScreenDoesInEveryLanguage) {
  for (const GameLanguage language : {GameLanguage::English, GameLanguage::Korean}) {
    GameManager::Instance()->languageIndex = static_cast<int>(language);
    CommandTemplateTable::kinds.Clear();
    CommandTemplateTable::LoadKinds();
    UiTextTable::entries.Clear();
    UiTextTable::LoadTexts();
    // The map's card and the report show the stop's kind; the stop itself shows its title.
    const std::string kind = ToLower(CommandTemplateTable::GetKindInfo(CommandType::RepairNode)->title);
    const std::string title = ToLower(UiTextTable::Get("RepairTitle")->text);
    EXPECT_NE(title.find(kind), std::string::npos)
        << "\"" << kind << "\" against \"" << title << "\" in " << EnumName(language);
  }
  GameManager::Instance()->languageIndex = static_cast<int>(GameLanguage::English);
  CommandTemplateTable::kinds.Clear();
  CommandTemplateTable::LoadKinds();
  UiTextTable::entries.Clear();
  UiTextTable::LoadTexts();
}

// A line put away with Enter fades out for a moment: a click on a button then does the button's work.
TEST_F(Hub, AClickOnAButtonWhileAPutAwayLineFadesIsTaken) {
  const auto dice = DiceInventory::Instance();
  const Ref<Die> recruit = CommandQueue::offeredDie = dice->CreateDie(DieCatalogue::GetByName("DieKind065"));
  RunManager::Instance()->RequestHub();
  Await(Steps()->dieRecruit->continueButton);
  const auto dialogue = DialogueManager::Instance();
  dialogue->Enqueue(New<SpeechRequest>("A(DieKind005)|A: Welcome."));
  RunSeconds(3);
  ASSERT_TRUE(dialogue->IsBusy());
  PressKey(Key::Enter);
  RunFrames(2);
  Click(Steps()->dieRecruit->continueButton);
  EXPECT_TRUE(dice->Contains(recruit)) << "the click was lost while the line faded";
  ASSERT_TRUE(RunUntil([&] { return !dialogue->IsBusy(); }));
}

// A tip that the guide says as the map comes back was put away by the click on a stop, which chose nothing.
TEST_F(Hub, AClickOnAStopThatPutsTheGuidesWordsAwayAlsoChoosesTheStop) {
  const auto game = GameManager::Instance();
  ASSERT_TRUE(
      RunUntil([&] { return hud->CurrentScreen() == Ref<UiScreen>(hud->runMapScreen) && game->CanInteract(); }, 10));
  const auto view = hud->runMapScreen->mapView;
  const Ref<RunMapNode> stop = view->nodes.Find([](Ref<RunMapNode> node) { return node->isReachable; });
  ASSERT_TRUE(stop);
  const auto dialogue = DialogueManager::Instance();
  dialogue->Enqueue(New<SpeechRequest>(
      "A(DieKind005)|A: A stop with a shop is a good place to spend the coins of the fights before the next one."));
  // A click while the words are still typed shows them whole, and is no choice of a stop.
  RunSeconds(0.6f);
  Click(stop);
  RunSeconds(2);
  ASSERT_TRUE(dialogue->IsBusy());
  EXPECT_FALSE(stop->selected) << "the click that showed the words whole chose the stop";
  Click(stop);
  ASSERT_TRUE(RunUntil([&] { return !dialogue->IsBusy(); }));
  RunSeconds(0.5f);
  EXPECT_TRUE(stop->selected) << "the click that put the words away chose nothing";
}

// A tip said before the next choice of the way holds the map back until its words have gone: the click that put them
// away was sent again as soon as the game took input, which the map did not yet, so the stop believed itself chosen
// with no card up, and the next click on it, or on Travel, did nothing either.
TEST_F(Hub, AClickThatPutsTheWordsAwayChoosesTheStopOnceTheMapTakesInputAgain) {
  const auto game = GameManager::Instance();
  ASSERT_TRUE(
      RunUntil([&] { return hud->CurrentScreen() == Ref<UiScreen>(hud->runMapScreen) && game->CanInteract(); }, 10));
  const auto view = hud->runMapScreen->mapView;
  const Ref<RunMapNode> stop = view->nodes.Find([](Ref<RunMapNode> node) { return node->isReachable; });
  ASSERT_TRUE(stop);
  view->interactionEnabled = false;
  const auto dialogue = DialogueManager::Instance();
  dialogue->Enqueue(New<SpeechRequest>("A(DieKind005)|A: A face with a seal does nothing."));
  RunSeconds(0.6f);
  Click(stop);
  RunSeconds(2);
  Click(stop);
  ASSERT_TRUE(RunUntil([&] { return !game->dialogueShowing; }));
  // The map opens to choices a moment after the game takes input again, as the map's step follows the tip.
  RunSeconds(0.3f);
  EXPECT_FALSE(stop->selected) << "the stop was chosen while the map took no choice";
  view->interactionEnabled = true;
  RunSeconds(1);
  EXPECT_TRUE(stop->selected && view->infoPanel->OffersTravelTo(stop)) << "the click that put the words away was lost";
  Click(view->infoPanel->travelButton);
  RunFrames(2);
  EXPECT_FALSE(view->interactionEnabled) << "Travel did nothing";
}

TEST_F(Hub, TheGearRevealNamesTheCategoryAsARunningTextReadsIt) {
  CommandQueue::offeredGear = {GearInventory::Instance()->AddGearById("CoinGift")};
  RunManager::Instance()->RequestHub();
  Await(Steps()->gearReveal->continueButton);
  EXPECT_EQ(Steps()->gearReveal->categoryLabel->GetText(), "unique gear");
}

// The stars' word that a die wears one piece of gear came on the map after the gear was given, and took the click
// meant for the map: it belongs to the pick of the die, and a click on a die under it picks the die.
TEST_F(Hub, TheWordOnGearComesAsItsDieIsPickedAndACardClickedUnderItIsPicked) {
  GameManager::Instance()->dialoguesDisabled = false;
  TipDirector::Instance()->Records()->tipsEnabled = true;
  CommandQueue::offeredGear = {GearInventory::Instance()->AddGearById("MirrorDie")};
  RunManager::Instance()->RequestHub();
  Await(Steps()->gearReveal->continueButton);
  Click(Steps()->gearReveal->continueButton);
  const auto assign = hud->gearAssignScreen.As<GearAssignScreen>()->panel;
  Await(assign->cards[0]);
  RunSeconds(3);
  ASSERT_TRUE(DialogueManager::Instance()->IsBusy()) << "no word on gear as its die is picked";
  EXPECT_TRUE(CurrentSave()->tips->WasShown(TipId::Gear));
  EXPECT_TRUE(DiceInventory::Instance()->party.All([](Ref<Die> die) { return !die->gear; })) << "given too soon";

  Click(assign->cards[0]);
  RunSeconds(1);
  EXPECT_FALSE(DialogueManager::Instance()->IsBusy()) << "the click left the words up";
  EXPECT_TRUE(assign->confirmButton->GetGameObject()->ActiveInHierarchy()) << "the click picked no die";
}

// The stars' word on relics, and that three is the most the party carries, came on the map once the first relic had
// been taken: it belongs to the offer, before the relic is taken or left, and a click on Take under it takes the relic.
TEST_F(Hub, TheWordOnRelicsComesWithTheFirstRelicOffered) {
  GameManager::Instance()->dialoguesDisabled = false;
  TipDirector::Instance()->Records()->tipsEnabled = true;
  CommandQueue::relicOffers.relics = {RelicRow(0)};
  RunManager::Instance()->RequestHub();
  const auto offer = Steps()->relicStep->singleOffer;
  Await(offer->takeButton);
  RunSeconds(3);
  ASSERT_TRUE(DialogueManager::Instance()->IsBusy()) << "no word on relics as the relic is offered";
  EXPECT_TRUE(CurrentSave()->tips->WasShown(TipId::Relics));
  EXPECT_TRUE(HeldRelicRows().IsEmpty()) << "taken before the word was heard";

  Click(offer->takeButton);
  RunSeconds(1);
  EXPECT_FALSE(DialogueManager::Instance()->IsBusy()) << "the click left the words up";
  EXPECT_THAT(HeldRelicRows(), ElementsAre(RelicRow(0))) << "the click under the words took nothing";
}

TEST_F(Hub, HandsOutADieGearAndARelicThenReportsAndAdvancesOnce) {
  const auto dice = DiceInventory::Instance();
  const Ref<Die> recruit = CommandQueue::offeredDie = dice->CreateDie(DieCatalogue::GetByName("DieKind065"));
  CommandQueue::offeredGear = {GearInventory::Instance()->AddGearById("MirrorDie"),
                               GearInventory::Instance()->AddGearById("OnceValue")};
  CommandQueue::relicOffers.relics = {RelicRow(0)};
  RunManager::Instance()->RequestHub();

  Press(Steps()->dieRecruit->continueButton);
  EXPECT_TRUE(dice->Contains(recruit));
  for (int wearer = 0; wearer < 2; ++wearer) {
    Press(Steps()->gearReveal->continueButton);
    const auto assign = hud->gearAssignScreen.As<GearAssignScreen>()->panel;
    Press(assign->cards[wearer]);
    Press(assign->confirmButton);
    EXPECT_TRUE(dice->party[wearer]->gear);
  }
  Press(Steps()->relicStep->singleOffer->takeButton);
  EXPECT_THAT(HeldRelicRows(), ElementsAre(RelicRow(0)));

  Await(Steps()->report);
  EXPECT_TRUE(IsOn(Steps()->report->dieList) && IsOn(Steps()->report->gearList) && IsOn(Steps()->report->relicList));
  EXPECT_FALSE(IsOn(Steps()->report->consumableList));
  // The next step is the map again, since no node has been chosen.
  const int step = --RunManager::Instance()->scriptIndex;
  Press(Steps()->report->continueButton);
  RunSeconds(2);
  EXPECT_EQ(RunManager::Instance()->scriptIndex, step + 1);
  EXPECT_FALSE(IsOn(Steps()));
}

TEST_F(Hub, WithEnoughPointsTheHubOffersAnUpgradeThatAFullSecondsHoldBuys) {
  const auto run = RunManager::Instance();
  run->SetUpgradePoints(run->GetUpgradeCost());
  CommandQueue::relicOffers.relics = {RelicRow(0)};
  RunManager::Instance()->RequestHub();

  ASSERT_TRUE(RunUntil([] { return FindObjectOfType<UpgradeDiePicker>(); }, 30));
  Press(FindObjectOfType<UpgradeDiePicker>()->slots[0]);
  ASSERT_TRUE(RunUntil([] { return FindObjectOfType<DieUpgradePanel>(); }, 30));
  const Ref<DieUpgradePanel> upgrade = FindObjectOfType<DieUpgradePanel>();
  Await(upgrade->optionA->holdButton);
  const Ref<Die> die = DiceInventory::Instance()->party[0];
  const auto badge = [](Ref<UpgradeOptionPanel> option) { return option->normalBadge->badge->sprite; };
  const auto numbered = [](Ref<DieUpgradeDefinition> row) {
    return AssetLibrary::Instance()->GetSpriteForNumber(row->number);
  };
  EXPECT_EQ(badge(upgrade->optionA), numbered(die->definition->upgrades[0]));
  EXPECT_EQ(badge(upgrade->optionB), numbered(die->definition->upgrades[1]));
  const auto hold = [](Ref<UpgradeOptionPanel> option, float seconds) {
    Hover(option->holdButton);
    HoldMouse();
    RunSeconds(seconds);
    ReleaseMouse();
  };
  hold(upgrade->optionA, 0.8f);
  EXPECT_EQ(die->level, 0);
  hold(upgrade->optionA, 1.1f);
  EXPECT_EQ(die->level, 1);
  EXPECT_EQ(die->baseFaces, die->definition->upgrades[0]->faces);
  EXPECT_EQ(run->upgradePoints, 0);
  EXPECT_EQ(run->upgradesBought, 1) << "the next upgrade costs the next price";

  // With no points left, the hub goes on to the relic.
  Press(Steps()->relicStep->singleOffer->takeButton);
  Await(Steps()->report);
}

// A glance at the home screen from a story sends the side panel out and back. The hub that follows the story is
// handed its visit as the panel comes back in, and at once asks for an upgrade behind the same panel.
TEST_F(Hub, AnUpgradeAskedForAsTheSidePanelComesBackAfterAGlanceHomeIsShown) {
  const auto run = RunManager::Instance();
  run->SetUpgradePoints(run->GetUpgradeCost());
  hud->Show(hud->offerScreen);
  RunSeconds(2);
  const auto arrows = hud->navArrows->arrows;
  Click(arrows.At(NavDirection::Left));
  ASSERT_EQ(hud->CurrentScreen(), Ref<UiScreen>(hud->homeScreen));
  Click(arrows.At(NavDirection::Right));
  ASSERT_EQ(hud->CurrentScreen(), Ref<UiScreen>(hud->offerScreen));
  run->RequestHub();

  EXPECT_TRUE(RunUntil([] { return FindObjectOfType<UpgradeDiePicker>(); }, 30));
  EXPECT_EQ(hud->CurrentScreen(), Ref<UiScreen>(hud->dieUpgradeScreen));
}

TEST_F(Hub, GearBoughtInTheShopIsWornByWayOfTheHubAndTheRunGoesBackToTheMap) {
  const auto run = RunManager::Instance();
  run->SetCoins(100);
  const auto shop = CommandTemplate::CreateBlank();
  shop->type = CommandType::SupplyNode;
  // As if the shop were the node just entered, with the map as the script's next step.
  run->currentNodeContent = shop;
  --run->scriptIndex;
  run->dieChoiceRequested24.Raise(3, true, 0, shop);
  ASSERT_TRUE(RunUntil([] { return FindObjectOfType<StockPanel>(); }, 30));
  const Ref<StockPanel> stock = FindObjectOfType<StockPanel>();
  const Ref<GearOfferSlot> slot = stock->gearRow->slots[0];
  Await(slot);
  const Ref<GearDefinition> bought = slot->gear;
  const int price = slot->Price();
  Press(slot);
  Press(slot);
  EXPECT_EQ(run->coins, 100 - price);
  // Until the shop is left the bought gear is on no die: the shop says where it goes.
  EXPECT_EQ(stock->helpLabel->key, StockPanel::kGearBoughtKey);
  EXPECT_TRUE(stock->helpLabel->GetGameObject()->ActiveInHierarchy());
  Press(stock->leaveButton);

  Press(Steps()->gearReveal->continueButton);
  const auto assign = hud->gearAssignScreen.As<GearAssignScreen>()->panel;
  Press(assign->cards[0]);
  Press(assign->confirmButton);
  EXPECT_EQ(DiceInventory::Instance()->party[0]->gear->definition, bought);
  Press(Steps()->report->continueButton);
  EXPECT_TRUE(RunUntil([&] { return hud->CurrentScreen() == Ref<UiScreen>(hud->runMapScreen); }, 10));
}

// The dot of a relic's "random [item]" is explained while the relic's words are pointed at, as the other keywords
// of a card are.
TEST_F(Hub, PointingAtARelicThatDropsARandomItemExplainsTheDot) {
  CommandQueue::relicOffers.drawn = {RelicTable::Get("LastThrowEffect"), RelicRow(4), RelicRow(5)};
  RunManager::Instance()->RequestHub();
  const auto choice = Steps()->relicStep->relicChoice;
  Await(choice);
  Hover(choice->cards[0]->description);
  RunFrames(2);
  const auto shown = Steps()
                         ->relicStep->tooltips->boxes.Where([](Ref<KeywordTooltipBox> box) { return IsOn(box); })
                         .Map([](Ref<KeywordTooltipBox> box) { return box->title->GetText(); });
  EXPECT_THAT(shown, testing::Contains(KeywordTable::Get("Item")->name));
}

TEST_F(Hub, AFourthRelicTakesThePlaceOfAnotherByGamepad) {
  for (int i = 0; i < 3; ++i) RelicInventory::Instance()->Add(RelicRow(i)->key);
  CommandQueue::relicOffers.drawn = {RelicRow(3), RelicRow(4), RelicRow(5)};
  RunManager::Instance()->RequestHub();
  const auto choice = Steps()->relicStep->relicChoice;
  Await(choice);
  using enum InputActionId;
  for (const InputActionId id : {Confirm, Right, Right, Submit, Confirm}) Send(id);

  Await(hud->relicRewardScreen.As<RelicRewardScreen>()->panel);
  for (const InputActionId id : {Confirm, Right, Right, Down, Submit, Confirm}) Send(id);
  EXPECT_THAT(HeldRelicRows(), ElementsAre(RelicRow(0), RelicRow(2), RelicRow(4)));
  Await(Steps()->report);
}

TEST_F(Hub, ByPadTheRelicToGoWithoutIsChosenFromTheFoundOneFocusedAsTheChoiceOpens) {
  for (int i = 0; i < 3; ++i) RelicInventory::Instance()->Add(RelicRow(i)->key);
  CommandQueue::relicOffers.drawn = {RelicRow(3), RelicRow(4), RelicRow(5)};
  RunManager::Instance()->RequestHub();
  Await(Steps()->relicStep->relicChoice);
  using enum InputActionId;
  for (const InputActionId id : {Confirm, Right, Right, Submit, Confirm}) PressGamepad(*GamepadButtonOf(id));

  const auto panel = hud->relicRewardScreen.As<RelicRewardScreen>()->panel;
  Await(panel);
  List<Ref<RelicOfferCard>> cards{panel->offeredSlot};
  cards.AddRange(panel->ownedSlots);
  const auto focused = cards.Where([](Ref<RelicOfferCard> card) { return card->icon->markerB->ActiveInHierarchy(); });
  ASSERT_EQ(focused.Count(), 1);
  EXPECT_EQ(focused[0], panel->offeredSlot);
  for (const InputActionId id : {Submit, Confirm}) PressGamepad(*GamepadButtonOf(id));
  EXPECT_THAT(HeldRelicRows(), ElementsAre(RelicRow(0), RelicRow(1), RelicRow(2)));
}

TEST_F(Hub, ByPadTheChoiceOfRelicsOpensWithItsFirstCardAloneFocusedAndAPressChoosesIt) {
  PressGamepad(GamepadButton::DpadUp);
  ASSERT_TRUE(InputManager::Instance()->GamepadMode());
  CommandQueue::relicOffers.drawn = {RelicRow(3), RelicRow(4), RelicRow(5)};
  RunManager::Instance()->RequestHub();
  const auto choice = Steps()->relicStep->relicChoice;
  Await(choice);
  const auto focused = choice->cards.Where([](Ref<RelicOfferCard> card) { return card->icon->markerB->ActiveSelf(); });
  ASSERT_THAT(focused, ElementsAre(choice->cards[0]));
  EXPECT_FALSE(choice->takeButton->CanClick()) << "the focus marks a relic without choosing it";

  using enum InputActionId;
  for (const InputActionId id : {Submit, Confirm}) PressGamepad(*GamepadButtonOf(id));
  EXPECT_THAT(HeldRelicRows(), ElementsAre(RelicRow(3)));
}

TEST_F(Hub, UntilARelicIsChosenTheChoiceSaysSoInWordsBesideTakeNoneRatherThanAsAGreyedButton) {
  CommandQueue::relicOffers.drawn = {RelicRow(3), RelicRow(4), RelicRow(5)};
  RunManager::Instance()->RequestHub();
  const auto choice = Steps()->relicStep->relicChoice;
  Await(choice);
  EXPECT_TRUE(choice->hint->ActiveInHierarchy());
  EXPECT_FALSE(choice->hint->GetTransform()->IsChildOf(choice->takeButton->GetTransform()))
      << "the words are drawn as a button's";
  EXPECT_FALSE(choice->takeButton->IsShown()) << "a button that cannot be pressed stands beside Take none";
  Click(choice->cards[1]);
  RunSeconds(0.3f);
  EXPECT_FALSE(choice->hint->ActiveInHierarchy());
  EXPECT_TRUE(choice->takeButton->CanClick());
  Press(choice->takeButton);
  EXPECT_THAT(HeldRelicRows(), ElementsAre(RelicRow(4)));
}

TEST_F(Hub, ALookAtAnotherScreenLeavesTheOfferAsItWas) {
  CommandQueue::relicOffers.relics = {RelicRow(0), RelicRow(1)};
  RunManager::Instance()->RequestHub();
  const auto offer = Steps()->relicStep->singleOffer;
  Await(offer);
  hud->Show(hud->boardScreen);
  EXPECT_FALSE(IsOn(offer));
  hud->Show(Screen());
  EXPECT_EQ(offer->card->GetDefinition(), RelicRow(0));

  Press(offer->skipButton);
  EXPECT_EQ(offer->card->GetDefinition(), RelicRow(1));
  EXPECT_EQ(CommandQueue::CurrentOutcome()->relicEvents.Last().code, Skipped);
}

TEST_F(Hub, EveryRewardOfTheSeededChoiceExistsAndIsHandedOut) {
  for (const std::string_view key : SeededChoicePanel::kGearKeys) EXPECT_TRUE(GearTable::Get(key)) << key;
  for (const std::string_view key : SeededChoicePanel::kRelicKeys) EXPECT_TRUE(RelicTable::Get(key)) << key;

  hud->Show(Screen());
  const auto choice = Steps()->seededChoice;
  for (int visit = 0; visit < 6; ++visit) {
    const auto request = New<HubCommandRequest>(CommandQueue::current, nullptr);
    request->details->choiceFirst = true;
    Screen()->Setup(request);
    EXPECT_FALSE(choice->cards[0]->highlight->ActiveSelf());
    const int capacity = DiceInventory::Instance()->capacity;
    const int points = RunManager::Instance()->metaPoints;
    const ChoiceCandidate reward = choice->cards[0]->GetCandidate();
    Press(choice->cards[0]);
    Press(choice->confirmButton);

    EXPECT_EQ(RunManager::Instance()->metaPoints, points + 100);
    EXPECT_EQ(IsOn(Steps()->gearReveal), static_cast<bool>(reward.gear));
    EXPECT_EQ(IsOn(Steps()->relicStep), static_cast<bool>(reward.relic));
    EXPECT_EQ(DiceInventory::Instance()->capacity, capacity + (reward.kind == ChoiceKind::PartySlot));
  }
}

TEST_F(Hub, TheSeededChoiceNeverOffersARelicThatThePartyHolds) {
  for (const std::string_view key : SeededChoicePanel::kRelicKeys) RelicInventory::Instance()->Add(key);
  hud->Show(Screen());
  const auto choice = Steps()->seededChoice;
  for (int visit = 0; visit < 6; ++visit) {
    const auto request = New<HubCommandRequest>(CommandQueue::current, nullptr);
    request->details->choiceFirst = true;
    Screen()->Setup(request);
    for (const Ref<ChoiceCard> card : choice->cards) {
      const Ref<RelicDefinition> relic = card->GetCandidate().relic;
      EXPECT_FALSE(relic) << "visit " << visit << " offers " << relic->key;
    }
  }
}

TEST_F(Hub, TheStardustOfTheSeededChoiceIsNamedWhereTheCoinsStood) {
  hud->Show(Screen());
  const auto request = New<HubCommandRequest>(CommandQueue::current, nullptr);
  request->details->choiceFirst = true;
  Screen()->Setup(request);
  const Ref<CounterFadeAdapter> counter = hud->runEventAnimator->currencyCounter;
  ASSERT_TRUE(counter->MainShown());
  Press(Steps()->seededChoice->cards[0]);
  Press(Steps()->seededChoice->confirmButton);
  // The coins give way to the stardust by themselves for a while, which says what it is, what came and why: the bare
  // "+100 stardust" stood on the upgrades that come next, which give none.
  EXPECT_FALSE(counter->MainShown());
  EXPECT_EQ(counter->profileCaption->text->GetText(), "+100 stardust with the gift for the road");
  // And that the coins are still there, which the stardust in their place did not say.
  List<std::string> words;
  for (Ref<TextLabel> label : counter->profileGroup->GetComponentsInChildren<TextLabel>()) words.Add(label->GetText());
  EXPECT_TRUE(words.Contains(fmt::format("Coins kept: {} <icon=coin>", RunManager::Instance()->coins)))
      << testing::PrintToString(words);
  RunSeconds(6);
  EXPECT_TRUE(counter->MainShown());
  counter->ToggleView();
  EXPECT_EQ(counter->profileCaption->text->GetText(), "stardust") << "shown by the player's own hand";
  counter->ToggleView();
  RunManager::Instance()->AddMetaPoints(1);
  EXPECT_EQ(counter->profileCaption->text->GetText(), "+1 stardust") << "a later gain kept the gift's reason";
}

TEST_F(Hub, TheReportPacksEventsByKindAndMergesConsumables) {
  const Ref<Command> command = CommandQueue::current;
  for (const OutcomeEventCode code : {Lost, Gained, Lost, Lost, Lost, Gained, Lost}) {
    command->LogDieEvent("DieKind065", code);
  }
  command->LogDieEvent("DieKind065", Upgraded);
  for (int i = 0; i < 2; ++i) command->LogConsumableGained(ConsumableTable::consumables.Rows().First()->id);
  RunManager::Instance()->RequestHub();
  Await(Steps()->report);

  const auto rows = Steps()->report->dieList->rows;
  const auto hasBadge = [](Ref<OutcomeEventEntry> entry) { return IsOn(entry->kindBadge); };
  EXPECT_THAT(rows[0]->entries.Map(hasBadge), testing::Each(true));
  EXPECT_THAT(rows[0]->frames.Map(IsOn), ElementsAre(false, false, true, false, false, false, true));
  EXPECT_TRUE(IsOn(rows[1]->frames[0]));
  // The upgrade is of a die that the player does not own.
  EXPECT_EQ(rows[1]->entries.CountIf(IsOn), 1);
  const auto potions = Steps()->report->consumableList->AllEntries().Where(IsOn);
  ASSERT_EQ(potions.Count(), 1);
  EXPECT_EQ(potions[0].As<ConsumableEventEntry>()->countText->GetText(), "2");

  Press(rows[0]->entries[0]);
  EXPECT_TRUE(hud->infoOverlay->IsOpen());
}

// A potion on the summary showed its name alone, and "Gift" said nothing of the Spark that it puts on a cell: pointed
// at, or focused by the pad, it says what it does, with the star of those words explained beside it.
TEST_F(Hub, APotionOnTheSummarySaysWhatItDoesWhilePointedAtOrFocused) {
  const Ref<ConsumableDefinition> gift = ConsumableTable::Get("Gift");
  const Ref<ConsumableDefinition> moss = ConsumableTable::Get("MossFlask");
  for (const auto& potion : {gift, moss}) CommandQueue::current->LogConsumableGained(potion->id);
  RunManager::Instance()->RequestHub();
  Await(Steps()->report);
  RunSeconds(3);
  const auto tiles = Steps()->report->consumableList->AllEntries().Where(IsOn);
  ASSERT_EQ(tiles.Count(), 2);
  const auto titles = [this] {
    return Steps()
        ->tooltips->boxes.Where([](Ref<KeywordTooltipBox> box) { return IsOn(box); })
        .Map([](Ref<KeywordTooltipBox> box) { return box->title->GetText(); });
  };
  const auto giftNote = ElementsAre(gift->title, KeywordTable::Get("Spark")->name);
  EXPECT_THAT(titles(), testing::IsEmpty());

  Hover(tiles[0]);
  RunFrames(2);
  ASSERT_THAT(titles(), giftNote);
  EXPECT_EQ(Steps()->tooltips->boxes[0]->description->GetText(), GameUtils::ReplaceTextTokens(gift->description));
  for (const Vec2& size : {Vec2(1280, 720), Vec2(1920, 1080)}) {
    Screen::ReportSize(size.x, size.y);
    RunFrames(2);
    EXPECT_EQ(Join(ScreenLayoutFaults(), "; "), "") << size.x << "x" << size.y;
  }
  MoveMouse({1, 1});
  RunFrames(2);
  EXPECT_THAT(titles(), testing::IsEmpty());

  PressGamepad(GamepadButton::DpadRight);
  RunFrames(2);
  ASSERT_TRUE(tiles[0]->selectionMarker->ActiveSelf());
  EXPECT_THAT(titles(), giftNote) << "by the pad";
  PressGamepad(GamepadButton::DpadRight);
  RunFrames(2);
  EXPECT_THAT(titles(), ElementsAre(moss->title)) << "the focus moved on";
  const int step = --RunManager::Instance()->scriptIndex;
  PressGamepad(*GamepadButtonOf(InputActionId::Confirm));
  RunSeconds(2);
  ASSERT_EQ(RunManager::Instance()->scriptIndex, step + 1);
  EXPECT_THAT(titles(), testing::IsEmpty()) << "the note outstayed the summary";
}

// Of two potions gained at a stop the badge was on the second alone, on its own corner, as if the first had not been.
TEST_F(Hub, EachPotionGainedWearsTheBadgeThatSaysSo) {
  const Ref<Command> command = CommandQueue::current;
  const auto potions = ConsumableTable::consumables.Rows();
  ASSERT_GE(potions.Count(), 2);
  for (int i = 0; i < 2; ++i) command->LogConsumableGained(potions[i]->id);
  RunManager::Instance()->RequestHub();
  Await(Steps()->report);
  const auto shown = Steps()->report->consumableList->AllEntries().Where(IsOn);
  ASSERT_EQ(shown.Count(), 2);
  for (const Ref<OutcomeEventEntry>& entry : shown) {
    EXPECT_TRUE(entry->kindBadge->gainedMarker->ActiveInHierarchy());
    EXPECT_EQ(entry->kindBadge->gainedMarker->GetComponentInChildren<TextLabel>()->GetText(),
              UiTextTable::Get("ReportGained")->text);
  }
}

// A full party turns a hired die away and pays its coins back; the summary showed the coins alone, as if the hire had
// been a trade for nothing.
TEST_F(Hub, TheReportOfAHireThatMetAFullPartyShowsTheDieLeftBehind) {
  const auto dice = DiceInventory::Instance();
  ASSERT_FALSE(dice->party.IsEmpty());
  dice->SetCapacity(dice->party.Count());
  RunManager::Instance()->AddCoins(DiceInventory::kCoinsForRefusedDie);
  const Ref<CharacterDeal> hire = CharacterTable::deals.At("hire-the-dowser");
  ASSERT_TRUE(hire && hire->IsConditionMet());
  hire->ApplyEffects(nullptr);
  RunManager::Instance()->RequestHub();
  Await(Steps()->report);

  Ref<DieEventEntry> dowser;
  for (const Ref<OutcomeEventRow>& row : Steps()->report->dieList->rows) {
    for (const Ref<OutcomeEventEntry>& entry : row->entries) {
      const auto die = entry.As<DieEventEntry>();
      if (die && IsOn(die) && die->Definition() && die->Definition()->name == "DieKind081") dowser = die;
    }
  }
  ASSERT_TRUE(dowser) << "the die that was turned away";
  EXPECT_TRUE(dowser->kindBadge->skippedMarker->ActiveInHierarchy());
}

// A Geode's upgrade changes it; the summary framed that change in the red of a loss.
TEST_F(Hub, AGeodesChangeIsFramedAsAnUpgradeIsNotAsALoss) {
  const auto dice = DiceInventory::Instance();
  const Ref<Die> upgraded = dice->party.Find([](Ref<Die> die) { return die->kind != DieClass::Geode; });
  ASSERT_TRUE(upgraded);
  // A Geode alone, so that the hub asks for no pair's upgrade first.
  ASSERT_TRUE(dice->AddDieByName("DieKind066"));
  const Ref<Command> command = CommandQueue::current;
  command->LogDieEvent("DieKind066", Transformed);
  command->LogDieEvent(upgraded->definition->name, Upgraded);
  RunManager::Instance()->RequestHub();
  Await(Steps()->report);

  const auto frameOf = [&](std::string_view name, bool transformed) -> std::optional<Color> {
    for (const Ref<OutcomeEventRow>& row : Steps()->report->dieList->rows) {
      for (const Ref<OutcomeEventEntry>& entry : row->entries) {
        const auto die = entry.As<DieEventEntry>();
        if (!die || !IsOn(die) || die->kindBadge->transformedMarker->ActiveSelf() != transformed) continue;
        if (die->Definition() && die->Definition()->name == name) return die->frame->color;
      }
    }
    return std::nullopt;
  };
  const auto changed = frameOf("DieKind066", true);
  ASSERT_TRUE(changed.has_value());
  EXPECT_NE(*changed, GameUtils::GetColorPalette()->negativeColor);
  EXPECT_EQ(changed, frameOf(upgraded->definition->name, false));
}

TEST_F(Hub, TheSeededChoiceAndTheReportAnswerTheGamepad) {
  using enum InputActionId;
  hud->Show(Screen());
  const auto request = New<HubCommandRequest>(CommandQueue::current, nullptr);
  request->details->choiceFirst = true;
  Screen()->Setup(request);
  const auto choice = Steps()->seededChoice;
  Await(choice);
  const int points = RunManager::Instance()->metaPoints;
  Send(Confirm);
  EXPECT_EQ(RunManager::Instance()->metaPoints, points) << "nothing is chosen yet";
  for (const InputActionId id : {Right, Right, Submit}) Send(id);
  EXPECT_TRUE(choice->cards[1]->highlight->ActiveSelf());
  EXPECT_TRUE(choice->cards[0]->veil->ActiveSelf());
  Send(Confirm);
  EXPECT_EQ(RunManager::Instance()->metaPoints, points + 100);

  const Ref<Command> command = CommandQueue::current;
  for (int i = 0; i < 7; ++i) command->LogDieEvent("DieKind065", Gained);
  RunManager::Instance()->RequestHub();
  Await(Steps()->report);
  const auto rows = Steps()->report->dieList->rows;
  const auto focused = [&] {
    List<std::pair<int, int>> marked;
    for (int row = 0; row < 2; ++row) {
      for (int entry = 0; entry < rows[row]->entries.Count(); ++entry) {
        if (rows[row]->entries[entry]->selectionMarker->ActiveSelf()) marked.Add({row, entry});
      }
    }
    return marked;
  };
  for (const InputActionId id : {Right, Right}) Send(id);
  EXPECT_THAT(focused(), ElementsAre(std::pair{0, 1}));
  Send(Down);
  EXPECT_THAT(focused(), ElementsAre(std::pair{1, 0}));
  Send(Down);
  EXPECT_THAT(focused(), ElementsAre(std::pair{1, 0})) << "there is no row below";
  // Up lands on the first entry of the row above.
  Send(Up);
  EXPECT_THAT(focused(), ElementsAre(std::pair{0, 0}));
  Send(Submit);
  EXPECT_TRUE(hud->infoOverlay->IsOpen());
}

TEST_F(Hub, ALostRunPassesTheResultAndTheRoomToTheTitle) {
  CurrentSave()->dieRecords->RaiseLevel(DieRecords::kMaxDieLevel);
  CurrentSave()->carryPoints = 18;
  RunManager::Instance()->level = 5;
  RunManager::Instance()->EndRun(false);
  Await(Screen()->rewardPanel);
  EXPECT_FALSE(IsOn(Screen()->rewardPanel->panel->summary->coinsLine));
  Press(Screen()->rewardPanel->continueButton);

  SitThroughTheRoom();
  EXPECT_EQ(hud->runEventAnimator->inspectionPanel->titleLabel->key, InspectionPanel::kLostKey);
  EXPECT_FALSE(IsOn(hud->runEventAnimator->inspectionPanel->pointsLabel));
  EXPECT_TRUE(hud->runEventAnimator->inspectionPanel->lostIcon->ActiveInHierarchy());
  EXPECT_FALSE(hud->runEventAnimator->inspectionPanel->wonIcon->ActiveInHierarchy()) << "no trophy for a lost run";
  EXPECT_EQ(CurrentSave()->carryPoints, 3);
  const Ref<ProgressMeterPanel> meter = hud->inspectScreen.As<InspectScreen>()->meter;
  EXPECT_EQ(meter->valueText->GetText(), "3 / 20");
  // The five points of the run's five planets, which the bar has counted up from 18, are named beside it, and so is
  // the full bar that they passed, else "3 / 20" beside "adds 5" reads as points lost.
  ASSERT_TRUE(IsOn(meter->runGainLabel));
  EXPECT_EQ(meter->runGainLabel->text->GetText(), "This run adds 5. The bar filled, and began again.");
  Press(Room()->specialObject);
  Await(Room()->closeButton);
  EXPECT_EQ(Room()->dieMounts.CountIf(IsOn), 3);
  EXPECT_EQ(LeaveTheRoom(), scene_names::kMainMenu);
}

TEST_F(Hub, ThePopupOfAWonRunShowsItsTwistOnItsOwnPressAndALaterPopupStillEnds) {
  const Ref<StoryPopupPanel> popup = Screen()->resultPanel;
  int ended = 0;
  const auto end = [&] {
    ++ended;
    InputManager::Instance()->RemoveListener(popup);
  };
  const StoryPopupRequest request{.kind = AssetKind::Battle,
                                  .continuation = {popup, end},
                                  .showCard = true,
                                  .eventRow = EncounterTwistTable::twists.Rows().First()};
  popup->Show(request);
  Send(InputActionId::Submit);
  EXPECT_FALSE(IsOn(popup->textCard)) << "the card's words are still being typed";
  RunSeconds(10);
  Send(InputActionId::Submit);
  EXPECT_TRUE(IsOn(popup->textCard));
  Send(InputActionId::Submit);
  RunSeconds(2);
  EXPECT_EQ(ended, 0) << "a press while the twist fades in";
  Send(InputActionId::Submit);
  RunSeconds(2);
  EXPECT_EQ(ended, 1);

  // Without a hide in between, the twist has been told, and one press ends the next popup.
  popup->Show(request);
  RunSeconds(10);
  Send(InputActionId::Submit);
  RunSeconds(2);
  EXPECT_EQ(ended, 2);
}

TEST_F(Hub, TheDieTheGearAndTheReportMoveOnByTheirButtonsAloneNotByEnterOrSpace) {
  const auto dice = DiceInventory::Instance();
  const Ref<Die> recruit = CommandQueue::offeredDie = dice->CreateDie(DieCatalogue::GetByName("DieKind065"));
  CommandQueue::offeredGear = {GearInventory::Instance()->AddGearById("MirrorDie")};

  RunManager::Instance()->RequestHub();
  PassByButtonAlone(Steps()->dieRecruit->continueButton);
  EXPECT_TRUE(dice->Contains(recruit));
  PassByButtonAlone(Steps()->gearReveal->continueButton);
  const auto assign = hud->gearAssignScreen.As<GearAssignScreen>()->panel;
  Press(assign->cards[0]);
  Press(assign->confirmButton);
  const int step = --RunManager::Instance()->scriptIndex;
  PassByButtonAlone(Steps()->report->continueButton);
  RunSeconds(2);
  EXPECT_EQ(RunManager::Instance()->scriptIndex, step + 1);
}

TEST_F(Hub, TheResultMovesOnByItsButtonAloneNotByEnterOrSpace) {
  RunManager::Instance()->EndRun(false);
  const Ref<RunResultAdapter> result = Screen()->rewardPanel;
  PassByButtonAlone(result->continueButton);
  RunSeconds(1);
  EXPECT_FALSE(IsOn(result));
}

TEST_F(Hub, EachRevealOfTheResultGivesTheRoutineThatRunsIt) {
  RunManager::Instance()->EndRun(false);
  const Ref<RunResultPanel> panel = Screen()->rewardPanel->panel;
  RunSeconds(3);
  const CoroutineHandle summary = panel->StartSummaryReveal();
  ASSERT_TRUE(summary.IsValid());
  EXPECT_EQ(CoroutineScheduler::Kill(summary), 1) << "the reveal of two lines is still running";
  EXPECT_FALSE(panel->StartRelicReveal().IsValid()) << "no relic is held";
  EXPECT_TRUE(panel->StartDiceReveal().IsValid());
  EXPECT_TRUE(panel->StartExtraReveal().IsValid());
}

// A die's long name, Tumbleweed's at the journey's end, was set in a smaller type than the names beside it.
TEST_F(Hub, TheResultSetsEveryDiesNameInTheSameType) {
  const auto dice = DiceInventory::Instance();
  dice->SetCapacity(DiceInventory::kRunCapacity);
  for (const std::string_view name : {"DieKind038", "DieKind041", "DieKind134", "DieKind005"}) {
    dice->AddDieByName(name);
  }
  RunManager::Instance()->EndRun(false);
  const Ref<RunResultAdapter> result = Screen()->rewardPanel;
  Await(result->continueButton);
  RunSeconds(2);
  EXPECT_EQ(Join(FaultsAtBothSizes(&ScreenLayoutFaults), "; "), "");
}

// The result of a run that ends with a full party, relics and gear, more than its box shows, came to rest with a row
// of cards cut across their middles.
TEST_F(Hub, TheResultOfARunWithManyFindsRestsOnWholeCardsAtEitherSize) {
  const auto dice = DiceInventory::Instance();
  dice->SetCapacity(DiceInventory::kRunCapacity);
  for (const std::string_view name : {"DieKind038", "DieKind041", "DieKind134", "DieKind054", "DieKind005"}) {
    const Ref<Die> die = dice->AddDieByName(name);
    GearInventory::Instance()->AddGearToDie("RecordReplay", die);
  }
  for (int i = 0; i < 3; ++i) RelicInventory::Instance()->Add(RelicRow(i)->key);
  RunManager::Instance()->EndRun(false);
  const Ref<RunResultAdapter> result = Screen()->rewardPanel;
  Await(result->continueButton);
  RunSeconds(3);
  EXPECT_EQ(Join(FaultsAtBothSizes(&CutLineFaults), "; "), "");
  EXPECT_EQ(Join(FaultsAtBothSizes(&SummaryFoldFaults), "; "), "");
}

// At the journey's end the sheet of a die opened from the result stood over the summary's right edge.
TEST_F(Hub, TheSheetOfADieOpenedFromTheResultLeavesTheSummaryInSight) {
  const auto dice = DiceInventory::Instance();
  dice->SetCapacity(DiceInventory::kRunCapacity);
  for (const std::string_view name : {"DieKind038", "DieKind041", "DieKind134", "DieKind005"}) dice->AddDieByName(name);
  RunManager::Instance()->EndRun(false);
  const Ref<RunResultAdapter> result = Screen()->rewardPanel;
  Await(result->continueButton);
  RunSeconds(3);
  const auto rows = result->panel->diceSection->rows.Where(IsOn);
  ASSERT_FALSE(rows.IsEmpty());
  Click(rows.Last());
  RunSeconds(1);
  ASSERT_TRUE(hud->infoOverlay->IsOpen());
  for (const Vec2& size : {Vec2(1920, 1080), Vec2(1280, 720)}) {
    Screen::ReportSize(size.x, size.y);
    RunSeconds(1);
    EXPECT_EQ(Join(ScreenLayoutFaults(), "; "), "") << size.x << "x" << size.y;
    EXPECT_TRUE(IsReachable(rows.Last())) << size.x << "x" << size.y;
  }
  // Put away, the sheet leaves the result where it stood.
  const Vec2 moved = RectTransform::Of(result)->Position();
  hud->infoOverlay->CloseNow();
  RunSeconds(1);
  EXPECT_GT(RectTransform::Of(result)->Position().x, moved.x);
}

/// What a stop's report shows: a won fight's new die, a shop's or a hut's gear, a relic, a potion.
struct Finds {
  std::string_view name;
  bool die = false;
  bool gear = false;
  bool relic = false;
  bool potion = false;
};

void PrintTo(const Finds& finds, std::ostream* out) { *out << finds.name; }

/// A won fight's or a shop's report of a few finds.
class HubReportOfFinds : public Hub, public testing::WithParamInterface<Finds> {};

// The foot of such a report's box cut through its "Relics" heading, or through "Potions" where no relic came; once it
// ended above the cut card, it left "Relics" or "Potions" alone at its foot, their cards below.
TEST_P(HubReportOfFinds, EndsBetweenLinesWithEachHeadingBesideItsCardsAtEitherSize) {
  const auto command = CommandQueue::current.As<SingleLogCommand>();
  ASSERT_TRUE(command);
  command->log.emplace().succeeded = true;
  // A won fight's card gives an upgrade point, which the figures show in a row of their own.
  command->AddUpgradePointsGained(1);
  const Finds& finds = GetParam();
  if (finds.die) command->LogDieEvent("DieKind065", Gained);
  if (finds.gear) command->LogItemEvent("MirrorDie", "DieKind005", Gained);
  if (finds.relic) command->LogRelicEvent(RelicRow(0)->id, Gained);
  if (finds.potion) command->LogConsumableGained(ConsumableTable::consumables.Rows().First()->id);
  RunManager::Instance()->RequestHub();
  Await(Steps()->report);
  RunSeconds(3);
  EXPECT_EQ(Join(FaultsAtBothSizes(&CutLineFaults), "; "), "");
  // Such a report ended at mid-screen with its last finds below the fold, and nothing said that more waited there.
  EXPECT_EQ(Join(FaultsAtBothSizes(&SummaryFoldFaults), "; "), "");
  // The first find shows whole under the figures, with the button still above the tray's dice.
  const Ref<Transform> viewport = Steps()->report->page->scrollingList->content->Parent();
  const auto shown =
      FindObjectsOfType<OutcomeEventEntry>().Where([](Ref<OutcomeEventEntry> entry) { return IsOn(entry); });
  ASSERT_FALSE(shown.IsEmpty());
  for (const Vec2& size : {Vec2(1280, 720), Vec2(1920, 1080)}) {
    Screen::ReportSize(size.x, size.y);
    RunFrames(3);
    // The highest on the screen.
    Ref<OutcomeEventEntry> first = shown.First();
    for (const auto& entry : shown) {
      if (ScreenSpan(entry).second > ScreenSpan(first).second) first = entry;
    }
    const auto [foot, top] = ScreenSpan(first);
    EXPECT_GE(foot + 1, ScreenSpan(viewport).first)
        << "the first find's foot at " << foot << " lies below the box's at " << ScreenSpan(viewport).first << " at "
        << size.x;
    EXPECT_LE(top, ScreenSpan(viewport).second + 1) << size.x;
  }
  ExpectTrayInSightBeside(Steps()->report->continueButton);
}

INSTANTIATE_TEST_SUITE_P(OfEachKind, HubReportOfFinds,
                         testing::Values(Finds{.name = "DieAndPotion", .die = true, .potion = true},
                                         Finds{.name = "DieRelicAndPotion", .die = true, .relic = true, .potion = true},
                                         Finds{.name = "DieAndRelic", .die = true, .relic = true},
                                         Finds{.name = "GearAndPotion", .gear = true, .potion = true}),
                         [](const testing::TestParamInfo<Finds>& info) { return std::string(info.param.name); });

/// A story's summary of coins, an upgrade point and a few finds: how many of them.
class HubReportOfAStory : public Hub, public testing::WithParamInterface<int> {};

// With one find, the box of such a summary ended just below the planet's line, and said "More below" where only the
// empty foot of the line's bar lay below it.
TEST_P(HubReportOfAStory, SignsMoreBelowOnlyWhereMoreIsToBeSeenAtEitherSize) {
  CommandQueue::CreateCommand(CommandType::StoryNode, 1, "");
  const Ref<Command> command = CommandQueue::current;
  command->AddCoinsGained(5);
  command->AddUpgradePointsGained(1);
  for (int i = 0; i < GetParam(); ++i) {
    if (i % 3 == 0) command->LogDieEvent("DieKind065", Gained);
    if (i % 3 == 1) command->LogConsumableGained(ConsumableTable::consumables.Rows()[i]->id);
    if (i % 3 == 2) command->LogRelicEvent(RelicRow(i)->id, Gained);
  }
  RunManager::Instance()->RequestHub();
  Await(Steps()->report);
  RunSeconds(3);
  EXPECT_EQ(Join(FaultsAtBothSizes(&SummaryFoldFaults), "; "), "");
}

INSTANTIATE_TEST_SUITE_P(Finds, HubReportOfAStory, testing::Range(0, 4));

// A relic's card showed the relic's picture alone, where a die's card beside it named the die.
TEST_F(Hub, ARelicsCardOnTheReportNamesTheRelicAsADiesCardNamesTheDie) {
  const Ref<Command> command = CommandQueue::current;
  const Ref<DieDefinition> die = DieCatalogue::GetByName("DieKind065");
  command->LogDieEvent(die->name, Gained);
  command->LogRelicEvent(RelicRow(0)->id, Gained);
  RunManager::Instance()->RequestHub();
  Await(Steps()->report);
  RunSeconds(3);
  const auto wordsOn = [](const auto& entries) {
    List<std::string> words;
    for (const auto& entry : entries) {
      if (!IsOn(entry)) continue;
      for (const Ref<TextLabel>& label : entry->GetGameObject()->template GetComponentsInChildren<TextLabel>()) {
        if (!label->GetText().empty()) words.Add(label->GetText());
      }
    }
    return words;
  };
  EXPECT_THAT(wordsOn(FindObjectsOfType<DieEventEntry>()), testing::Contains(die->title));
  EXPECT_THAT(wordsOn(FindObjectsOfType<RelicEventEntry>()), testing::Contains(RelicRow(0)->title));
}

// A won fight's report of more finds than its box shows came to rest with a row of cards cut across their middles.
TEST_F(Hub, AReportOfManyFindsRestsOnAWholeRowOfCardsAtEitherSize) {
  const Ref<Command> command = CommandQueue::current;
  for (const std::string_view die : {"DieKind038", "DieKind041", "DieKind134", "DieKind005"}) {
    command->LogDieEvent(std::string(die), Gained);
  }
  for (const std::string_view gear : {"MirrorDie", "OnceValue", "CancelWard", "RecordReplay"}) {
    command->LogItemEvent(std::string(gear), "DieKind005", Gained);
  }
  for (int i = 0; i < 3; ++i) command->LogRelicEvent(RelicRow(i)->id, Gained);
  command->LogConsumableGained(ConsumableTable::consumables.Rows().First()->id);
  RunManager::Instance()->RequestHub();
  Await(Steps()->report);
  RunSeconds(3);
  EXPECT_EQ(Join(FaultsAtBothSizes(&CutLineFaults), "; "), "");
}

// The report set a long name, Shadow Puppet's among the gear, in a smaller type than the names beside it.
TEST_F(Hub, TheReportSetsEveryNameInTheSameType) {
  const Ref<Command> command = CommandQueue::current;
  for (const std::string_view die : {"DieKind038", "DieKind041", "DieKind134", "DieKind005"}) {
    command->LogDieEvent(std::string(die), Gained);
  }
  for (const std::string_view gear : {"MirrorDie", "OnceValue", "CancelWard"}) {
    command->LogItemEvent(std::string(gear), "DieKind005", Gained);
  }
  RunManager::Instance()->RequestHub();
  Await(Steps()->report);
  RunSeconds(2);
  EXPECT_EQ(Join(FaultsAtBothSizes(&ScreenLayoutFaults), "; "), "");
}

TEST_F(Hub, AWonRunPassesItsCardAndTakesItsCoinsToThePerkShop) {
  const auto run = RunManager::Instance();
  CurrentSave()->unlockRecords->Unlock(PerkTable::Get(perk_keys::kPerkShop));
  run->destination = PlaceTable::Get("Battle");
  run->SetCoins(17);
  run->EndRun(true);
  Send(InputActionId::Submit);
  RunSeconds(1);
  EXPECT_FALSE(IsOn(Screen()->rewardPanel));
  ASSERT_NO_FATAL_FAILURE(ClickOnToTheRewardAndConfirm());

  SitThroughTheRoom();
  // The bar tells of the win in the speaker's place. Taking it away is what lets the room fade out and leave.
  const Ref<RunEventAnimator> bar = hud->runEventAnimator;
  EXPECT_TRUE(IsOn(bar->inspectionPanel));
  EXPECT_FALSE(IsOn(bar->speakerPanel));
  EXPECT_EQ(bar->inspectionPanel->titleLabel->key, InspectionPanel::kWonKey);
  EXPECT_TRUE(IsOn(bar->inspectionPanel->pointsLabel));
  EXPECT_TRUE(bar->inspectionPanel->wonIcon->ActiveInHierarchy());
  EXPECT_FALSE(bar->inspectionPanel->lostIcon->ActiveInHierarchy());
  EXPECT_TRUE(bar->animator->GetBool(RunEventAnimator::kSpeakerSideFlag));
  EXPECT_EQ(LeaveTheRoom(), scene_names::kPerkShop);
  EXPECT_EQ(SceneTransition::Pending().value2, 17);
}

/// Where an element comes as its canvas draws: those lifted by an inner canvas after the rest, by their lift, and
/// otherwise in the order of the hierarchy.
std::pair<int, std::vector<int>> DrawingRank(Ref<Transform> element) {
  int lift = 0;
  std::vector<int> path;
  for (Ref<Transform> each = element; each && each->Parent(); each = each->Parent()) {
    const auto inner = each->GetComponent<Canvas>();
    if (inner && lift == 0) lift = inner->SortingOrder();
    path.insert(path.begin(), each->SiblingIndex());
  }
  return {lift, path};
}

TEST_F(Hub, TheRunsOutcomeStandsInSightOverTheRoomWhereverTheSpeechStoodAndAfterASpeechInIt) {
  const auto run = RunManager::Instance();
  const Ref<InspectionPanel> card = hud->runEventAnimator->inspectionPanel;
  const auto cardFrame = card->GetTransform().As<RectTransform>();
  // The last speech before the room may have taken the portrait's place past the screen's edge.
  const auto speech = DialogueManager::Instance()->left.group->GetComponent<MessagePlacement>();
  ASSERT_TRUE(speech && speech->companion);
  speech->companion->SetAnchoredPosition({-5000, 0});
  run->destination = PlaceTable::Get("Battle");
  run->EndRun(false);
  ASSERT_NO_FATAL_FAILURE(ClickOnToTheRewardAndConfirm());
  SitThroughTheRoom();
  const auto seen = [&] {
    return IsInSight(cardFrame) && DrawingRank(card->GetTransform()) > DrawingRank(Room()->GetTransform());
  };
  EXPECT_TRUE(seen());
  EXPECT_EQ(card->titleLabel->key, InspectionPanel::kLostKey);

  // A speaker takes the outcome's place while speaking, and gives it back at the end.
  const auto words = New<SpeechRequest>("A(DieKind005)|A: Hi");
  words->Prepare();
  DialogueManager::Instance()->speakerPage.Raise(words->pages[0]);
  RunSeconds(1);
  EXPECT_FALSE(IsOn(card));
  DialogueManager::Instance()->speechEnded.Raise(words);
  RunSeconds(1);
  EXPECT_TRUE(seen());
  LeaveTheRoom();
  EXPECT_FALSE(IsInSight(cardFrame));
}

TEST_F(Hub, TheKeepsakesStillToBeEarnedStandCentredOnTheTableAsEachTurnsOver) {
  const Ref<PlacementAdapter> table = Room()->placement;
  const auto middleOfTheRow = [&] {
    float sum = 0;
    for (const Ref<InspectableObject>& each : table->held) sum += each->GetTransform()->LocalPosition().x;
    return sum / static_cast<float>(table->held.Count());
  };
  const float middle = (table->anchors.First()->LocalPosition().x + table->anchors.Last()->LocalPosition().x) / 2;
  table->Collect(Room()->objects.Slice(0, 5));
  EXPECT_NEAR(middleOfTheRow(), middle, 1);
  for (const int left : {4, 3}) {
    ASSERT_TRUE(table->TakeFirst());
    RunSeconds(1);
    ASSERT_EQ(table->held.Count(), left);
    EXPECT_NEAR(middleOfTheRow(), middle, 1) << left << " left";
  }
}

TEST_F(Hub, TheWinsCoinsArePromisedToThePerkShopOnlyWhenAWayOutLeadsThere) {
  CurrentSave()->unlockRecords->Unlock(PerkTable::Get(perk_keys::kPerkShop));
  const Ref<InspectionPanel> panel = hud->runEventAnimator->inspectionPanel;
  const auto told = [&](bool singleExit, bool tutorial) {
    const auto run = New<InspectRequest>();
    run->won = true;
    run->level = 17;
    run->singleExit = singleExit;
    RunManager::Instance()->isTutorial = tutorial;
    const auto shown = New<InspectionRequest>();
    shown->data = run;
    panel->Show(shown);
    return panel->pointsLabel->key;
  };
  EXPECT_EQ(told(false, false), InspectionPanel::kPointsKey);
  // The ending and the guided run's way to the title take no coins along.
  EXPECT_EQ(told(true, false), InspectionPanel::kCoinsStayKey);
  EXPECT_EQ(told(false, true), InspectionPanel::kCoinsStayKey);
  RunManager::Instance()->isTutorial = false;
}

/// A won run at each kind of destination, played on by the gamepad's two buttons alone.
class WonRunByGamepad : public Hub, public testing::WithParamInterface<AssetKind> {};

TEST_P(WonRunByGamepad, PassesThePopupTheResultAndTheShowcaseToTheNextScene) {
  const auto run = RunManager::Instance();
  run->destination = PlaceTable::Get(EnumName(GetParam()));
  run->EndRun(true);
  const Ref<RunResultAdapter> result = Screen()->rewardPanel;
  bool cardShown = false;
  for (int press = 0; press < 30 && !IsOn(result); ++press) {
    cardShown = cardShown || FindObjectOfType<PartyIntroCard>();
    PressGamepad(GamepadButton::South);
    RunSeconds(1);
  }
  ASSERT_TRUE(IsOn(result));
  // Hearthstone, where the tutorial ends, has no card of its own.
  EXPECT_EQ(cardShown, GetParam() != AssetKind::SceneC);

  Scenes::Register(scene_names::kLoading, [] {});
  bool showcaseShown = false;
  for (int press = 0; press < 60 && SceneTransition::Pending().sceneName == scene_names::kRun; ++press) {
    showcaseShown = showcaseShown || IsOn(Room()->closeButton) || IsOn(Room()->continueButton);
    PressGamepad(press % 2 == 0 ? GamepadButton::North : GamepadButton::South);
    RunSeconds(1);
  }
  EXPECT_TRUE(showcaseShown);
  EXPECT_EQ(SceneTransition::Pending().sceneName, scene_names::kPerkShop);
}

INSTANTIATE_TEST_SUITE_P(Destinations, WonRunByGamepad,
                         testing::Values(AssetKind::Battle, AssetKind::SceneC, AssetKind::SceneA, AssetKind::SceneB),
                         [](const auto& info) { return EnumName(info.param); });

TEST_F(Hub, TheRelicBarDropsItsFocusBeforeItCloses) {
  RelicInventory::Instance()->Add(RelicRow(0)->key);
  using enum InputActionId;
  for (const InputActionId id : {ToggleRelics, Right, Cancel}) Send(id);
  EXPECT_EQ(hud->listPanel->cards.CountIf(IsOn), 1);
  Send(Cancel);
  EXPECT_FALSE(hud->listPanel->IsOpen());
}

/// What lies open over the report, where the pad's focus stays behind.
enum class OverTheReport { Book, RelicBar };

void PrintTo(OverTheReport cover, std::ostream* out) { *out << (cover == OverTheReport::Book ? "book" : "relic bar"); }

class ReportCovered : public Hub, public testing::WithParamInterface<OverTheReport> {};

// A gamepad player with random presses once stuck on the report: a stray press had opened the book or the relic bar
// over it, which holds every press, while the focus stayed on the report's entries. The player puts it away first, as
// anyone would, rather than press on at what lies under it.
TEST_P(ReportCovered, IsUncoveredFirstAndThenLeftByTheScriptedGamepadPlayer) {
  using enum InputActionId;
  // Long enough for a press or two, too short to try the cover's own controls one by one.
  constexpr float kSecondsToUncover = 5;
  RelicInventory::Instance()->Add(RelicRow(0)->key);
  for (int i = 0; i < 3; ++i) CommandQueue::current->LogDieEvent("DieKind065", OutcomeEventCode::Gained);
  RunManager::Instance()->RequestHub();
  Await(Steps()->report);
  Send(Right);
  const auto focusOnReport = [&] {
    return Steps()->report->dieList->rows.Any([](const auto& row) {
      return row->entries.Any([](const auto& entry) { return entry->selectionMarker->ActiveSelf(); });
    });
  };
  ASSERT_TRUE(focusOnReport());
  const auto covered = [&] {
    return GetParam() == OverTheReport::Book ? hud->codexLauncher->IsOpen() : hud->listPanel->IsOpen();
  };
  if (GetParam() == OverTheReport::Book) {
    hud->codexLauncher->Open();
    RunSeconds(1);
  } else {
    for (const InputActionId id : {ToggleRelics, Right}) Send(id);
  }
  ASSERT_TRUE(covered());
  ASSERT_TRUE(focusOnReport()) << "the focus stays behind on the report";
  // Past the report the map comes again, since no node has been chosen.
  --RunManager::Instance()->scriptIndex;

  ScriptedPlayer player({.gamepad = true}, 1);
  const float start = Time::UnscaledNow();
  ASSERT_TRUE(player.PlayOn([&] { return !covered() || Time::UnscaledNow() - start > kSecondsToUncover; }));
  EXPECT_FALSE(covered());
  EXPECT_TRUE(IsOn(Steps()->report));
  EXPECT_TRUE(player.PlayOn([&] { return !IsOn(Steps()->report); }));
}

INSTANTIATE_TEST_SUITE_P(OpenOverIt, ReportCovered, testing::Values(OverTheReport::Book, OverTheReport::RelicBar),
                         [](const auto& info) { return info.param == OverTheReport::Book ? "Book" : "RelicBar"; });

// The same player once stuck in the room of keepsakes at the end of a won run: it tried each choice in turn, and each
// choice took the screen's buttons in its own order, so that the way out came round too rarely.
TEST_F(Hub, TheRoomOfKeepsakesAtTheEndOfAWonRunDoesNotHoldTheScriptedGamepadPlayer) {
  const auto run = RunManager::Instance();
  CurrentSave()->unlockRecords->Unlock(PerkTable::Get(perk_keys::kPerkShop));
  run->destination = PlaceTable::Get("Battle");
  // A player half way through has many keepsakes on the shelves, each a choice in the room. The whole way at once
  // earns the special keepsake with its new dice, beside the next level's keepsakes.
  constexpr int kLevelsReached = 10;
  const auto save = CurrentSave();
  save->contentUnlocks->UnlockAll(
      save->contentUnlocks->ListAll().Where([](const auto& row) { return row->level <= kLevelsReached; }), save);
  run->level = 20;
  run->EndRun(true);
  Scenes::Register(scene_names::kLoading, [] {});
  ScriptedPlayer player({.gamepad = true}, 1);
  bool specialShown = false;
  EXPECT_TRUE(player.PlayOn([&] {
    specialShown = specialShown || IsOn(Room()->specialObject);
    return SceneTransition::Pending().sceneName == scene_names::kPerkShop;
  }));
  EXPECT_TRUE(specialShown);
}

TEST_F(Hub, TheReportTellsOfALostFightWithThePointsItGaveAndSharesTheBarByWhatWasGainedAndLost) {
  const auto command = CommandQueue::current.As<SingleLogCommand>();
  ASSERT_TRUE(command);
  command->log.emplace().succeeded = false;
  RunManager::Instance()->AddMetaPoints(5);
  const auto groups = UnlockTable::groups.Rows();
  for (int i = 0; i < 3; ++i) command->LogProgressEvent(groups[i]->id, Gained);
  command->LogProgressEvent(groups[3]->id, Lost);
  RunManager::Instance()->RequestHub();
  Await(Steps()->report);
  RunSeconds(3);

  const Ref<CommandReportHeader> header = Steps()->report->header;
  EXPECT_EQ(header->resultLine->value->key, CommandReportHeader::kFailureKey);
  EXPECT_EQ(header->resultLine->value->text->color, GameUtils::GetColorPalette()->negativeTextColor);
  for (const Ref<UiPanel> line : List<Ref<UiPanel>>{header->resultLine->value, header->numberLine->value,
                                                    header->coinPair->firstCount, header->pointPair->firstCount}) {
    EXPECT_TRUE(IsOn(line)) << line->GetGameObject()->name;
  }
  const Ref<UnlockChangeBar> bar = Steps()->report->unlockBar;
  EXPECT_EQ(bar->gainedIcons.CountIf(IsOn), 3);
  EXPECT_EQ(bar->lostIcons.CountIf(IsOn), 1);
  EXPECT_NEAR(bar->gainedRow->SizeDelta().x, 3 * bar->lostRow->SizeDelta().x, 1);
  EXPECT_FALSE(bar->placeholder->ActiveInHierarchy());
}

TEST_F(Hub, TheReportSaysWhoWillRememberTheRunOnlyForADwellerMetDuringItsCommand) {
  // Met before the command began: no line of its own.
  RunManager::Instance()->SetSavedString("MetGardener", GameUtils::kTrue);
  CommandQueue::CurrentOutcome()->textFlags.Clear();
  CommandQueue::CurrentOutcome()->TakeFlagSnapshot();
  RunManager::Instance()->SetSavedString("MetPedlar", GameUtils::kTrue);
  RunManager::Instance()->RequestHub();
  Await(Steps()->report);
  RunSeconds(1);

  const List<Ref<FlagChangeLine>> shown = Steps()->report->flagList->lines.Where(IsOn);
  ASSERT_EQ(shown.Count(), 1);
  EXPECT_EQ(shown[0]->label->GetText(), "The pedlar will remember you.");
}

// A die hired while the party was full came back on the summary tagged "Left", with no word that there was no room.
TEST_F(Hub, TheReportSaysThatADieWasLeftBehindBecauseThePartyWasFull) {
  const auto dice = DiceInventory::Instance();
  dice->SetCapacity(dice->party.Count());
  const Ref<DieDefinition> die = DieCatalogue::GetByName("DieKind065");
  ASSERT_FALSE(dice->AddDieByName(die->name));
  RunManager::Instance()->RequestHub();
  Await(Steps()->report);
  RunSeconds(1);

  const List<Ref<FlagChangeLine>> shown = Steps()->report->flagList->lines.Where(IsOn);
  ASSERT_EQ(shown.Count(), 1);
  EXPECT_EQ(shown[0]->label->GetText(), fmt::format("The party was full, so {} stayed behind.", die->title));
}

// A relic passed up and gear given to no die came back tagged "Left" with no word why, and the mender's stop showed
// nothing of the dice it had freed of their seals.
TEST_F(Hub, TheReportSaysWhyARelicOrGearWasLeftAndWhichDiceTheMenderFreed) {
  const Ref<RelicDefinition> relic = RelicTable::relics.Rows().First();
  const Ref<GearDefinition> gear = GearTable::definitions.Rows().First();
  const Ref<Die> sealed = DiceInventory::Instance()->party[0];
  const struct {
    std::function<void()> happen;
    std::string line;
  } cases[] = {
      {[&] { CommandQueue::LogRelicEvent(relic->id, OutcomeEventCode::Skipped); },
       fmt::format("You passed up {}.", relic->title)},
      {[&] { CommandQueue::LogItemEvent(gear->key, {}, OutcomeEventCode::Skipped); },
       fmt::format("You gave {} to no die, so it stayed behind.", gear->title)},
      {[&] {
         sealed->sealedFaces = {2};
         RunManager::Instance()->hudScreen14Requested.Raise();
         RunSeconds(1);
       },
       fmt::format("The mender took the seals off {}.", sealed->definition->title)},
  };
  for (const auto& [happen, line] : cases) {
    SCOPED_TRACE(line);
    happen();
    RunManager::Instance()->RequestHub();
    Await(Steps()->report);
    RunSeconds(1);
    const List<Ref<FlagChangeLine>> shown = Steps()->report->flagList->lines.Where(IsOn);
    ASSERT_EQ(shown.Count(), 1);
    EXPECT_EQ(shown[0]->label->GetText(), line);
    CommandQueue::current->outcome = New<CommandOutcome>();
  }
}

// A relic found while three were carried, and then gone without at "Too many relics", was on no summary, where one
// passed up at the offer has its tile and its line.
TEST_F(Hub, AFoundRelicGoneWithoutForWantOfRoomIsOnTheSummaryAsPassedUp) {
  for (int i = 0; i < 3; ++i) RelicInventory::Instance()->Add(RelicRow(i)->key);
  CommandQueue::current->outcome = New<CommandOutcome>();
  CommandQueue::relicOffers.drawn = {RelicRow(3), RelicRow(4), RelicRow(5)};
  RunManager::Instance()->RequestHub();
  const auto choice = Steps()->relicStep->relicChoice;
  Await(choice);
  Click(choice->cards[0]);
  Press(choice->takeButton);
  const auto swap = hud->relicRewardScreen.As<RelicRewardScreen>()->panel;
  Await(swap);
  Press(swap->offeredSlot);
  Press(swap->confirmButton);
  Await(Steps()->report);
  RunSeconds(1);

  EXPECT_THAT(HeldRelicRows(), ElementsAre(RelicRow(0), RelicRow(1), RelicRow(2)));
  const List<Ref<FlagChangeLine>> shown = Steps()->report->flagList->lines.Where(IsOn);
  ASSERT_EQ(shown.Count(), 1);
  EXPECT_EQ(shown[0]->label->GetText(), fmt::format("You passed up {}.", RelicRow(3)->title));
  const auto tiles = Steps()->report->relicList->rows[0]->entries.Where(IsOn);
  ASSERT_EQ(tiles.Count(), 1);
  EXPECT_EQ(tiles[0].As<RelicEventEntry>()->nameText->GetText(), RelicRow(3)->title);
  EXPECT_TRUE(tiles[0]->kindBadge->skippedMarker->ActiveSelf());
}

// The guide's words after a shop leave the summary of what was bought there in sight at either size, and the speech
// check sees one that does not: a newcomer met the speech over the summary at 1280x720.
TEST_F(Hub, TheGuidesWordsOverAReportLeaveTheSummaryInSightAtEitherSize) {
  const Ref<Command> command = CommandQueue::current;
  command->LogItemEvent(GearTable::definitions.Rows().First()->id, "DieKind065", Gained);
  for (int i = 0; i < 2; ++i) command->LogConsumableGained(ConsumableTable::consumables.Rows()[i]->id);
  command->LogRelicEvent(RelicRow(0)->id, Gained);
  RunManager::Instance()->RequestHub();
  Await(Steps()->report);
  // The guide's line there, and a long one.
  for (const std::string_view line : {"R19", "R01"}) {
    for (const Vec2& size : {Vec2(1280, 720), Vec2(1920, 1080)}) {
      Screen::ReportSize(size.x, size.y);
      DialogueManager::Instance()->SayLine(DialogueTable::GetTutorialText(line));
      RunSeconds(3);
      ASSERT_TRUE(DialogueManager::Instance()->IsBusy() && IsOn(Steps()->report));
      EXPECT_EQ(Join(SpeechLayoutFaults(), "; "), "") << line << " at " << size.x;
      DialogueManager::Instance()->Stop();
      RunSeconds(1);
    }
  }
  // A speech that does stand over the summary is seen to.
  DialogueManager::Instance()->SayLine(DialogueTable::GetTutorialText("R19"));
  RunSeconds(3);
  const Ref<Transform> summary = Steps()->report->title->GetTransform()->Parent();
  DialogueManager::Instance()->left.group->GetTransform()->SetPosition(summary->Position());
  EXPECT_THAT(SpeechLayoutFaults(), testing::Contains(testing::HasSubstr("the summary")));
}

// In the narrow column at the left of a fight's board the guide's name broke as "Pip, your" over "guide".
TEST_F(Hub, TheSpeakersNameKeepsToOneLineAtEveryPlaceOfTheSpeechAtEitherSize) {
  const Ref<DialogueManager> dialogue = DialogueManager::Instance();
  const auto placement = dialogue->left.group->GetComponent<MessagePlacement>();
  ASSERT_TRUE(placement);
  const List<MessagePlacement::Place> places = placement->places;
  dialogue->SayLine(DialogueTable::GetTutorialText("R19"));
  RunSeconds(3);
  ASSERT_TRUE(dialogue->IsBusy());
  for (const Vec2& size : {Vec2(1920, 1080), Vec2(1280, 720)}) {
    Screen::ReportSize(size.x, size.y);
    for (int index = 0; index < places.Count(); ++index) {
      placement->places = {places[index]};
      placement->PlaceAgain();
      RunFrames(3);
      EXPECT_EQ(dialogue->left.nameLabel->Lines().lines.size(), 1u)
          << "\"" << dialogue->left.nameLabel->GetText() << "\" at place " << index << " at " << size.x;
    }
  }
  placement->places = places;
}

// A line that ran to the panel's edge put its last letters under the mark that says a click goes on: "…before we
// travel on." in the cold hollow, in the short place at the top.
TEST_F(Hub, TheGuidesWordsKeepOffTheMarkAtTheSpeechsFootAtEveryPlaceAtEitherSize) {
  const Ref<DialogueManager> dialogue = DialogueManager::Instance();
  const auto placement = dialogue->left.group->GetComponent<MessagePlacement>();
  ASSERT_TRUE(placement);
  const List<MessagePlacement::Place> places = placement->places;
  for (const std::string_view key : {"GuideHollowByTheStall", "GuideTricksAtTheHut", "R19", "R24"}) {
    dialogue->SayLine(DialogueTable::GetTutorialText(key));
    RunSeconds(3);
    ASSERT_TRUE(dialogue->IsBusy()) << key;
    for (const Vec2& size : {Vec2(1920, 1080), Vec2(1280, 720)}) {
      Screen::ReportSize(size.x, size.y);
      for (int index = 0; index < places.Count(); ++index) {
        placement->places = {places[index]};
        placement->PlaceAgain();
        RunFrames(3);
        EXPECT_THAT(SpeechLayoutFaults(), testing::Not(testing::Contains(testing::HasSubstr("into its mark"))))
            << key << " at place " << index << " at " << size.x;
      }
    }
    placement->places = places;
    dialogue->Stop();
    RunSeconds(1);
  }
}

// After a won fight the tip on the points to spend, spoken as the new die's page comes up, stood over its "Welcome
// aboard".
TEST_F(Hub, TheTipOnPointsToSpendLeavesANewDiesButtonInSightAtEitherSize) {
  GameManager::Instance()->dialoguesDisabled = false;
  TipDirector::Instance()->Records()->tipsEnabled = true;
  for (const Vec2& size : {Vec2(1280, 720), Vec2(1920, 1080)}) {
    for (const std::string_view name : {"DieKind090", "DieKind065", "DieKind155", "DieKind005", "DieKind038"}) {
      Screen::ReportSize(size.x, size.y);
      CurrentSave()->tips->shown.Clear();
      CurrentSave()->tips->ClearPending();
      RunManager::Instance()->SetUpgradePoints(4);
      CommandQueue::offeredDie = DiceInventory::Instance()->CreateDie(DieCatalogue::GetByName(name));
      RunManager::Instance()->RequestHub();
      Await(Steps()->dieRecruit->continueButton);
      RunSeconds(3);
      ASSERT_TRUE(DialogueManager::Instance()->IsBusy()) << "no tip at " << size.x << " for " << name;
      EXPECT_EQ(Join(SpeechLayoutFaults(), "; "), "") << size.x << "x" << size.y << " for " << name;
      DialogueManager::Instance()->Stop();
      RunSeconds(1);
      Click(Steps()->dieRecruit->continueButton);
      RunSeconds(1);
    }
  }
}

TEST_F(Hub, AShortReportStandsAboveTheLineupWithItsButtonAndANothingSpentFades) {
  const auto command = CommandQueue::current.As<SingleLogCommand>();
  ASSERT_TRUE(command);
  command->log.emplace().succeeded = true;
  RunManager::Instance()->AddCoins(5);
  RunManager::Instance()->RequestHub();
  Await(Steps()->report);
  RunSeconds(3);

  const Ref<CommandReportHeader> header = Steps()->report->header;
  EXPECT_LT(header->coinPair->secondCount->text->color.a, 1) << "a loss of nothing reads as a loss";
  ExpectTrayInSightBeside(Steps()->report->continueButton);
}

// A visit or a story that moved no coins showed "Coins +0 -0", a row with nothing in it, where it can say so.
TEST_F(Hub, TheRowOfCoinsOfAStopThatMovedNoneSaysSoInAWord) {
  RunManager::Instance()->RequestHub();
  Await(Steps()->report);
  RunSeconds(3);

  const Ref<CounterPairPanel> coins = Steps()->report->header->coinPair;
  ASSERT_TRUE(IsOn(coins) && IsOn(coins->firstCount));
  EXPECT_EQ(coins->firstCount->text->GetText(), "none");
  EXPECT_EQ(coins->secondCount->text->GetText(), "");
  EXPECT_LT(coins->firstCount->text->color.a, 1) << "nothing reads as news";
}

// A story that gave one upgrade point read "+1 -0" in its row, a faint second change beside the gain.
TEST_F(Hub, TheRowsOfStardustAndUpgradePointsShowOnlyTheSideThatMoved) {
  RunManager::Instance()->AddUpgradePoints(1);
  RunManager::Instance()->AddMetaPoints(2);
  RunManager::Instance()->RequestHub();
  Await(Steps()->report);
  RunSeconds(3);

  const Ref<CommandReportHeader> header = Steps()->report->header;
  ASSERT_TRUE(IsOn(header->upgradePair) && IsOn(header->pointPair));
  EXPECT_EQ(header->upgradePair->firstCount->text->GetText(), "+1 <icon=upgrade>");
  EXPECT_EQ(header->upgradePair->secondCount->text->GetText(), "");
  EXPECT_EQ(header->pointPair->firstCount->text->GetText(), "+2 <icon=sparkle>");
  EXPECT_EQ(header->pointPair->secondCount->text->GetText(), "");
}

// The pages stood so low once that their buttons lay over the tops of the dice in the tray.
TEST_F(Hub, TheButtonsOfANewDieNewGearAndAFoundRelicLeaveTheTraysDiceInSight) {
  CommandQueue::offeredDie = DiceInventory::Instance()->CreateDie(DieCatalogue::GetByName("DieKind065"));
  CommandQueue::offeredGear = {GearInventory::Instance()->AddGearById("MirrorDie")};
  CommandQueue::relicOffers.relics = {RelicRow(0)};
  RunManager::Instance()->RequestHub();
  ExpectTrayInSightBeside(Steps()->dieRecruit->continueButton);
  Click(Steps()->dieRecruit->continueButton);
  ExpectTrayInSightBeside(Steps()->gearReveal->continueButton);
  Click(Steps()->gearReveal->continueButton);
  const auto assign = hud->gearAssignScreen.As<GearAssignScreen>()->panel;
  Press(assign->cards[0]);
  Press(assign->confirmButton);
  ExpectTrayInSightBeside(Steps()->relicStep->singleOffer->takeButton);
}

// A die whose six faces each took two lines of words, as the Glutton's, made the page so tall that it ran off the top.
TEST_F(Hub, EveryShippedDiesPageAsANewFriendStandsOnTheScreenAboveTheTraysDice) {
  CommandQueue::offeredDie = DiceInventory::Instance()->CreateDie(DieCatalogue::GetByName("DieKind090"));
  RunManager::Instance()->RequestHub();
  const Ref<DieRecruitPanel> page = Steps()->dieRecruit;
  ExpectTrayInSightBeside(page->continueButton);
  for (const Ref<DieDefinition>& definition : DieCatalogue::definitions.Rows()) {
    if (definition->isSpecial || definition->dieClass == DieClass::None) continue;
    SCOPED_TRACE(definition->title);
    page->Show(DiceInventory::Instance()->CreateDie(definition));
    ExpectTrayInSightBeside(page->continueButton);
  }
}

TEST_F(Hub, TheButtonOfTheSeededChoiceLeavesTheTraysDiceInSight) {
  hud->Show(Screen());
  const auto request = New<HubCommandRequest>(CommandQueue::current, nullptr);
  request->details->choiceFirst = true;
  Screen()->Setup(request);
  Press(Steps()->seededChoice->cards[0]);
  ExpectTrayInSightBeside(Steps()->seededChoice->confirmButton);
}

TEST_F(Hub, TheButtonsOfAChoiceOfRelicsAndOfTheRelicToGoWithoutLeaveTheTraysDiceInSight) {
  for (int i = 0; i < 3; ++i) RelicInventory::Instance()->Add(RelicRow(i)->key);
  CommandQueue::relicOffers.drawn = {RelicRow(3), RelicRow(4), RelicRow(5)};
  RunManager::Instance()->RequestHub();
  const auto choice = Steps()->relicStep->relicChoice;
  ExpectTrayInSightBeside(choice->skipButton);
  Click(choice->cards[0]);
  Press(choice->takeButton);
  // The tallest of the pages, with the found relic beside the three held ones.
  const auto swap = hud->relicRewardScreen.As<RelicRewardScreen>()->panel;
  Press(swap->ownedSlots[1]);
  ExpectTrayInSightBeside(swap->confirmButton);
}

TEST_F(Hub, TheReportsCoinRowCountsTheCoinsAloneWhenUpgradePointsComeAndGo) {
  const auto run = RunManager::Instance();
  run->AddCoins(16);
  run->AddUpgradePoints(1);
  run->SpendUpgradePoints(3);
  run->SpendCoins(4);
  run->RequestHub();
  Await(Steps()->report);
  RunSeconds(3);

  const Ref<CounterPairPanel> coins = Steps()->report->header->coinPair;
  EXPECT_EQ(coins->firstCount->text->GetText(), "+16 <icon=coin>")
      << "the point gained and the three spent are no coins";
  EXPECT_EQ(coins->secondCount->text->GetText(), "-4 <icon=coin>");
  // The point has a row of its own: of the three asked for, the one held was all that could be spent.
  const Ref<CounterPairPanel> upgrades = Steps()->report->header->upgradePair;
  ASSERT_TRUE(IsOn(upgrades));
  EXPECT_EQ(upgrades->firstCount->text->GetText(), "+1 <icon=upgrade>");
  EXPECT_EQ(upgrades->secondCount->text->GetText(), "-1 <icon=upgrade>");
}

TEST_F(Hub, TheReportOfACommandOffThePlanetsSpeaksOfNoPlanetAndOfUpgradePointsOnlyWhenThereWereSome) {
  const Ref<CommandReportPanel> report = Steps()->report;
  CommandQueue::current->target = PlaceTable::places.Rows().First()->id;
  RunManager::Instance()->RequestHub();
  Await(report);
  for (const bool onAPlanet : {true, false}) {
    CommandQueue::current->target = onAPlanet ? PlaceTable::places.Rows().First()->id : std::string();
    report->Show(CommandQueue::current);
    RunSeconds(3);
    EXPECT_EQ(report->placeLabel->noPlaceMarker->ActiveInHierarchy(), !onAPlanet);
    EXPECT_EQ(report->unlockBar->placeholderText->key,
              onAPlanet ? UnlockChangeBar::kPlanetUnchangedKey : UnlockChangeBar::kNoPlanetKey);
    EXPECT_TRUE(report->unlockBar->placeholder->ActiveInHierarchy());
    EXPECT_FALSE(IsOn(report->header->upgradePair)) << "no upgrade point came or went";
  }
}

// Under a won fight or a shop the line read "The planet is as you found it.", and a newcomer could not tell what it
// spoke of; then it spoke of grounds and dwellers, words that the guided run never teaches. It speaks of the list that
// the map shows on each planet, by that list's own heading.
TEST_F(Hub, TheReportsLineOnAnUnchangedPlanetSpeaksOfTheMapsListByItsHeadingInEveryLanguage) {
  const Ref<CommandReportPanel> report = Steps()->report;
  CommandQueue::current->target = PlaceTable::places.Rows().First()->id;
  RunManager::Instance()->RequestHub();
  Await(report);
  for (const GameLanguage language : {GameLanguage::English, GameLanguage::Korean}) {
    GameManager::Instance()->languageIndex = static_cast<int>(language);
    UiTextTable::entries.Clear();
    UiTextTable::LoadTexts();
    report->Show(CommandQueue::current);
    RunSeconds(1);
    ASSERT_TRUE(report->unlockBar->placeholder->ActiveInHierarchy());
    const std::string heading = ToLower(UiTextTable::Get("MapPlaceHolds")->text);
    EXPECT_THAT(ToLower(report->unlockBar->placeholderText->text->GetText()), testing::HasSubstr(heading))
        << EnumName(language);
  }
  GameManager::Instance()->languageIndex = static_cast<int>(GameLanguage::English);
  UiTextTable::entries.Clear();
  UiTextTable::LoadTexts();
}

TEST_F(Hub, ThePrizeCardStepsThroughTheDiceOnOffer) {
  const Ref<EncounterRewardAdapter> prize = BuildRewardPreview(ui::Column(hud).Width(300).At(ui::Anchor::Center));
  const Ref<SubjectCarousel> carousel = prize->panel->carousel;
  const auto record = New<EncounterRecord>();
  record->offers = DiceInventory::Instance()->party;
  prize->Init();
  prize->Show(record);
  prize->SetAllowedDice({record->offers.First()});
  Press(carousel->previousButton);
  EXPECT_EQ(carousel->CurrentDie(), record->offers.Last());
  EXPECT_TRUE(carousel->notEligibleMarker->ActiveSelf());

  prize->panel->ShowEntries({});
  EXPECT_TRUE(prize->HandleInput(InputActionId::Down, {0, 0}, true, 0));
  EXPECT_FALSE(IsOn(carousel->nextButton));
}

TEST_F(Hub, MoreNewKeepsakesThanTheShelfHoldsStillEndInTheWayOutAndEachShowsOnlyItsOwnGear) {
  const auto all = CurrentSave()->contentUnlocks->ListAll();
  // No milestone of the table unlocks gear; the first two lend some for the test.
  struct LentGear {
    ~LentGear() {
      for (const auto& row : rows) row->unlockedGear.Clear();
    }
    List<Ref<MilestoneDefinition>> rows;
  } lent{{all[0], all[1]}};
  const List<Ref<GearDefinition>> gear{GearTable::Get("MirrorDie"), GearTable::Get("OnceValue")};
  all[0]->unlockedGear = gear;
  all[1]->unlockedGear = {gear[0]};
  const auto request = New<InspectRequest>();
  request->milestonesA = all;
  // The room holds ten new keepsakes at most.
  request->milestonesC = all.Slice(0, 12);
  const auto screen = hud->inspectScreen.As<InspectScreen>();
  screen->Setup(request);
  hud->Show(screen);

  List<int> mountsShown;
  while (!IsOn(Room()->continueButton)) {
    ASSERT_TRUE(RunUntil([&] { return IsOn(Room()->closeButton) || IsOn(Room()->continueButton); }, 30));
    if (!IsOn(Room()->closeButton)) break;
    RunSeconds(0.5f);
    mountsShown.Add(Room()->gearMounts.CountIf(IsOn));
    Click(Room()->closeButton);
  }
  ASSERT_EQ(mountsShown.Count(), 10);
  EXPECT_EQ(mountsShown[0], 2);
  EXPECT_EQ(mountsShown[1], 1);
}

TEST_F(Hub, KeepsakesEarnedBeforeStandOnTheirShelvesAndCanBeLookedAtAgain) {
  const auto all = CurrentSave()->contentUnlocks->ListAll();
  const List<Ref<MilestoneDefinition>> owned{MilestonesOfGroup(all, 0).First(), MilestonesOfGroup(all, 2).First()};
  const auto request = New<InspectRequest>();
  request->milestonesA = all;
  request->milestonesB = owned;
  const auto screen = hud->inspectScreen.As<InspectScreen>();
  screen->Setup(request);
  hud->Show(screen);
  SitThroughTheRoom();

  const Ref<InspectableObject> loose =
      Room()->objects.Find([&](Ref<InspectableObject> object) { return object->GetDefinition() == owned[0]; });
  ASSERT_TRUE(loose);
  EXPECT_TRUE(IsOn(loose));
  EXPECT_EQ(Vec2(loose->GetTransform()->Position()), Vec2(Room()->freeSpots[0]->Position()));
  EXPECT_EQ(Room()->slotRows[1]->Last()->GetDefinition(), owned[1]);
  Press(loose);
  Await(Room()->closeButton);
}

// The keepsake cards on their shelves drew their lines about 6 pixels high at 1280x720, too small to read; held up,
// a card still shows its words whole.
TEST_F(Hub, AKeepsakeShowsOnItsShelfOnlyWordsLargeEnoughToReadAndAllOfThemHeldUp) {
  const auto all = CurrentSave()->contentUnlocks->ListAll();
  const List<Ref<MilestoneDefinition>> owned{MilestonesOfGroup(all, 0).First(), MilestonesOfGroup(all, 2).First()};
  const auto request = New<InspectRequest>();
  request->milestonesA = all;
  request->milestonesB = owned;
  const auto screen = hud->inspectScreen.As<InspectScreen>();
  screen->Setup(request);
  hud->Show(screen);
  SitThroughTheRoom();
  EXPECT_EQ(Join(FaultsAtBothSizes(&ScreenLayoutFaults), "; "), "");
  const auto keepsakeOf = [&](Ref<MilestoneDefinition> row) {
    return Room()->objects.Find([&](Ref<InspectableObject> object) { return object->GetDefinition() == row; });
  };
  for (const Ref<MilestoneDefinition>& row : owned) {
    ASSERT_TRUE(keepsakeOf(row));
    const Ref<TextLabel> title = keepsakeOf(row)->infoPanel->titleText;
    EXPECT_TRUE(title->IsEnabled()) << title->GetText() << " is named on its shelf";
  }

  const Ref<InspectableObject> held = keepsakeOf(owned[1]);
  Press(held);
  Await(Room()->closeButton);
  RunSeconds(1);
  for (const Ref<TextLabel>& words : {held->infoPanel->titleText, held->infoPanel->firstText}) {
    EXPECT_TRUE(words->IsEnabled() && !words->GetText().empty()) << "held up, its words show";
  }
  EXPECT_EQ(Join(FaultsAtBothSizes(&ScreenLayoutFaults), "; "), "");
}

TEST_F(Hub, ThePlacementPanelShelvesEachMilestoneByItsGroup) {
  const Ref<MilestonePlacementPanel> panel = BuildMilestonePlacement(hud);
  const auto all = CurrentSave()->contentUnlocks->ListAll();
  const MilestonePlacementPanel::Rows rows{MilestonesOfGroup(all, 0).First(), MilestonesOfGroup(all, 2).First()};
  panel->Init();
  panel->SetItems(rows);
  panel->SetMilestones(rows);
  panel->ShowMilestones({});
  Press(panel->placeButton);
  const Ref<InspectableObject> shelved = panel->slotRows[1]->Last();
  EXPECT_EQ(shelved->GetDefinition(), rows[1]);
  EXPECT_TRUE(shelved->infoPanel->secondState->ActiveSelf()) << "shelving resets the lid, it does not open it";
  EXPECT_FALSE(panel->placement->Find(rows[0]));
  EXPECT_TRUE(IsOn(panel->doneButton));
}

TEST_F(Hub, AnAnchoredLabelHoldsAllInputUntilItIsClosed) {
  const Ref<WorldAnchoredLabel> label = BuildWorldAnchoredLabel(hud);
  const Ref<Transform> target = GameObject::Create("Target")->GetTransform();
  target->SetPosition(Camera::Main()->ViewportToWorldPoint({0.75f, 0.5f, 2}));
  label->Setup(target, RectTransform::Of(hud), {0, 10, 0}, "Look!");
  RunFrames(2);
  EXPECT_NEAR(label->GetRectTransform()->AnchoredPosition().x, 480, 2);
  Send(InputActionId::ToggleRelics);
  EXPECT_FALSE(hud->listPanel->IsOpen());
  Send(InputActionId::Continue);
  EXPECT_FALSE(label || GameManager::Instance()->tutorialRestricted);

  const Ref<WorldAnchoredLabel> again = BuildWorldAnchoredLabel(hud);
  again->Setup(target, RectTransform::Of(hud), {}, "Once more");
  RunFrames(2);
  Click(again->GetComponentInChildren<UiButton>());
  EXPECT_FALSE(again || GameManager::Instance()->tutorialRestricted) << "its button closes it too";
}

/// The hub as a won fight brings it up: over the board, with the party's dice waiting in the tray at its foot.
class HubAfterAFight : public RunScene {
 protected:
  void SetUp() override {
    StartFight({{}, {}, {}}, {"DieKind005", "DieKind006", "DieKind065", "DieKind090"});
    // The card that names the stop goes with the fight that a run's map leads to; this fight has no stop.
    for (const Ref<MapNodeInfoPanel>& card : FindObjectsOfType<MapNodeInfoPanel>()) card->Hide();
    GameManager::Instance()->dialoguesDisabled = false;
    TipDirector::Instance()->Records()->tipsEnabled = true;
  }

  Ref<DieRecruitPanel> Recruit() const { return hud->hubScreen.As<HubScreen>()->hubPanel->dieRecruit; }
};

// With the party's dice in the tray below, the lower places are taken; a new die of few lines leaves the sky right of
// its page free of words, and the tip spoken there lay over a corner of "Welcome aboard", which weighed less than the
// words above it. Over a die of short lines, as Curfew and Tuft, it lay over the end of the die's own line under its
// portrait ("It is well past your bedtime."), which weighed as any words did.
TEST_F(HubAfterAFight, TheTipOnPointsToSpendLeavesANewDiesButtonInSightAtEitherSize) {
  for (const Vec2& size : {Vec2(1920, 1080), Vec2(1280, 720)}) {
    for (const std::string_view name : {"DieKind095", "DieKind158", "DieKind062", "DieKind010"}) {
      Screen::ReportSize(size.x, size.y);
      CurrentSave()->tips->shown.Clear();
      CurrentSave()->tips->ClearPending();
      RunManager::Instance()->SetUpgradePoints(4);
      CommandQueue::offeredDie = DiceInventory::Instance()->CreateDie(DieCatalogue::GetByName(name));
      RunManager::Instance()->RequestHub();
      ASSERT_TRUE(RunUntil([&] { return Recruit()->continueButton->GetGameObject()->ActiveInHierarchy(); }, 30));
      RunSeconds(3);
      ASSERT_TRUE(DialogueManager::Instance()->IsBusy()) << "no tip at " << size.x << " for " << name;
      EXPECT_EQ(Join(SpeechLayoutFaults(), "; "), "") << size.x << "x" << size.y << " for " << name;
      DialogueManager::Instance()->Stop();
      RunSeconds(1);
      Click(Recruit()->continueButton);
      RunSeconds(1);
    }
  }
}

// A click on "Welcome aboard" while the stars' tip stood over the page only put the tip away, and the die waited for
// a second click.
TEST_F(HubAfterAFight, AClickOnWelcomeAboardUnderTheStarsWordsPutsThemAwayAndWelcomesTheDie) {
  RunManager::Instance()->SetUpgradePoints(4);
  CommandQueue::offeredDie = DiceInventory::Instance()->CreateDie(DieCatalogue::GetByName("DieKind095"));
  const int partyBefore = DiceInventory::Instance()->roster.Count();
  RunManager::Instance()->RequestHub();
  ASSERT_TRUE(RunUntil([&] { return Recruit()->continueButton->GetGameObject()->ActiveInHierarchy(); }, 30));
  RunSeconds(3);
  const auto dialogue = DialogueManager::Instance();
  ASSERT_TRUE(dialogue->IsBusy()) << "no tip on the page";
  Click(Recruit()->continueButton);
  RunSeconds(2);
  EXPECT_FALSE(dialogue->IsBusy()) << "the tip stayed";
  EXPECT_EQ(DiceInventory::Instance()->roster.Count(), partyBefore + 1) << "the die was not welcomed";
}

// On the new die's page the guide's words, kept off "Welcome aboard", lay over the die's trait instead.
TEST_F(HubAfterAFight, TheGuidesWordsOnANewDiesPageLeaveItsTraitAndItsButtonInSightAtEitherSize) {
  CommandQueue::offeredDie = DiceInventory::Instance()->CreateDie(DieCatalogue::GetByName("DieKind095"));
  RunManager::Instance()->RequestHub();
  ASSERT_TRUE(RunUntil([&] { return Recruit()->continueButton->GetGameObject()->ActiveInHierarchy(); }, 30));
  DialogueManager::Instance()->Stop();
  for (const Vec2& size : {Vec2(1920, 1080), Vec2(1280, 720)}) {
    Screen::ReportSize(size.x, size.y);
    for (const std::string_view line : {"R19", "R01"}) {
      DialogueManager::Instance()->SayLine(DialogueTable::GetTutorialText(line));
      RunSeconds(3);
      ASSERT_TRUE(DialogueManager::Instance()->IsBusy());
      EXPECT_EQ(Join(SpeechLayoutFaults(), "; "), "") << line << " at " << size.x;
      DialogueManager::Instance()->Stop();
      RunSeconds(1);
    }
  }
}

}  // namespace

}  // namespace pebblor
