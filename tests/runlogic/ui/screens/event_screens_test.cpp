/*
 * Plays the story and event nodes of a run in the loaded run scene and checks what their choices
 * cost, give, say and show. A test calls Begin, usually enters a node through EnterNode, and waits
 * for the screen before it clicks or presses. Results are read from the coins, the ids recorded on
 * the current command, the static list of offered gear and the number of times the run asked for
 * its hub. Texts are typed and lines are spoken over time, so how long a test waits between two
 * steps is part of what it checks.
 */
#include <fmt/format.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/enum_names.h"
#include "engine/graphics/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "engine/ui/typewriter.h"
#include "runlogic/actions/commands/command_kinds.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/data/events/run_event_table.h"
#include "runlogic/data/events/story_event_table.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/data/progress/milestone_table.h"
#include "runlogic/data/run/command_template_table.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/run/run_script_table.h"
#include "runlogic/data/texts/keyword_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/framework/scene_change/scene_transition.h"
#include "runlogic/framework/utilities/weighted_random_list.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/presentation/dialogue/speech_request.h"
#include "runlogic/presentation/props/panel_adapters.h"
#include "runlogic/rules/gear.h"
#include "runlogic/run/generation_helper.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/inventories/item_keys.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/text_cast.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/content_unlocks.h"
#include "runlogic/save/sections/die_statistics.h"
#include "runlogic/save/sections/item_records.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/events/choice_row.h"
#include "runlogic/ui/screens/events/event_choice_list.h"
#include "runlogic/ui/screens/events/event_screen.h"
#include "runlogic/ui/screens/events/offer_flow_controller.h"
#include "runlogic/ui/screens/events/offer_flow_panel.h"
#include "runlogic/ui/screens/events/offer_screen.h"
#include "runlogic/ui/screens/events/run_event_panel.h"
#include "runlogic/ui/screens/rewards/item_detail_panels.h"
#include "scenes/events/event_screens.h"
#include "scenes/input_bindings.h"
#include "support/engine_test.h"
#include "support/lesson_layout.h"
#include "support/run_fixture.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

using Id = InputActionId;
using testing::HasSubstr;

// What the purse holds after Begin. Tests count from it: a choice that pays 5 must leave kCoins +
// 5, which is 25.
constexpr int kCoins = 20;
// Serves only to fill slots. It must not be the Gift, as the test of the full pocket takes a Gift
// in the pocket as proof that the choice gave one.
constexpr std::string_view kAnyPotion = "EmberFlask";

/// A run without a map, at a node that the test names, and a hub that only counts.
class EventNodes : public testing::Test {
 protected:
  void TearDown() override { hud = nullptr; }

  void Begin() {
    ASSERT_NO_FATAL_FAILURE(LoadRunScene(RunMode::None));
    Settle();
    hud = FindObjectOfType<HudNavigator>();
    Run()->PrepareMaplessRun(7);
    Run()->AddCoins(kCoins);
    // Two dice make a party so small that a third position in a text has nobody to name, which the
    // test of the placeholders relies on.
    for (const char* name : {"DieKind005", "DieKind006"}) DiceInventory::Instance()->AddDieByName(name);
    // Whatever listened for the hub is dropped and a counter takes its place, so a finished node
    // raises the count and nothing further opens.
    Run()->hubRequested.Clear();
    Run()->hubRequested.Add(Unowned([this](Ref<Command>) { ++advances; }));
    Settle();
  }

  static void Settle() {
    // The fixed time comes first, because a check made at once could still find the game ready for
    // input from before the change that has just been started.
    RunSeconds(1.5f);
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->CanInteract(); }));
  }

  /// Enters a node of this kind at the place, as the run's script does.
  static void EnterNode(CommandType type, std::string_view target = {}, std::string_view place = {}) {
    const auto node = GameObject::Create("Node")->AddComponent<RunMapNode>();
    node->place = place.empty() ? nullptr : PlaceTable::places.At(place);
    Run()->currentNode = node;
    Run()->currentNodeContent = CommandTemplate::CreateBlank();
    Run()->currentNodeContent->type = type;
    Run()->currentNodeContent->target = target;
    // The command says only that a node is entered. Its kind, target and place are held by the
    // current node and its content, so these are set before the command is executed.
    const auto command = New<ScriptCommand>();
    command->type = CommandType::EnterNode;
    Run()->ExecuteCommand(command, true);
  }

  // Presses the inputs one after another, with two frames after each, so that a move of the focus
  // has taken effect before the next press relies on it.
  static void Pad(const List<InputActionId>& inputs) {
    for (InputActionId id : inputs) {
      PressGamepad(*GamepadButtonOf(id));
      RunFrames(2);
    }
  }

  /// Clicks through whatever is being said.
  static void HearOut() {
    // Twenty presses are the limit, so a dialogue that does not end fails the assert after the
    // loop instead of hanging the test.
    for (int presses = 0; DialogueManager::Instance()->IsBusy() && presses < 20; ++presses) {
      PressGamepad(*GamepadButtonOf(Id::Submit));
      RunSeconds(0.5f);
    }
    ASSERT_FALSE(DialogueManager::Instance()->IsBusy());
    Settle();
  }

  /// The names of the keywords whose tooltips the story's panel shows.
  static List<std::string> Explained(Ref<OfferFlowPanel> panel) {
    return panel->tooltipStack->boxes
        .Where([](Ref<KeywordTooltipBox> box) { return box->GetGameObject()->ActiveInHierarchy(); })
        .Map([](Ref<KeywordTooltipBox> box) { return box->title->GetText(); });
  }

  static Ref<RunManager> Run() { return RunManager::Instance(); }
  template <class Kind>
  static Ref<Kind> Current() {
    return CommandQueue::current.As<Kind>();
  }

  Ref<HudNavigator> hud;
  // Rises by one each time the run asks for its hub, which is how the tests see that a node has
  // handed on.
  int advances = 0;
};

