/*
 * Checks how the data tables read their records and how the loaded rows answer to the state of a
 * run and a save. Most tests swap in a few records with ReplaceRecords, load the tables, and then
 * change the save or the shared managers step by step, asking the same question after each change.
 * The replacement has to come before the load, or the rows would still be those of the shipped
 * files. The managers are reached through Instance(), so what a test sets there is what the rows'
 * conditions see.
 */
#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/events/character_offer_table.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/data/events/run_event_table.h"
#include "runlogic/data/events/story_event_table.h"
#include "runlogic/data/events/tip_table.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/progress/milestone_table.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/run/run_script_table.h"
#include "runlogic/data/table_fixture.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_random.h"
#include "runlogic/save/archive.h"
#include "runlogic/save/run_record.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/discovered_entries.h"
#include "runlogic/save/sections/location_unlocks.h"
#include "runlogic/save/sections/profile_values.h"
#include "runlogic/save/sections/tip_records.h"

namespace pebblor {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A new profile over the shipped tables, as far as a test has not replaced them.
Ref<SaveData> StartProfile() {
  // This reads every replaced record, so a test calls ReplaceRecords before StartProfile and
  // empties or edits loaded rows after it.
  LoadTables();
  return GameManager::Instance()->currentSave = New<SaveData>();
}

TEST(RunScriptTable, SortsItsCommandsAndCountsMapSteps) {
  // The records stand out of order on purpose: their order numbers 1, 2, 2.5, 4 and 5 must give a,
  // b, c, d, e, so a fraction slots a row between two others. The params of "a" come in two
  // pieces, which are one text once joined.
  ReplaceRecords("script_place_run", R"(
      {"id":"d","cols":{"order":{"num":4},"kind":{"rel":[{"id":"Checkpoint"}]}}},
      {"id":"a","cols":{"order":{"num":1},"kind":{"rel":[{"id":"DiceOffer"}]},
                        "params":{"text":[{"s":"dice:[\"A\",\"B\"],amount:3"},{"s":",number:7"}]}}},
      {"id":"c","cols":{"order":{"num":2.5},"kind":{"rel":[{"id":"MapStep"}]}}},
      {"id":"b","cols":{"order":{"num":2},"kind":{"rel":[{"id":"MapStep"}]}}},
      {"id":"e","cols":{"order":{"num":5},"kind":{"rel":[{"id":"BonusOffer"}]}}})");
  RunScriptTable::Load(RunScriptVariant::PlaceRun);
  // A second load must replace the first one's commands; if it added to them, the list below would
  // hold ten instead of five.
  RunScriptTable::Load(RunScriptVariant::PlaceRun);

  using enum CommandType;
  const auto& script = RunScriptTable::placeRunScript;
  // The kind "BonusOffer" reads as None, but its row keeps its place in the script.
  EXPECT_THAT(script.Map([](const auto& command) { return command->type; }),
              ElementsAre(DiceOffer, MapStep, MapStep, Checkpoint, None));
  EXPECT_THAT(script[0]->ids, ElementsAre("A", "B"));
  EXPECT_EQ(script[0]->value, 3);
  EXPECT_EQ(script[0]->parameter, 0);
  // From index 0 the two MapSteps at 1 and 2 come before the Checkpoint at 3. Starting on that
  // Checkpoint gives -1, since the search looks only past the start and finds no other.
  EXPECT_EQ(RunScriptTable::CountStepsToNext(Checkpoint, 0), 2);
  EXPECT_EQ(RunScriptTable::CountStepsToNext(Checkpoint, 3), -1);
}

TEST(RunEvents, APoolFollowsTheLiveRun) {
  ReplaceRecords("run_events", R"(
      {"id":"late","cols":{"minLevel":{"num":2},"maxLevel":{"num":4}}},
      {"id":"rich","cols":{"preferred":{"is":true},"condition":{"text":[{"s":{"and":[
          {"var":"coins","op":"greater","value":9},{"var":"partySize","op":"less","value":1}]}}]}}})");
  StartProfile();
  const auto pool = New<RunEventPool>();
  pool->events = RunEventTable::events.Rows();
  const auto run = RunManager::Instance();

  // With a new run neither event fits: the level is below 2 and the coins are not above 9. A pool
  // with no fitting event gives null.
  EXPECT_FALSE(pool->PickEvent());
  // Level 4 equals maxLevel, which shows that the upper bound is included.
  run->level = 4;
  EXPECT_EQ(pool->PickEvent()->id, "late");
  // Now both events fit, and "rich" wins because it is preferred.
  run->coins = 10;
  EXPECT_EQ(pool->PickEvent()->id, "rich");
  // One die makes partySize 1, which is no longer less than 1, so "rich" drops out and "late" is
  // picked again.
  DiceInventory::Instance()->party.Add(GameObject::Create("Die")->AddComponent<Die>());
  EXPECT_EQ(pool->PickEvent()->id, "late");
}

TEST(StoryEvents, AChoiceIsPreparedAndRun) {
  ReplaceRecords(
      "outcomes",
      R"({"id":"points","cols":{"effect":{"rel":[{"id":"AddMetaPoints"}]},"params":{"text":[{"s":"min:10,max:12"}]}}})");
  ReplaceRecords("story_events", R"({"id":"a","cols":{"outcomes":{"rel":[{"id":"points"}]},
      "requirement":{"text":[{"s":{"var":"luck","op":"less","value":2}}]},"actions":{"text":[{"s":{"run":{"luck":"+2"}}}]}}})");
  StartProfile();
  // The fixed seed makes the rolls below the same each time the test runs.
  RunManager::Instance()->random = New<RunRandom>(1);
  const auto event = StoryEventTable::events.At("a");

  List<int> rolled;
  for (int i = 0; i < 40; ++i) {
    event->Prepare();
    rolled.AddUnique(event->rolledValue);
  }
  // The upper bound is left out: min 10 and max 12 give 10 or 11, never 12.
  EXPECT_THAT(rolled, testing::UnorderedElementsAre(10, 11));
  EXPECT_TRUE(event->IsAvailable());
  // This does two things: it pays out the outcome's rolled points, and it adds 2 to luck, so the
  // requirement of luck below 2 fails afterwards. Only the last of the forty rolls is paid, as
  // Prepare by itself grants nothing.
  event->RunActions();
  EXPECT_FALSE(event->IsAvailable());
  EXPECT_EQ(RunManager::Instance()->metaPoints, event->rolledValue);
}

