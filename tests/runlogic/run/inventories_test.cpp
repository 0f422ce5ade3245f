/*
 * Checks what a run carries and draws from: its random streams, the type cycle, the inventories of
 * dice, gear, relics and consumables, the status list, and texts that name dice. Tests of pools
 * first clear the static table and fill it with a few rows of their own, then refill the pool,
 * because a pool is built from the table and from what the save has unlocked. The rest work on the
 * fight that the fixture sets up, and follow coins, notices and log lines.
 */
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "runlogic/data/encounters/goal_table.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/data/items/status_effect_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/rules/statuses/status_effect.h"
#include "runlogic/rules/statuses/status_keys.h"
#include "runlogic/run/current_save.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/inventories/item_keys.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_status_list.h"
#include "runlogic/run/text_cast.h"
#include "runlogic/run/type_cycle.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/die_records.h"
#include "runlogic/save/sections/item_records.h"
#include "runlogic/ui/framework/row_text_pair.h"
#include "support/fight.h"

namespace pebblor {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using testing::UnorderedElementsAre;

using Inventories = Fight;

Ref<DiceInventory> Dice() { return DiceInventory::Instance(); }

template <class Row>
List<std::string> KeysOf(const List<Ref<Row>>& rows) {
  return rows.Map([](Ref<Row> row) { return row->key; });
}

// Adds a blank row whose id and key are the same text, and returns it so that the caller can set
// the fields its test depends on.
template <class Row>
Ref<Row> AddRow(RowMap<Row>& table, const std::string& key) {
  const auto row = New<Row>();
  row->id = row->key = key;
  table.Add(key, row);
  return row;
}

TEST(RunRandom, StreamsAreIndependentAndACopyGoesOnAlike) {
  const auto first = New<RunRandom>(7654321);
  const auto second = New<RunRandom>(7654321);
  for (int i = 0; i < 5; ++i) first->Next(RunStream::Gear);
  // The first generator has already drawn five Gear numbers and the second none, yet both give the
  // same relic number, so one stream's draws do not move another.
  EXPECT_EQ(first->Range(RunStream::RelicOffers, 1000), second->Range(RunStream::RelicOffers, 1000));
  const auto copy = New<RunRandom>(first);
  EXPECT_EQ(copy->Next(RunStream::Gear), first->Next(RunStream::Gear));
  // The copy is now at its seventh Gear number and the second generator at its first, which shows
  // that the copy took over the position and not just the seed.
  EXPECT_NE(copy->Next(RunStream::Gear), second->Next(RunStream::Gear));
}

TEST(TypeCycle, RotatesBothWaysAndShufflesIntoAPermutation) {
  using enum StatusKind;
  // The cycle is static and outlives a test, so it is put back to its starting order first.
  TypeCycle::ResetCycle();
  TypeCycle::RotateForward();
  // From Ember, Dew, Moss the forward turn brings the last to the front. The backward turn undoes
  // it, which leaves Dew in the middle again.
  EXPECT_THAT(TypeCycle::CycleCodes(), ElementsAre(Moss, Ember, Dew));
  TypeCycle::RotateBackward();
  EXPECT_EQ(TypeCycle::CodeOf(TypeCycle::kCycleTokens[1]), Dew);
  TypeCycle::ShuffleAssignment();
  EXPECT_THAT(TypeCycle::GetAssignment().Values(),
              UnorderedElementsAre(GoalTable::kEmberName, GoalTable::kDewName, GoalTable::kMossName));
}

TEST_F(Inventories, ThePartyRefusesDuplicatesAndPaysForADieThatDoesNotFit) {
  int refusals = 0;
  RunManager::Instance()->partyFull.Add(Unowned([&refusals](Ref<Die>) { ++refusals; }));
  // The first die and the forced duplicate fill both places. The plain duplicate and the unknown
  // name are refused without payment, so the coins have not changed by then.
  Dice()->SetCapacity(2);
  EXPECT_TRUE(Dice()->AddDieByName("DieKind008"));
  EXPECT_FALSE(Dice()->AddDieByName("DieKind008"));
  EXPECT_FALSE(Dice()->AddDieByName("Nobody"));
  EXPECT_TRUE(Dice()->AddDieByName("DieKind008", {.force = true}));
  EXPECT_EQ(Coins(), kCoins);

  EXPECT_FALSE(Dice()->AddDieByName("DieKind009"));
  // A new die that finds the party full is turned into 8 coins.
  EXPECT_EQ(Coins(), kCoins + 8);
  EXPECT_FALSE(Dice()->AddDie(Dice()->CreateDie(DieCatalogue::GetByName("DieKind009"))));
  // Counted over the whole test: the refused duplicate, the unknown name and the two dice that
  // found no room raise this event once between them.
  EXPECT_EQ(refusals, 1);
  EXPECT_THAT(Dice()->acquisitionCounts.Values(), ElementsAre(1)) << "a forced die is not counted";
  EXPECT_THAT(lineup->allDice, SizeIs(2));
}

TEST_F(Inventories, AnOfferHoldsOneDieOfEachClassThatIsLeft) {
  DieCatalogue::definitions.Clear();
  // Makes two dice for each of four classes: Die0 and Die1 share the first, Die2 and Die3 the
  // second, and so on. The even ones have tier 0 and the odd ones tier 2.
  for (int i = 0; i < 8; ++i) {
    const auto definition = AddRow(DieCatalogue::definitions, "Die" + std::to_string(i));
    definition->name = definition->key;
    definition->dieClass = static_cast<DieClass>(1 + i / 2);
    definition->tier = i % 2 == 0 ? 0 : 2;
    CurrentSave()->dieRecords->unlocked.Set(definition->name, true);
  }
  Dice()->RefillPools();
  Dice()->excludedOfferClass = DieClass::Slate;
  // At tier 0 just the even dice qualify, and the excluded class removes Die2, so three are left
  // for three places.
  EXPECT_THAT(KeysOf(Dice()->DrawOfferDefinitions(3, 0)), UnorderedElementsAre("Die0", "Die4", "Die6"));

  // A ban is a saved text. Die5 shares Die4's class but not its tier, so the offer comes out one
  // die short instead of filling up.
  RunManager::Instance()->SetSavedString("ban_Die4", "True");
  EXPECT_THAT(KeysOf(Dice()->DrawOfferDefinitions(3, 0)), UnorderedElementsAre("Die0", "Die6"));
  RunManager::Instance()->SetSavedString("ban_Die4", "false");
  // Five are asked for, but three classes remain and each gives one die.
  EXPECT_THAT(Dice()->DrawOfferDefinitions(5, 1), SizeIs(3));
}

// Lies outside the test because the listener is a plain function, which cannot capture a list. The
// test clears it before listening.
List<std::string> offerLines;

void HearOfferLine(LogLevel level, std::string_view message) {
  for (std::string_view start : {"Chose ", "The offer's ", "Offering "}) {
    if (level == LogLevel::Debug && message.starts_with(start)) offerLines.Add(std::string(message));
  }
}

TEST_F(Inventories, AnOffersDrawLeavesItsChoicesSeedsAndPlacesInTheLog) {
  offerLines.Clear();
  const int listener = Log::AddListener(&HearOfferLine);
  const List<Ref<DieDefinition>> offer = Dice()->DrawOfferDefinitions(3, 1);
  // Removed before the first assertion, which could otherwise leave the test with the listener
  // still registered.
  Log::RemoveListener(listener);
  ASSERT_THAT(offer, SizeIs(3));
  const auto names = [](const List<Ref<DieDefinition>>& dice) {
    // Qualified, because inside the fixture a bare Join would find the member that brings a die
    // into the run.
    return pebblor::Join(dice.Map([](Ref<DieDefinition> die) { return die->name; }), ", ");
  };

  ASSERT_THAT(offerLines, SizeIs(5));
  EXPECT_THAT(offerLines[0], testing::StartsWith("Chose 3 dice for an offer: "));
  // The stream's position after the draw is the seed used last. The three places therefore used
  // lastSeed - 2, lastSeed - 1 and lastSeed, and chose among 3, 2 and 1 remaining dice.
  const int lastSeed = RunManager::Instance()->random->streams[static_cast<int>(RunStream::Dice)].position;
  for (int place = 1; place <= 3; ++place) {
    const int seed = lastSeed - 3 + place;
    EXPECT_EQ(offerLines[place], fmt::format("The offer's place {} takes choice {} by seed {}", place,
                                             GameUtils::SeededRange(seed, 4 - place), seed));
  }
  EXPECT_EQ(offerLines[4], "Offering " + names(offer));
}

TEST_F(Inventories, QuartzDiceShortenTheCycleAndMoveItEveryRound) {
  for (int i = 0; i < 2; ++i) DieShowing("PlainEmber")->SetKind(DieClass::Quartz);
  List<int> steps;
  for (int round = 1; round <= 6; ++round) {
    encounter->SetRound(round);
    steps.Add(Dice()->cycleStep);
  }
  // Each round moves the cycle on by one step, and the sixth is back at 0, so with two Quartz dice
  // it is five steps long.
  EXPECT_THAT(steps, ElementsAre(0, 1, 2, 3, 4, 0));
}

TEST_F(Inventories, GearOffersLeaveThePoolWhichRefillsOnce) {
  GearTable::definitions.Clear();
  for (const char* key : {"a", "b", "c", "restricted", "bonus", "special", "locked"})
    AddRow(GearTable::definitions, key);
  for (const auto& row : GearTable::definitions)
    CurrentSave()->itemRecords->gearUnlocked.Set(row->id, row->key != "locked");
  GearTable::Get("restricted")->flagD = true;
  GearTable::Get("bonus")->pickFlag = true;
  GearTable::Get("special")->notInPool = true;
  const auto gear = GearInventory::Instance();
  gear->RefillPool();

  EXPECT_THAT(gear->DrawOffers(2), SizeIs(2));
  // Seven rows less the locked and the special one make a pool of five, and the two offers have
  // left it.
  EXPECT_THAT(gear->pool, SizeIs(3));
  // One ordinary row at most is left, so the pool refills, but just once: with b excluded the
  // offer stops at two of the three asked for.
  EXPECT_THAT(KeysOf(gear->DrawOffers(3, {.excluded = {GearTable::Get("b")}})), UnorderedElementsAre("a", "c"));
  EXPECT_THAT(KeysOf(gear->DrawBonusOffers(2)), ElementsAre("bonus"));
  // The bonus draw did not take its row out of the pool, unlike the ordinary offers.
  EXPECT_THAT(gear->PoolKeys(), ElementsAre("b", "restricted", "bonus"));
  EXPECT_FALSE(gear->PickRowTierAbove(1000));
}

TEST_F(Inventories, RelicDrawsEndWhenTheTableRunsOut) {
  RelicTable::relics.Clear();
  for (const auto& [key, tier] : {std::pair("a", 1), {"b", 1}, {"rare", 3}})
    AddRow(RelicTable::relics, key)->tier = tier;
  const auto relics = RelicInventory::Instance();
  relics->RefillPool();
  // The rare relic is not offered even though a third place stays empty.
  EXPECT_THAT(KeysOf(relics->DrawOffers(3)), UnorderedElementsAre("a", "b"));
  // PickRowFromTier accepts tier 2 or higher and so finds the row of tier 3; PickRowOfTier wants
  // tier 2 exactly and finds nothing.
  EXPECT_EQ(relics->PickRowFromTier(2)->key, "rare");
  EXPECT_FALSE(relics->PickRowOfTier(2));
  EXPECT_FALSE(relics->DrawSpecialRow());
}

TEST_F(Inventories, TheRelicChanceCorrectsItselfAndRestsInTheTutorial) {
  const auto relics = RelicInventory::Instance();
  int hits = 0;
  for (int i = 0; i < 100; ++i) hits += relics->RollRelicChance();
  // Independent even rolls would often stray further than 5 from 50 in a hundred tries; the bias,
  // which reacts to earlier results, keeps the count this close.
  EXPECT_NEAR(hits, 50, 5);
  RunManager::Instance()->isTutorial = true;
  // Even with the bias pushed up to 1, the tutorial gives no relic.
  relics->chanceBias = 1;
  EXPECT_FALSE(relics->RollRelicChance());
}

TEST_F(Inventories, ConsumablesFillTwoSlotsAndKeepDistinctLabels) {
  const auto consumables = ConsumableInventory::Instance();
  consumables->added.Clear();
  // The third gift finds both slots taken and is refused.
  for (bool fits : {true, true, false}) EXPECT_EQ(consumables->AddById(item_keys::kGiftConsumable), fits);
  consumables->Remove(consumables->held.First());
  EXPECT_FALSE(consumables->AddById("Nothing"));
  consumables->AddById(item_keys::kGiftConsumable);
  // Removing one gift and adding another gives the labels 1 and 2 again, with neither a repeat nor
  // a Gift_3.
  EXPECT_THAT(consumables->held.Map([](Ref<RowTextPair> entry) { return entry->text; }),
              ElementsAre("Gift_1", "Gift_2"));
  // Asking for far more than exist returns the whole table but for one row.
  EXPECT_THAT(consumables->DrawOffers(1000), SizeIs(ConsumableTable::consumables.Count() - 1));
}

TEST_F(Inventories, TheDevelopersLoadoutReplacesTheWholeKit) {
  // A die and a relic are held beforehand, so the sizes below show that the loadout replaces the
  // kit and does not add to it.
  DieShowing("PlainEmber");
  AddRelic(RelicTable::relics.Rows().First()->key);
  Dice()->RandomizeLoadout();

  EXPECT_THAT(Dice()->party, SizeIs(DiceInventory::kRunCapacity));
  EXPECT_TRUE(Dice()->party.All([](Ref<Die> die) { return die->gear && die->definition->name != "Test die"; }));
  EXPECT_THAT(lineup->allDice, SizeIs(DiceInventory::kRunCapacity));
  EXPECT_THAT(RelicInventory::Instance()->held, SizeIs(RelicInventory::kCapacity));
  EXPECT_TRUE(ConsumableInventory::Instance()->IsFull());
}

TEST(RunStatusList, FollowsAnEncounterControllerOnlyIfThereIsOne) {
  RunStatusList::Instance()->Setup();
  EXPECT_FALSE(EncounterController::HasInstance()) << "setting up makes no controller";
  // Created between the two setups: the first must manage without a controller, and the second
  // must find this one and subscribe to its turns.
  const auto encounter = EncounterController::Instance();
  RunStatusList::Instance()->Setup();
  EXPECT_TRUE(encounter->turnStarted.HasHandlers());
}

TEST_F(Inventories, StatusNoticesWaitWhileARoundIsResolvedAndThenComeOnceWithEveryRow) {
  const auto statuses = RunStatusList::Instance();
  List<int> notices;
  statuses->changed.Add(
      Unowned([&notices](const List<Ref<StatusEffectDefinition>>& rows) { notices.Add(rows.Count()); }));
  const int total = encounter->total;

  // While this is set, a change of the statuses is remembered in refreshPending and no notice goes
  // out.
  lineup->roundAdvancePending = true;
  AddStatus(StatusKey::kEncounterTotal, 2);
  EXPECT_THAT(notices, testing::IsEmpty());
  EXPECT_EQ(encounter->total, total + 1) << "Only the second stack counted: the first never settles";
  lineup->roundAdvancePending = false;
  encounter->SetRound(2);
  // One notice came, carrying both rows that were added, instead of one notice for each.
  EXPECT_THAT(notices, ElementsAre(2));
  EXPECT_FALSE(statuses->refreshPending);

  AddStatus(StatusKey::kEncounterTotal);
  EXPECT_THAT(notices, ElementsAre(2, 1));
  EXPECT_EQ(statuses->FindByKey(StatusKey::kEncounterTotal)->Stacks(), 3);
}

TEST_F(Inventories, ATextNamesTheDiceThatTheCastHolds) {
  DieShowing("PlainEmber");
  DieShowing("PlainDew");
  // The order is random, so the expected texts read it back from DiceOrder. Places count from 1 in
  // the text, so castdie:2 is entry 1; with two dice held, place 3 falls back to the general word.
  // The doubled space in the text comes out single.
  TextCast::Shuffle();
  EXPECT_EQ(TextCast::FillPlaceholders("({castdie:2})  meets {castdie:3}'s twin"),
            fmt::format("({}) meets {}'s twin", TextCast::DiceOrder()[1]->definition->title,
                        UiTextTable::Get(TextCast::kFallbackTextKey)->text));
  // The test dice's names end in a number, read aloud; the fallback's word is not Korean.
  EXPECT_EQ(TextCast::FillPlaceholders("{castdie:2:이가} {castdie:3:으로로}"),
            fmt::format("{}이 {}(으)로", TextCast::DiceOrder()[1]->definition->title,
                        UiTextTable::Get(TextCast::kFallbackTextKey)->text));
}

}  // namespace
}  // namespace pebblor