TEST_F(EventNodes, AStoryWaitsForItsTextThenPaysAndHandsOnOnlyWhenClosed) {
  Begin();
  EnterNode(CommandType::StoryNode, "snail-post");
  const auto screen = hud->offerScreen.As<OfferScreen>();
  ASSERT_EQ(hud->CurrentScreen(), Ref<UiScreen>(screen));
  const auto list = screen->panel->controller;
  ASSERT_TRUE(RunUntil([&] { return list->rows[0]->GetGameObject()->ActiveInHierarchy(); }));
  ASSERT_TRUE(list->rows[2]->GetGameObject()->ActiveSelf());
  // The story has three choices, so the fourth row of the list has nothing to show.
  EXPECT_FALSE(list->rows[3]->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Current<StoryEventCommand>()->choices, List<std::string>({"snail-post-1", "snail-post-2", "snail-post-3"}));

  // The text is still being typed: the choice is heard, but not taken.
  ASSERT_TRUE(screen->panel->introTypewriter->IsShowing());
  Click(list->rows[0]);
  EXPECT_EQ(Run()->coins, kCoins);
  EXPECT_TRUE(list->rows[0]->IsEnabled());

  // Long enough for the intro to be typed out, after which the same click is accepted.
  RunSeconds(10);
  Click(list->rows[0]);
  EXPECT_EQ(Run()->coins, kCoins + 5);
  EXPECT_EQ(Current<StoryEventCommand>()->chosen, List<std::string>({"snail-post-1"}));
  EXPECT_TRUE(screen->panel->IsInFollowUp());
  // In the follow-up the other choices are gone. The coins are already paid, but the run has not
  // gone on.
  EXPECT_FALSE(list->rows[1]->GetGameObject()->ActiveSelf());
  EXPECT_EQ(advances, 0);

  // The button's prompt shows what the pad must press next: down selects it, and only then submit goes on.
  const auto prompted = [&](std::string_view action) {
    return screen->panel->continueButton->GetComponentInChildren<GamepadPrompt>(true)->icon->sprite ==
           AssetLibrary::Instance()->GetPromptSprite(std::string(GamepadPrompt::kSpritePrefix) + std::string(action));
  };
  EXPECT_TRUE(prompted("Down"));
  Pad({Id::Submit});
  EXPECT_EQ(advances, 0);
  Pad({Id::Down});
  EXPECT_TRUE(prompted("Submit"));
  Pad({Id::Submit});
  EXPECT_EQ(advances, 1);
  // This story was entered by name and not drawn, and its pool still counts as used once the story
  // is closed.
  EXPECT_TRUE(GenerationHelper::Instance()->GetUsed().Contains(StoryEventTable::pools.At("snail-post")));
}

TEST_F(EventNodes, ByPadAStoryOpensWithItsFirstChoiceAloneMarkedAndAPressTakesIt) {
  Begin();
  // The press is there to put the input manager into gamepad mode before the story opens, since
  // the focus under test is the one given at the opening.
  Pad({Id::Up});
  ASSERT_TRUE(InputManager::Instance()->GamepadMode());
  EnterNode(CommandType::StoryNode, "snail-post");
  const auto list = hud->offerScreen.As<OfferScreen>()->panel->controller;
  ASSERT_TRUE(RunUntil([&] { return list->rows[0]->GetGameObject()->ActiveInHierarchy(); }));
  EXPECT_EQ(list->GetSelection()->GetCurrent(), Ref<ISelectableItem>(list->rows[0]));
  EXPECT_TRUE(list->rows[0]->overlay->IsEnabled());
  for (const int other : {1, 2}) EXPECT_FALSE(list->rows[other]->overlay->IsEnabled()) << "row " << other;

  RunSeconds(10);
  // No move comes before this press: the first row had the focus from the start, and its 5 coins
  // turn 20 into 25.
  Pad({Id::Submit});
  EXPECT_EQ(Run()->coins, kCoins + 5);
}

// The rows are used again by the next story: each must take the height of its new words, where it kept the one
// that it had, as the row taken before that stood with its title alone.
TEST_F(EventNodes, TheNextStorysChoicesAreAsTallAsTheirWordsAfterARowWasTaken) {
  Begin();
  const auto screen = hud->offerScreen.As<OfferScreen>();
  const auto list = screen->panel->controller;
  const auto open = [&](std::string_view story) {
    EnterNode(CommandType::StoryNode, story);
    ASSERT_TRUE(RunUntil([&] { return list->rows[0]->GetGameObject()->ActiveInHierarchy(); }));
    RunSeconds(10);
  };
  ASSERT_NO_FATAL_FAILURE(open("toll-gate"));
  // The third row is taken, so it is the one that is left with its title alone when the next story
  // fills the rows again.
  Click(list->rows[2]);
  ASSERT_TRUE(screen->panel->IsInFollowUp());
  RunSeconds(1);
  Pad({Id::Down, Id::Submit});
  ASSERT_EQ(advances, 1);

  ASSERT_NO_FATAL_FAILURE(open("grey-tailor"));
  for (int i = 0; i < 3; ++i) {
    const Ref<RectTransform> row = list->rows[i]->GetRectTransform();
    ASSERT_TRUE(row->GetGameObject()->ActiveInHierarchy()) << "row " << i;
    const Rect rect = row->GetRect();
    // The height that the words need depends on the width at which they wrap, so the row's own
    // width is passed in. The half allows for rounding: a row 80 high passes for words that need
    // 80.4 and fails for words that need 81.
    EXPECT_GE(rect.height + 0.5f, row->GetRoles().layoutGroup->PreferredHeight(rect.width))
        << "row " << i << " is cut short of its words";
  }
}

TEST_F(EventNodes, ASpokenChoiceAndASpokenEventTakeEffectOnlyOnceTheirLineHasBeenHeard) {
  Begin();
  EnterNode(CommandType::StoryNode, "wishing-well");
  Settle();
  RunSeconds(10);
  Click(hud->offerScreen.As<OfferScreen>()->panel->controller->rows[1]);
  // Two frames let the line begin. While it is being spoken, the choice is neither recorded nor
  // paid out.
  RunFrames(2);
  ASSERT_TRUE(DialogueManager::Instance()->IsBusy());
  EXPECT_TRUE(Current<StoryEventCommand>()->chosen.IsEmpty());
  EXPECT_EQ(Run()->coins, kCoins);
  HearOut();
  EXPECT_EQ(Current<StoryEventCommand>()->chosen, List<std::string>({"wishing-well-2"}));
  EXPECT_GT(Run()->coins, kCoins);

  const int coins = Run()->coins;
  EnterNode(CommandType::EventNode, {}, "night-market");
  Settle();
  const auto panel = hud->eventScreen.As<EventScreen>()->panel->panel;
  // The clicks go from corner 1 to corner 2 and back, so the selection has to follow the latest
  // click, and the button then takes the bargain and not the tea.
  Click(panel->slots[1]);
  ASSERT_EQ(panel->GetSelectedSlot()->GetEvent()->id, "market-bargain");
  Click(panel->slots[2]);
  ASSERT_EQ(panel->GetSelectedSlot()->GetEvent()->id, "market-tea");
  Click(panel->slots[1]);
  Click(panel->confirmButton);
  // The bargain has no line to be heard, so it takes its 5 coins and hands on at once. The tea,
  // chosen at the next visit, speaks first and holds the hub back until HearOut is through.
  EXPECT_EQ(Run()->coins, coins - 5);
  EXPECT_EQ(advances, 1);

  EnterNode(CommandType::EventNode, {}, "night-market");
  Settle();
  Click(panel->slots[2]);
  Click(panel->confirmButton);
  RunFrames(2);
  ASSERT_TRUE(DialogueManager::Instance()->IsBusy());
  EXPECT_EQ(advances, 1);
  HearOut();
  EXPECT_EQ(advances, 2);
}