TEST(StoryEvents, AnOfferWithNothingLeftToOfferIsPreparedEmpty) {
  ReplaceRecords("outcomes", R"(
      {"id":"buy","cols":{"effect":{"rel":[{"id":"BuyEventGear"}]},"params":{"text":[{"s":"priceFactor:2"}]}}},
      {"id":"gift","cols":{"effect":{"rel":[{"id":"AddGear"}]},"params":{"text":[{"s":"gearId:\"gone\""}]}}},
      {"id":"relic","cols":{"effect":{"rel":[{"id":"AddRelicOffer"}]},"params":{"text":[{"s":"id:\"gone\""}]}}})");
  const std::string outcomes = R"("outcomes":{"rel":[{"id":"buy"},{"id":"gift"},{"id":"relic"}]})";
  // In the format string a doubled brace stands for a single one, so the result is
  // {"id":"a","cols":{...}} with the outcomes inside.
  ReplaceRecords("story_events", fmt::format(R"({{"id":"a","cols":{{{}}}}})", outcomes));
  ReplaceRecords("run_events", fmt::format(R"({{"id":"a","cols":{{{}}}}})", outcomes));
  StartProfile();
  // The gear is emptied only after StartProfile, whose load would fill the table again.
  GearTable::definitions.Clear();
  GearInventory::Instance()->pool.Clear();

  const auto story = StoryEventTable::events.At("a");
  story->Prepare();
  EXPECT_FALSE(story->offeredGear);
  EXPECT_FALSE(story->offeredRelic);
  EXPECT_EQ(story->cost, 0);
  const auto event = RunEventTable::events.At("a");
  // A price that is not 0 beforehand shows that PrepareOutcomes clears an old price when there is
  // nothing to sell.
  event->price = 5;
  event->PrepareOutcomes();
  EXPECT_EQ(event->price, 0);
  EXPECT_FALSE(event->offeredRelic);
}