TEST_F(EventNodes, TheDieThatAChoiceNamesIsTheOneThatSpeaksItsLine) {
  Begin();
  // With more dice in the party, a line given to the wrong one shows up as a different name.
  for (const char* name : {"DieKind001", "DieKind002", "DieKind003"}) DiceInventory::Instance()->AddDieByName(name);
  List<std::string> speakers;
  // Notes who speaks the first page of each request that starts, by the name that the page itself
  // carries.
  DialogueManager::Instance()->pageStarted.Add(
      Unowned([&speakers](Ref<SpeechRequest> request) { speakers.Add(request->pages.First()->SpeakerName()); }));
  const struct {
    std::string_view story, choice;
  } cases[] = {{"wishing-well", "wishing-well-2"},
               {"sleepy-bridge", "sleepy-bridge-3"},
               {"weeping-willow", "weeping-willow-2"},
               {"singing-stones", "singing-stones-2"},
               {"old-ferry", "old-ferry-2"}};
  for (const auto& [story, choice] : cases) {
    EnterNode(CommandType::StoryNode, story);
    Settle();
    RunSeconds(10);
    const auto rows = hud->offerScreen.As<OfferScreen>()->panel->controller->rows;
    // The row is found by the id of its event, so the test does not depend on where the list
    // places that choice.
    const Ref<ChoiceRow> row = rows.Find([&](Ref<ChoiceRow> each) { return each->GetEvent()->id == choice; });
    ASSERT_TRUE(row) << choice;
    // The row's text says which die does it, in the cast's order.
    const std::string named = TextCast::DiceOrder().First()->definition->title;
    ASSERT_TRUE(row->body->GetText().starts_with(named)) << row->body->GetText();
    // Emptied after the story has opened and before the click, so that only the line of this
    // choice is counted.
    speakers.Clear();
    Click(row);
    RunFrames(2);
    ASSERT_TRUE(DialogueManager::Instance()->IsBusy()) << choice;
    HearOut();
    // Exactly one entry is allowed: the named die speaks, and no second speaker joins in.
    EXPECT_THAT(speakers, testing::ElementsAre(named)) << choice;
  }
}

TEST_F(EventNodes, ThreePlacesSellMidRunGearThatNoOrdinaryStockHolds) {
  struct Case {
    const char* place;
    int level;
    const char* event;
    const char* gear;
  };
  // The level decides which event stands in the corner: at thornwell it is the echo at level 5 and
  // the goat at level 6. A null gear marks a visit that checks only this and buys nothing.
  const Case cases[] = {
      {"thornwell", 5, "thornwell-echo", nullptr},  {"thornwell", 6, "thornwell-goat", "RowBlock"},
      {"inkwell", 16, "inkwell-margins", nullptr},  {"inkwell", 15, "inkwell-pompoms", "ThrowStatus"},
      {"old-observatory", 5, "stargazer", nullptr}, {"old-observatory", 12, "observatory-shepherd", "LinkedDice"}};
  Begin();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.event);
    Run()->level = test.level;
    const int coins = Run()->coins;
    const int offered = CommandQueue::offeredGear.Count();
    EnterNode(CommandType::EventNode, {}, test.place);
    Settle();
    const auto panel = hud->eventScreen.As<EventScreen>()->panel->panel;
    Click(panel->slots[1]);
    ASSERT_EQ(panel->GetSelectedSlot()->GetEvent()->id, test.event);
    // Nothing is confirmed on such a visit, so coins and offers stay as they were, and the next
    // case enters its own node.
    if (!test.gear) continue;
    Click(panel->confirmButton);
    RunFrames(2);
    HearOut();
    EXPECT_EQ(Run()->coins, coins - 6);
    // Asserted before the last element is taken, so that the gear looked at is the one just bought
    // and not one from an earlier case.
    ASSERT_EQ(CommandQueue::offeredGear.Count(), offered + 1);
    const Ref<Gear> gear = CommandQueue::offeredGear.Last();
    EXPECT_EQ(gear->definition->key, test.gear);
    // Each is put on between fights, as the hub hands it over.
    const Ref<Die> die = DiceInventory::Instance()->party[test.level > 10 ? 1 : 0];
    gear->AttachTo(die, false);
    Settle();
    EXPECT_EQ(die->gear, gear);
    // Only RowBlock may seal faces. For the other two the right side is false, so they must leave
    // the die without a sealed one.
    EXPECT_EQ(die->HasSealedFaces(), std::string_view(test.gear) == "RowBlock");
  }
}

TEST_F(EventNodes, TheDwellersHandOutTheirOwnGearOnlyOnceTheProfileHasReachedThem) {
  struct Case {
    const char* story;
    const char* milestone;
    const char* gear;
  };
  const Case cases[] = {{"gardeners-bower", "gardener", "RowCancel"},
                        {"stokers-brazier", "stoker", "ItemSpread"},
                        {"travel-diary", "keepsake", "CellTour"}};
  Begin();
  const Ref<SaveData> save = GameManager::Instance()->currentSave;
  // Asks the generator for its weighted candidates at the lowest level of the story and looks for
  // the story among them. This avoids drawing at random until it happens to come up.
  const auto told = [](const Ref<StoryEventPool>& story) {
    const auto candidates = GenerationHelper::Instance()->BuildCandidates(story->minLevel, nullptr, {});
    return candidates.Weights().Any([&](const auto& entry) { return entry.first == story; });
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.story);
    const Ref<StoryEventPool> story = StoryEventTable::pools.At(test.story);
    const int level = MilestoneTable::milestones.At(test.milestone)->level;
    // Lists the unlock rows up to and including a level. For a milestone at level 4 the test first
    // unlocks the rows up to 3, where story and gear are still closed, and then those up to 4,
    // where both must open.
    const auto upTo = [&](int highest) {
      return save->contentUnlocks->ListAll().Where([&](const auto& row) { return row->level <= highest; });
    };
    const Ref<GearDefinition> row = GearTable::Get(test.gear);
    save->contentUnlocks->UnlockAll(upTo(level - 1), save);
    // Clears what the generator remembers from the case before, so that a story absent from the
    // candidates is absent because of its milestone.
    GenerationHelper::Instance()->Reset();
    EXPECT_FALSE(told(story));
    EXPECT_FALSE(save->itemRecords->IsGearUnlocked(row));

    save->contentUnlocks->UnlockAll(upTo(level), save);
    EXPECT_TRUE(save->itemRecords->IsGearUnlocked(row));
    ASSERT_TRUE(told(story));
    EnterNode(CommandType::StoryNode, test.story);
    Settle();
    RunSeconds(10);
    Click(hud->offerScreen.As<OfferScreen>()->panel->controller->rows[0]);
    HearOut();
    // The list is checked before its last element is read, as a choice that hands out nothing
    // would leave it empty for the first case.
    ASSERT_FALSE(CommandQueue::offeredGear.IsEmpty());
    const Ref<Gear> gear = CommandQueue::offeredGear.Last();
    EXPECT_EQ(gear->definition->key, test.gear);
    const Ref<Die> die = DiceInventory::Instance()->party[0];
    gear->AttachTo(die, false);
    Settle();
    EXPECT_EQ(die->gear, gear);
  }
}

TEST_F(EventNodes, AChoiceTheRunCannotAffordIsGreyAndRefused) {
  Begin();
  // The second choice costs 2, as the end of the test shows when 5 coins become 3, so with one
  // coin it is just out of reach.
  Run()->SetCoins(1);
  EnterNode(CommandType::StoryNode, "snail-post");
  Settle();
  const auto list = hud->offerScreen.As<OfferScreen>()->panel->controller;
  RunSeconds(10);
  const Ref<ChoiceRow> tip = list->rows[1];
  EXPECT_FALSE(tip->IsEnabled());
  Click(tip);
  EXPECT_EQ(Run()->coins, 1);
  EXPECT_TRUE(Current<StoryEventCommand>()->chosen.IsEmpty());

  Run()->SetCoins(5);
  // The purse was changed while the list was open, so the list is asked to judge its rows again
  // before the click.
  list->RefreshAvailability();
  Click(tip);
  EXPECT_EQ(Run()->coins, 3);
}

// The coin of a choice's words was explained nowhere; the list forgets what its tooltips collected as a row loses the
// highlight, so the next row must bring its own again. A greyed row, whose price the player cannot pay, explains too.
TEST_F(EventNodes, TheIconsOfAChoicesWordsAreExplainedWhileThePointerOrThePadIsOnIt) {
  Begin();
  Run()->SetCoins(1);
  EnterNode(CommandType::StoryNode, "snail-post");
  Settle();
  const auto panel = hud->offerScreen.As<OfferScreen>()->panel;
  const auto list = panel->controller;
  RunSeconds(10);
  const List<std::string> coins = {KeywordTable::Get("Coins")->name};
  // Row 1 has to be greyed here, or the loop would not show that a choice out of reach explains
  // its icons too.
  ASSERT_FALSE(list->rows[1]->IsEnabled());
  // Row 0 comes twice with another row between, so the second visit shows that the notes return
  // after the list has forgotten them.
  for (const int row : {0, 1, 0}) {
    Hover(list->rows[row]);
    EXPECT_EQ(Explained(panel), coins) << "pointing at row " << row;
  }
  Hover(list->rows[2]);
  EXPECT_THAT(Explained(panel), testing::IsEmpty()) << "row 2 has no icon";

  Pad({Id::Up});
  ASSERT_TRUE(InputManager::Instance()->GamepadMode());
  // The mode is checked first and the list is focused after that, so the notes that follow come
  // from the focus of the pad and not from a pointer.
  list->GetSelection()->Focus();
  RunFrames(2);
  EXPECT_EQ(Explained(panel), coins) << "by pad";
}

// The note on a choice's coin came up in the screen's far corner, away from the words that it explains: it stands
// beside them, at either size.
TEST_F(EventNodes, TheNoteOnAChoicesCoinStandsBesideItsWordsAtEitherSize) {
  Begin();
  EnterNode(CommandType::StoryNode, "snail-post");
  Settle();
  RunSeconds(10);
  const auto pointedAt = [] {
    // The pointer first goes to the corner, so that the note is raised anew at the present size
    // and is not one left over from an earlier call.
    MoveMouse({0, 0});
    RunFrames(2);
    Hover(FindObjectOfType<OfferScreen>()->panel->controller->rows[0]->bodyRules);
    RunFrames(2);
    List<std::string> faults = NotesFarFromTheirWordsFaults();
    // With no note up, the search for distant notes has nothing to find and the test would pass
    // without checking anything, so its absence is reported as a fault of its own.
    if (!FindObjectsOfType<KeywordTooltipBox>().Any([](auto box) { return box->GetGameObject()->ActiveInHierarchy(); }))
      faults.Add("no note came up");
    return faults;
  };
  // The faults are joined into one string and compared with an empty one, so a failure prints all
  // of them at once.
  EXPECT_EQ(Join(FaultsAtBothSizes(pointedAt), "; "), "");
}

// The card of the relic that a choice offers pins the tooltips to its own words, which hid the choice's coin.
TEST_F(EventNodes, AChoiceThatOffersARelicExplainsItsOwnIconsBesideTheRelics) {
  Begin();
  EnterNode(CommandType::StoryNode, "rusty-knight");
  Settle();
  const auto panel = hud->offerScreen.As<OfferScreen>()->panel;
  RunSeconds(10);
  Hover(panel->controller->rows[0]);
  RunFrames(2);
  // The card has to be up, as its own tooltips are what the choice's notes must share the stack
  // with.
  ASSERT_TRUE(panel->controller->relicCard->GetGameObject()->ActiveInHierarchy());
  // A superset is enough, because the words of the relic may bring further notes beside the two
  // that the choice needs.
  EXPECT_THAT(Explained(panel),
              testing::IsSupersetOf({KeywordTable::Get("Coins")->name, KeywordTable::Get("SealedFace")->name}));
}