TEST(CharacterOfferTable, MatchesProgressUntilTheSaveHasSeenTheVisit) {
  ReplaceRecords("character_offer_rules", R"(
      {"id":"veteran","cols":{"offer":{"rel":[]},"runLevel":{"num":4},"wins":{"num":3},"winsRule":{"text":[{"s":"atLeast"}]}}},
      {"id":"content","cols":{"offer":{"rel":[]},"contentLevel":{"num":2}}})");
  const auto save = StartProfile();

  EXPECT_THAT(CharacterOfferTable::ListKeys(0, 5, 2), ElementsAre(4));
  // With 5 as the second argument ListKeys still gives 4, the veteran's runLevel, but PickMatching
  // finds no rule. With 3, the veteran's own number of wins, it finds one below.
  EXPECT_FALSE(CharacterOfferTable::PickMatching(0, 5, 4, 0));
  EXPECT_EQ(CharacterOfferTable::PickMatching(9, 9, 7, 2)->id, "content");
  // Once the save has recorded the picked rule as discovered, its key is no longer listed for the
  // same arguments.
  save->discovered->Add(CharacterOfferTable::PickMatching(0, 3, 4, 0));
  EXPECT_THAT(CharacterOfferTable::ListKeys(0, 5, 2), IsEmpty());
}

TEST(TipTable, APendingTipShutsOutTheOthers) {
  ReplaceRecords("tips", R"(
      {"id":"never","cols":{"tip":{"opt":{"name":"Seals"}},"condition":{}}},
      {"id":"gear","cols":{"tip":{"opt":{"name":"Gear"}},"condition":{"text":[{"s":{"and":[]}}]}}},
      {"id":"relics","cols":{"tip":{"opt":{"name":"Relics"}},"condition":{"text":[{"s":{"and":[]}}]},
                             "dismiss":{"text":[{"s":{"var":"known","op":"equals","value":"true"}}]}}},
      {"id":"hub","cols":{"tip":{"opt":{"name":"Gear"}},"condition":{"text":[{"s":{"and":[]}}]},
                          "context":{"text":[{"s":{"var":"at","op":"equals","value":"hub"}}]}}})");
  const auto save = StartProfile();
  const TipDefinition::Context atHub = {{"at", "hub"}};

  // An empty "and" group holds true, while a tip with no condition text, like "never", is not a
  // candidate. "hub" stays out because no context is given.
  EXPECT_THAT(IdsOf(TipTable::GetCandidates()), ElementsAre("gear", "relics"));
  // With a context, only tips that ask for one are candidates, so "gear" and "relics" drop out.
  EXPECT_THAT(IdsOf(TipTable::GetCandidates(&atHub)), ElementsAre("hub"));
  save->tips->QueueTip(TipId::Relics);
  EXPECT_THAT(IdsOf(TipTable::GetCandidates()), ElementsAre("relics"));
  // A queued tip can be dismissed only once its own dismiss condition holds, here when the
  // profile's "known" is "true".
  EXPECT_THAT(TipTable::ListDismissible(), IsEmpty());
  save->profile->Set("known", "true");
  EXPECT_THAT(TipTable::ListDismissible(), ElementsAre(TipId::Relics));
}

TEST(MilestoneTable, AMilestoneGrantsTheThirdConsumableSlot) {
  ReplaceRecords("milestones", R"({"id":"a","cols":{"perks":{"rel":[{"id":"third-slot"}]},"level":{"num":5},
      "requirement":{"opt":{"name":"MetPedlar"}},"actions":{"text":[{"s":{"profile":{"MetPedlar":"True"}}}]}}})");
  const auto save = StartProfile();
  const auto milestone = MilestoneTable::listed.At("a");
  const auto game = GameManager::Instance();
  game->ApplyUnlocks(save->unlockRecords);
  EXPECT_EQ(game->slotCount, 2);
  EXPECT_FALSE(milestone->IsRequirementMet());

  // The milestone is applied although its requirement is not met; its action then sets MetPedlar,
  // the very value that the requirement asks for. The slot count is read after ApplyUnlocks has
  // run again on the changed records.
  milestone->ApplyToProfile(save);
  game->ApplyUnlocks(save->unlockRecords);
  EXPECT_EQ(game->slotCount, 3);
  EXPECT_TRUE(milestone->IsRequirementMet());
}