/// Where the notes that a story's card of a relic pins stand against that card and the story's words.
List<std::string> StoryCardNoteFaults() {
  // In pixels of a screen 1080 high: as far as a note may stand from the card and still read as beside it.
  constexpr float kBeside = 48;
  // Scales the distance with the screen: 48 at a height of 1080 becomes 32 at a height of 720.
  const float reach = kBeside * Screen::Height() / 1080;
  // Sorts the two corners on each axis, since the way to screen space may swap which one is lower.
  // Corners (10, 90) and (60, 40) give (10, 40) and (60, 90), and the comparisons further on rely
  // on that order.
  const auto boxOf = [](const RectTransform& element) {
    const Rect rect = element.GetRect();
    const Vec2 corner = element.LocalToScreen(rect.Min());
    const Vec2 opposite = element.LocalToScreen(rect.Max());
    return std::pair{glm::min(corner, opposite), glm::max(corner, opposite)};
  };
  const auto screen = FindObjectOfType<OfferScreen>();
  const Ref<RectTransform> card = screen->panel->controller->relicCard->GetRectTransform();
  const auto [cardLow, cardHigh] = boxOf(*card);
  List<std::string> faults;
  // Of two siblings the later one is drawn on top, so the stack needs the higher index to lie over
  // the box of the story.
  if (screen->panel->tooltipStack->GetTransform()->SiblingIndex() < screen->panel->GetTransform()->SiblingIndex()) {
    faults.Add("the notes are drawn under the story's box");
  }
  for (const Ref<KeywordTooltipBox>& note : screen->panel->tooltipStack->boxes) {
    if (!note->GetGameObject()->ActiveInHierarchy()) continue;
    const auto [low, high] = boxOf(*note->GetRectTransform());
    // On each axis the difference is positive only where the boxes stand apart, and it is cut to
    // zero where they overlap. A note 30 to the right of the card and 40 above it is thus 50 away,
    // which is too far at a height of 1080, where the reach is 48.
    const float gap = glm::length(glm::max(glm::max(cardLow - high, low - cardHigh), Vec2(0)));
    if (gap > reach) faults.Add(fmt::format("\"{}\" stands {:.0f} px from the card", note->title->GetText(), gap));
    for (const Ref<TextLabel>& words : screen->panel->GetComponentsInChildren<TextLabel>()) {
      const auto element = words->GetTransform().As<RectTransform>();
      // A label that is empty or hidden shows no words, so a note over it covers nothing.
      if (!element || words->GetText().empty() || !words->GetGameObject()->ActiveInHierarchy()) continue;
      const auto [from, to] = boxOf(*element);
      // The comparisons are strict: boxes that only touch at an edge do not count as overlapping.
      if (from.x < high.x && low.x < to.x && from.y < high.y && low.y < to.y) {
        faults.Add(fmt::format("\"{}\" lies over the words \"{}\"", note->title->GetText(), words->GetText()));
      }
    }
  }
  return faults;
}

// The notes on the words of a relic that a story offered ("Secret die") came up in the screen's far corner, partly
// under the story's box. They stand beside the card, over the box, at either size.
TEST_F(EventNodes, TheNotesOfTheRelicThatAStoryOffersStandBesideItsCardOverTheBox) {
  Begin();
  EnterNode(CommandType::StoryNode, "bounty-office");
  Settle();
  const auto panel = hud->offerScreen.As<OfferScreen>()->panel;
  RunSeconds(10);
  Hover(panel->controller->rows[0]);
  RunFrames(2);
  ASSERT_TRUE(panel->controller->relicCard->GetGameObject()->ActiveInHierarchy());
  // Checked before the places are measured: if no note were up, the loop over the notes would skip
  // them all and report no distance at all.
  ASSERT_THAT(Explained(panel), testing::Contains(KeywordTable::Get("SecretDie")->name));
  EXPECT_EQ(Join(FaultsAtBothSizes(&StoryCardNoteFaults), "; "), "");
}

TEST_F(EventNodes, AGearForSaleIsGreyBelowItsPriceAndOtherwiseChargedAndOfferedToTheHub) {
  Begin();
  Run()->SetCoins(0);
  EnterNode(CommandType::StoryNode, "tinker-cart");
  Settle();
  const auto list = hud->offerScreen.As<OfferScreen>()->panel->controller;
  RunSeconds(10);
  const Ref<ChoiceRow> sale = list->rows[0];
  const Ref<StoryEvent> event = StoryEventTable::events.At("tinker-cart-1");
  // The test rests on the table's first choice being a sale with a price. These two asserts stop
  // it with a clear reason if the data no longer says so.
  ASSERT_TRUE(event->offeredGear);
  ASSERT_GT(event->cost, 0);
  EXPECT_FALSE(sale->IsEnabled());
  Click(sale);
  EXPECT_EQ(Run()->coins, 0);
  // Neither the price nor the offer may go through alone: a refused sale leaves the purse at 0 and
  // the queue empty.
  EXPECT_TRUE(CommandQueue::offeredGear.IsEmpty());

  // One coin above the price, so that the single coin left at the end shows that the price was
  // taken exactly once.
  Run()->SetCoins(event->cost + 1);
  list->RefreshAvailability();
  EXPECT_TRUE(sale->IsEnabled());
  Click(sale);
  EXPECT_EQ(Run()->coins, 1);
  ASSERT_EQ(CommandQueue::offeredGear.Count(), 1);
  EXPECT_EQ(CommandQueue::offeredGear[0]->definition, event->offeredGear);
}

TEST_F(EventNodes, AMarkerWithoutANumberIsFilledIn) {
  Begin();
  // An event with nothing but a cost is enough: a marker without a position takes its number from
  // the event that is passed in.
  const auto choice = New<StoryEvent>();
  choice->cost = 3;
  EXPECT_THAT(ChoiceRow::BuildText("Pay {castamount} coins", choice), testing::StartsWith("Pay 3 coins"));
}

TEST_F(EventNodes, AStoryChoiceThatLeadsToAFightStartsItOnceTheStoryIsClosed) {
  Begin();
  EnterNode(CommandType::StoryNode, "rusty-knight");
  Settle();
  const auto screen = hud->offerScreen.As<OfferScreen>();
  RunSeconds(10);
  Click(screen->panel->controller->rows[1]);
  // The choice only settles that there will be a fight. It starts with the continue button, after
  // the follow-up has been read.
  EXPECT_FALSE(EncounterController::Instance()->isActive);
  Click(screen->panel->continueButton);
  Settle();
  EXPECT_TRUE(EncounterController::Instance()->isActive);
  // The record keeps the kind of node that led to the fight, here a story and not a map fight.
  EXPECT_EQ(EncounterController::Instance()->currentRecord->origin, CommandType::StoryNode);
  // The fight takes the place of handing on, so the hub has not been asked for yet.
  EXPECT_EQ(advances, 0);
}