TEST(CharacterTable, AVisitOnTheMapComesBackFromASaveWithItsTwoPlaces) {
  StartProfile();
  const auto nodeAt = [](int index) {
    const Ref<RunMapNode> node = GameObject::Create("Node")->AddComponent<RunMapNode>();
    node->place = PlaceTable::places.Rows()[index];
    return node;
  };
  const auto visit = New<NodeOfferRecord>();
  visit->offer = CharacterTable::offers.Rows().First();
  visit->firstNode = nodeAt(0);
  visit->secondNode = nodeAt(1);
  // The capture has to come before ToJson: it takes the places from the two map nodes, and the
  // loaded record gets them back as places, without any nodes.
  visit->CaptureForSave();

  const auto loaded = New<NodeOfferRecord>();
  Archive::FromJson(Archive::ToJson(*visit), *loaded);
  loaded->ResolveAfterLoad();
  EXPECT_EQ(loaded->offer, visit->offer);
  EXPECT_EQ(loaded->firstPlace, PlaceTable::places.Rows()[0]);
  EXPECT_EQ(loaded->secondPlace, PlaceTable::places.Rows()[1]);

  // An id that the tables no longer hold leaves what was resolved before.
  loaded->offerId = "gone";
  loaded->ResolveAfterLoad();
  EXPECT_EQ(loaded->offer, visit->offer);
}

TEST(UiTextTable, AVariantAnswersOnlyForTheStateOfTheOptionThatItIsFor) {
  // The flags whenOn and whenOff each open a variant to one state. "never" has neither and so
  // answers in no state, while "both" answers in either.
  ReplaceRecords("ui_text_variants", R"(
      {"id":"offOnly","cols":{"option":{"text":[{"s":"Music"}]},"text":{"text":[{"s":"Quiet"}]},"whenOff":{"is":true}}},
      {"id":"on","cols":{"option":{"text":[{"s":"Music"}]},"text":{"text":[{"s":"Loud"}]},"whenOn":{"is":true}}},
      {"id":"never","cols":{"option":{"text":[{"s":"Hints"}]},"text":{"text":[{"s":"Never"}]}}},
      {"id":"both","cols":{"option":{"text":[{"s":"Shake"}]},"text":{"text":[{"s":"Both"}]},
                          "whenOn":{"is":true},"whenOff":{"is":true}}})");
  UiTextTable::LoadVariants();
  const auto textFor = [](std::string_view key, bool on) {
    const Ref<UiTextVariant> variant = UiTextTable::GetVariant(key, on);
    return variant ? variant->text : "none";
  };
  EXPECT_EQ(textFor("Music", true), "Loud");
  EXPECT_EQ(textFor("Music", false), "Quiet");
  EXPECT_EQ(textFor("Hints", true), "none");
  EXPECT_EQ(textFor("Hints", false), "none");
  EXPECT_EQ(textFor("Shake", true), "Both");
  EXPECT_EQ(textFor("Shake", false), "Both");
}

TEST(PlaceTable, TheThirdRunTriesTheSecondDestination) {
  const auto save = StartProfile();
  save->locationUnlocks->Unlock(PlaceTable::Get(PlaceTable::SecondPlaceKey()));
  // The history holds the runs already made: one record means that the second run is next, two
  // that the third is.
  save->runHistory = {New<RunRecord>()};
  EXPECT_EQ(PlaceTable::PickDestination()->key, PlaceTable::DefaultPlaceKey());
  save->runHistory.Add(New<RunRecord>());
  EXPECT_EQ(PlaceTable::PickDestination()->key, PlaceTable::SecondPlaceKey());

  // With a last run to SceneA the third run is no longer sent to the second destination, and the
  // pick varies. Forty picks give each of the three keys ample chance to turn up, and AddUnique
  // keeps each once.
  save->runHistory.Last()->placeKind = AssetKind::SceneA;
  List<std::string> keys;
  for (int i = 0; i < 40; ++i) keys.AddUnique(PlaceTable::PickDestination()->key);
  EXPECT_THAT(keys, testing::UnorderedElementsAre("Battle", "SceneA", "SceneB"));
}

}  // namespace

}  // namespace pebblor