TEST_F(EventNodes, AnEventPlaceOffersOneEventACornerAndTakesTheChosenOne) {
  Begin();
  EnterNode(CommandType::EventNode, {}, "night-market");
  Settle();
  const auto screen = hud->eventScreen.As<EventScreen>();
  ASSERT_EQ(hud->CurrentScreen(), Ref<UiScreen>(screen));
  const auto panel = screen->panel->panel;
  ASSERT_EQ(panel->GetSelection()->Count(), 3);
  const auto rest = panel->slots[0];
  EXPECT_EQ(rest->GetEvent()->id, "rest");
  // Being offered already counts as a visit to the pool, before anything has been selected or
  // confirmed.
  EXPECT_EQ(GameManager::Instance()->currentSave->dieStatistics->GetEventPoolVisits(rest->GetPool()), 1);

  EXPECT_FALSE(panel->confirmButton->GetGameObject()->ActiveSelf());
  Click(rest);
  EXPECT_TRUE(panel->confirmButton->GetGameObject()->ActiveSelf());
  // A second click on the selected corner lets it go again, and the button hides with it, as there
  // is nothing left to confirm.
  Click(rest);
  EXPECT_FALSE(panel->GetSelectedSlot());
  EXPECT_FALSE(panel->confirmButton->GetGameObject()->ActiveSelf());

  // Two moves to the right end on the second corner, so the first of them only brings the focus
  // onto the first one. Submit then selects, but takes nothing yet.
  Pad({Id::Right, Id::Right, Id::Submit});
  ASSERT_EQ(panel->GetSelectedSlot(), panel->slots[1]);
  // Back on the first corner, Submit moves the selection there and Confirm takes it. The rest pays
  // 4, so 20 coins become 24.
  Pad({Id::Left, Id::Submit, Id::Confirm});
  EXPECT_EQ(Run()->coins, kCoins + 4);
  EXPECT_EQ(advances, 1);
}

// The post room took the stamp's coins and gave no Gift, as its outcome named the potion by a key that no row has. With
// the pocket full, a choice that gives potions says so and has no Take button, so nothing is paid for nothing; so too
// with a slot free for only one of two potions, which lost the other.
TEST_F(EventNodes, AChoiceThatGivesPotionsGivesThemAndIsClosedWhileThePocketIsFull) {
  Begin();
  struct Case {
    const char* place;
    const char* event;
    int price;
    int potions;
    /// Whether the choice gives the Gift; none where its potions are drawn at random, which may bring one.
    std::optional<bool> gift;
  };
  const Ref<ConsumableInventory> pocket = ConsumableInventory::Instance();
  for (const Case& each :
       {Case{"inkwell", "inkwell-letter", 2, 1, true}, Case{"night-market", "market-tea", 0, 1, true},
        Case{"thornwell", "thornwell-hedge", 3, 2, std::nullopt}}) {
    const Ref<RunEvent> event = RunEventTable::events.At(each.event);
    // The flag makes the place offer this event instead of another of its pool. The event belongs
    // to a table that all tests share, so the old value is kept and put back after both rounds.
    const bool preferred = std::exchange(event->preferred, true);
    // One round with an empty pocket and one with a slot too few: no free slot for a choice that
    // gives one potion, a single free slot for the choice that gives two.
    for (const int free : {pocket->limit, each.potions - 1}) {
      SCOPED_TRACE(fmt::format("{} with {} slots free", each.event, free));
      const bool full = free < each.potions;
      // The pocket is emptied and filled again in every round, so nothing that an earlier choice
      // gave is counted, and no Gift is in it at the start.
      pocket->held.Clear();
      while (pocket->FreeSlots() > free) pocket->AddById(kAnyPotion, true);
      const int coins = Run()->coins;
      const int held = pocket->Count();
      const int advanced = advances;
      EnterNode(CommandType::EventNode, {}, each.place);
      Settle();
      const auto screen = hud->eventScreen.As<EventScreen>();
      const auto panel = screen->panel->panel;
      const Ref<EventSlotRow> corner = panel->slots.Find([&](const auto& slot) { return slot->GetEvent() == event; });
      ASSERT_TRUE(corner);
      Click(corner);
      EXPECT_EQ(panel->confirmButton->GetGameObject()->ActiveSelf(), !full);
      // There are two wordings: one for no free slot at all, and one for some but too few. The tea
      // with 0 free gets the first, and the hedge with 1 free for its 2 potions gets the second.
      const std::string_view why = free == 0 ? OfferPanel::kPocketFullKey : OfferPanel::kPocketTooSmallKey;
      // The line must be both visible and the right one, as a hidden label may still hold words
      // from an earlier selection.
      const bool told = panel->eventExtraText->GetGameObject()->ActiveInHierarchy() &&
                        panel->eventExtraText->GetText() == UiTextTable::Get(why)->text;
      EXPECT_EQ(told, full);
      // Pressed in both rounds: while the pocket is too full the button is hidden, and the pad's
      // press must not get past that.
      Pad({Id::Confirm});
      HearOut();
      if (full) {
        EXPECT_EQ(Run()->coins, coins);
        EXPECT_EQ(advances, advanced);
        // Nothing was taken, so the screen is still open and is left without a choice before the
        // next round enters its node.
        screen->FinishWithoutChoice();
        Settle();
      } else {
        EXPECT_EQ(Run()->coins, coins - each.price);
        EXPECT_EQ(advances, advanced + 1);
      }
      // All of the potions or none: with one slot free for two, the count must not rise by one.
      EXPECT_EQ(pocket->Count(), held + (full ? 0 : each.potions));
      if (each.gift) {
        // Where the choice promises a Gift, it may be in the pocket only if there was room. The
        // hedge draws its potions at random, so nothing is said about it there.
        EXPECT_EQ(pocket->HeldKeys().Contains(std::string(item_keys::kGiftConsumable)), *each.gift && !full);
      }
    }
    event->preferred = preferred;
  }
}

// With a corner chosen, the event's words and the gear or relic that it offers made the panel run past the screen's
// foot, and its Take button with it.
TEST_F(EventNodes, EveryEventInEveryCornerKeepsThePanelOnTheScreen) {
  Begin();
  const auto onScreen = [](Ref<Component> part) {
    const Ref<RectTransform> rect = RectTransform::Of(part);
    // Both corners are taken to screen space and sorted on each axis, as in the check of the
    // story's notes, and the whole box has to lie within the screen.
    const Vec2 corner = rect->LocalToScreen(rect->GetRect().Min());
    const Vec2 opposite = rect->LocalToScreen(rect->GetRect().Max());
    const Vec2 low = glm::min(corner, opposite);
    const Vec2 high = glm::max(corner, opposite);
    const Vec2 screen = Screen::Size();
    return low.x >= 0 && low.y >= 0 && high.x <= screen.x && high.y <= screen.y;
  };
  int shown = 0;
  for (const Ref<PlaceDefinition>& place : PlaceTable::places.Rows()) {
    const List<Ref<RunEventPool>> pools = RunEventTable::ListPoolsForPlace(place);
    if (pools.IsEmpty()) continue;
    EnterNode(CommandType::EventNode, {}, place->id);
    Settle();
    const auto screen = hud->eventScreen.As<EventScreen>();
    ASSERT_EQ(hud->CurrentScreen(), Ref<UiScreen>(screen)) << place->id;
    const auto panel = screen->panel->panel;
    for (const Ref<RunEventPool>& pool : pools) {
      for (const Ref<RunEvent>& event : pool->events) {
        // An event whose conditions the run does not meet would not be offered, so it cannot be
        // expected in the corner.
        if (!event->IsAvailable()) continue;
        // Each event in turn is the one that its corner offers, with each gear or relic that it may offer.
        const bool preferred = std::exchange(event->preferred, true);
        panel->Fill(place, pools);
        // The flag matters only while Fill chooses the events, so it is put back at once, before
        // an assert can leave the test.
        event->preferred = preferred;
        const Ref<EventSlotRow> corner = panel->slots.Find([&](const auto& slot) { return slot->GetPool() == pool; });
        ASSERT_TRUE(corner && corner->GetEvent() == event) << event->id;
        // The first offer changes nothing: it shows the event just as the data has it, and its
        // empty name tells it apart in the trace.
        List<std::function<std::string()>> offers{[] { return std::string(); }};
        if (!event->offeredGear.IsEmpty()) {
          for (const Ref<GearDefinition>& gear : GearTable::definitions.Rows()) {
            // The gear is swapped in only when the offer is called, after this loop has ended, so
            // the lambda holds its own references to the event and the gear.
            offers.Add([event, gear] {
              event->offeredGear = {gear};
              return gear->id;
            });
          }
        }
        // An event may offer a gear, a relic or both, so its relics are added to the same list and
        // shown in the same way.
        if (event->offeredRelic) {
          for (const Ref<RelicDefinition>& relic : RelicTable::relics.Rows()) {
            offers.Add([event, relic] {
              event->offeredRelic = relic;
              return relic->id;
            });
          }
        }
        for (const auto& offer : offers) {
          const std::string offered = offer();
          // This click selects the corner and the one after the sizes lets it go, so each offer is
          // laid out by a fresh selection.
          Click(corner);
          ++shown;
          for (const Vec2& size : {Vec2(1920, 1080), Vec2(1280, 720)}) {
            // The two frames after it give the layout time to follow the new size before anything
            // is measured.
            Screen::ReportSize(size.x, size.y);
            RunFrames(2);
            SCOPED_TRACE(fmt::format("{} {} at {}x{}", event->id, offered, size.x, size.y));
            EXPECT_TRUE(onScreen(panel));
            EXPECT_TRUE(IsReachable(panel->confirmButton));
          }
          Click(corner);
        }
      }
    }
    // Every click was taken back, so the place is left without a choice and the next one opens
    // from a settled state.
    screen->FinishWithoutChoice();
    Settle();
  }
  // Guards against a test that passes because the tables gave it nothing to show.
  EXPECT_GT(shown, 10);
}

TEST_F(EventNodes, ByPadAnEventPlaceOpensWithItsFirstCornerAloneFocusedForThePress) {
  Begin();
  Pad({Id::Up});
  ASSERT_TRUE(InputManager::Instance()->GamepadMode());
  EnterNode(CommandType::EventNode, {}, "night-market");
  Settle();
  const auto panel = hud->eventScreen.As<EventScreen>()->panel->panel;
  // Collected over all the slots and not read from the first alone, so a frame left on another
  // corner fails the test as well.
  const auto framed =
      panel->slots.Where([](Ref<EventSlotRow> slot) { return slot->selectionFrame->ActiveInHierarchy(); });
  ASSERT_EQ(framed.Count(), 1);
  EXPECT_EQ(framed[0], panel->slots[0]);
  // The corner has the focus but is not selected yet: Submit selects it, and Confirm takes it for
  // 4 coins.
  Pad({Id::Submit, Id::Confirm});
  EXPECT_EQ(Run()->coins, kCoins + 4);
  EXPECT_EQ(advances, 1);
}

TEST_F(EventNodes, AGroupListTakesTheSecondClickOnARowOnceAndRecordsBoth) {
  Begin();
  // The group writes what it offers and what was chosen to the current command, so one of the
  // event kind has to be current before the group is shown.
  CommandQueue::CreateCommand(CommandType::EventNode, 0, {});
  const Ref<EventGroupPanel> group = BuildEventGroupPanel(hud->GetTransform());
  group->BindRows();
  List<std::string> taken;
  // The handler stands in for the screen around the group: it only notes which event is handed
  // over and how often.
  group->SetChosenHandler(Unowned([&](Ref<RunEvent> event) { taken.Add(event->id); }));
  const auto pool = New<RunEventPool>();
  pool->id = "test-group";
  // The conditional event comes first in the data, and is listed after the plain one.
  pool->events = {RunEventTable::events.At("market-bargain"), RunEventTable::events.At("market-mask")};
  group->Show(pool);
  RunFrames(2);
  const auto rows = group->list->rows;
  EXPECT_EQ(rows[0]->GetEvent()->id, "market-mask");
  EXPECT_EQ(rows[1]->GetEvent()->id, "market-bargain");
  EXPECT_FALSE(rows[2]->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Current<RunEventCommand>()->choices, List<std::string>({"market-mask", "market-bargain"}));

  Click(rows[0]);
  // A click on another row moves the selection and does not count as the second click on the
  // first, so nothing is taken yet.
  Click(rows[1]);
  EXPECT_TRUE(taken.IsEmpty());
  EXPECT_FALSE(rows[0]->IsSelected());
  Click(rows[1]);
  // One click more than needed: the row has been taken by the click before, and the handler must
  // not hear of it twice.
  Click(rows[1]);
  EXPECT_EQ(taken, List<std::string>({"market-bargain"}));
  EXPECT_EQ(Current<RunEventCommand>()->chosen, List<std::string>({"market-bargain"}));
}

// The gear doctor's words "That gear of yours" went to a die drawn from the whole party, often one that wore nothing,
// and came to a party with no gear at all.
TEST_F(EventNodes, TheGearDoctorComesOnlyToAPartyWithGearAndSpeaksToTheDieThatWearsIt) {
  Begin();
  const Ref<StoryEventPool> story = StoryEventTable::pools.At("gear-doctor");
  const auto told = [&] {
    // The generator is reset on every call, so each answer comes from the gear that the party
    // wears at that moment.
    GenerationHelper::Instance()->Reset();
    const auto candidates = GenerationHelper::Instance()->BuildCandidates(story->minLevel, nullptr, {});
    return candidates.Weights().Any([&](const auto& entry) { return entry.first == story; });
  };
  const List<Ref<Die>> party = DiceInventory::Instance()->party;
  // The refusal that follows is worth something only if the party really starts without gear.
  ASSERT_TRUE(party.All([](Ref<Die> die) { return !die->gear; }));
  EXPECT_FALSE(told());

  const Ref<GearDefinition> row = GearTable::definitions.Rows().Find([](auto gear) { return !gear->notInPool; });
  ASSERT_TRUE(row);
  const Ref<Gear> gear = GearInventory::Instance()->AddGear(row);
  for (const Ref<Die>& die : party.Where(DiceInventory::CanTakeGear)) {
    SCOPED_TRACE(die->definition->title);
    // The same piece of gear is attached to each die in turn, and the intro must name the die that
    // wears it now, whatever order the shuffle gives.
    gear->AttachTo(die, /*silent=*/true);
    EXPECT_TRUE(told());
    TextCast::Shuffle();
    // The name is sought together with the full stop and the opening quote, so it has to be the
    // die addressed just before the doctor speaks and not one named elsewhere in the text.
    EXPECT_THAT(OfferFlowPanel::BuildIntroText(story->text), HasSubstr(die->definition->title + ". \""));
    EXPECT_THAT(ChoiceRow::BuildText(story->events[0]->description, nullptr), HasSubstr(row->title + " is taken"));
  }
}

TEST_F(EventNodes, PlaceholdersNameTheCastOrFallBackAndKeepTheRestOfTheLine) {
  Begin();
  // The order has to be drawn before it is read: the name expected for position 1 is taken from
  // this very shuffle.
  TextCast::Shuffle();
  const std::string first = TextCast::DiceOrder()[0]->definition->title;
  const std::string nobody = UiTextTable::Get(TextCast::kFallbackTextKey)->text;
  // Each expected text ends with a line break, which the builders add after the last line. With no
  // event passed in, the amount is 0, and a position that the cast cannot fill takes the fallback
  // name.
  const struct {
    std::string_view text;
    std::string expected;
  } cases[] = {
      {"{castdie:1} waves.", first + " waves.\n"},
      {"Then {castdie:3} waves.", "Then " + nobody + " waves.\n"},
      {"You hold {runcoins} coins.\nNo more.", "You hold 20 coins.\nNo more.\n"},
      {"Take {castgear:1} along.", "Take " + nobody + " along.\n"},
      {"It costs {castamount}.", "It costs 0.\n"},
      // A Korean particle's pair after the position, or alone, still finds the member and fits what it is called.
      {"{castdie:3:이가} waves.", nobody + "이(가) waves.\n"},
      {"It costs {castamount:을를}.", "It costs 0을.\n"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ChoiceRow::BuildText(text, nullptr), expected) << text;
  EXPECT_EQ(OfferFlowPanel::BuildIntroText("{castdie:1} and {runcoins}"), first + " and 20\n");
}

// The Grey Cloak takes a Geode's class and leaves any other die's alone, while its choice said "is no Geode while it
// wears it" of whichever die it named.
TEST_F(EventNodes, TheGreyCloaksChoiceSaysOnlyOfAGeodeThatItIsNoGeodeInEveryLanguage) {
  Begin();
  const auto dice = DiceInventory::Instance();
  // The loop walks over a copy of the party, as removing a die changes the list itself.
  for (const Ref<Die>& die : List<Ref<Die>>(dice->party)) dice->RemoveDie(die);
  const struct {
    GameLanguage language;
    std::string_view geode;
  } languages[] = {{GameLanguage::English, "Geode"}, {GameLanguage::Korean, "정동석"}};
  // The stories are read in the language that is set when they are loaded, so the index is changed
  // first and the table is then emptied and filled again.
  const auto readStoriesIn = [](GameLanguage language) {
    GameManager::Instance()->languageIndex = static_cast<int>(language);
    StoryEventTable::events.Clear();
    StoryEventTable::LoadEvents();
  };
  for (const auto& [language, geode] : languages) {
    readStoriesIn(language);
    // A Geode, then a Flint.
    for (const char* name : {"DieKind105", "DieKind005"}) {
      dice->AddDieByName(name);
      TextCast::Shuffle();
      // With one die in the party the cast has no choice, so the line has to speak of this die.
      ASSERT_EQ(TextCast::GearableDice().Count(), 1) << name;
      const Ref<Die> die = TextCast::GearableDice().First();
      const std::string line = ChoiceRow::BuildText(StoryEventTable::events.At("grey-tailor-1")->description, nullptr);
      SCOPED_TRACE(fmt::format("{} in {}: {}", name, EnumName(language), line));
      EXPECT_TRUE(line.starts_with(die->definition->title));
      // The word must be there exactly when the die is a Geode: it is expected for the first die
      // and must be absent for the second.
      EXPECT_EQ(Contains(line, geode), die->kind == DieClass::Geode);
      // A brace left over would mean that a marker was not filled in, for instance one that only
      // the translated line uses.
      EXPECT_EQ(line.find('{'), std::string::npos);
      dice->RemoveDie(die);
    }
  }
  // Language and table are shared beyond this test, so both go back to English at its end.
  readStoriesIn(GameLanguage::English);
}

TEST_F(EventNodes, EveryLevelOfARunHasAStoryToDraw) {
  Begin();
  const auto picker = GenerationHelper::Instance();
  picker->ResetUsed();
  for (int level = 1; level <= 20; ++level) {
    const Ref<StoryEventPool> story = picker->Pick(level, nullptr);
    ASSERT_TRUE(story) << level;
    EXPECT_TRUE(story->InLevelRange(level)) << story->id;
    // Each story is marked as in a real run, so a later level is drawn with the stories of the
    // earlier levels already used up.
    picker->MarkUsed(story);
  }
}

}  // namespace
}  // namespace pebblor
