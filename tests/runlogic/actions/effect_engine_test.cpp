/*
 * Runs effects by code and parameter text in a live fight and reads the outcome from the board,
 * the action queue, the party, the lineup and the run's inventories. Most cases go through
 * RunEffect, while those that need a story or a deal call EffectEngine::Execute with that context.
 * Cases built on a table call Restart before each row, so that a row does not start from what the
 * one before it left. The board maps list cells 0 to 3, a slash and cells 4 to 7, with one letter
 * for each item and a dot for an empty cell.
 */
#include "runlogic/actions/effects/effect_engine.h"

#include <algorithm>
#include <map>
#include <memory>

#include "runlogic/actions/action_queue.h"
#include "runlogic/actions/die_actions.h"
#include "runlogic/actions/roll_actions.h"
#include "runlogic/content/dice/party/linked_dice.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/data/events/story_event_table.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/rules/gear.h"
#include "runlogic/rules/statuses/status_effect.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_status_list.h"
#include "runlogic/run/text_cast.h"
#include "support/fight.h"

namespace pebblor {
namespace {

using enum EffectCode;
using testing::AnyOf;
using testing::ElementsAre;
using EffectEngineTest = Fight;

TEST(EffectNames, OnlyTheExactNameOfANamedCodeParses) {
  EXPECT_EQ(EffectEngine::ParseEffectName("SpendCoins"), SpendCoins);
  EXPECT_EQ(EffectEngine::ParseEffectName("RequestRunLoss"), RequestRunLoss);
  // Wrong case, a space at either end and a number written as text all give None instead of a near
  // match.
  for (const char* name : {"", "spendcoins", " SpendCoins", "SpendCoins ", "1", "Kind6EffectsOverCells"}) {
    EXPECT_EQ(EffectEngine::ParseEffectName(name), EffectCode::None) << name;
  }
}

// Each row starts with two embers on cell 0 and one dew on cell 1. A cell holds four items, which
// FourEffectsOnEveryCell shows: cell 0 takes two moss, cell 1 three and the empty cells four.
// RotateCellItems with amount 2 carries the embers from cell 0 to 2 and the dew from 1 to 3.
TEST_F(EffectEngineTest, ItemEffectsChangeTheBoard) {
  const struct {
    EffectCode code;
    // Written with bare keys and without outer braces.
    std::string parameters;
    // The whole board is compared, so an item on a cell that the effect should not touch fails the
    // row too.
    std::string items;
  } cases[] = {
      {EffectsOnEveryCell, R"(kinds:["Moss","Dew"],counts:[1,1])", "EEMD DMD MD MD / MD MD MD MD"},
      {FourEffectsOnEveryCell, R"(kinds:["Moss"])", "EEMM DMMM MMMM MMMM / MMMM MMMM MMMM MMMM"},
      {EffectsOverCells, R"(kinds:["Spark"],counts:[2],cells:[6])", "EE D . . / . . SS ."},
      {EffectsPerCell, R"(kinds:["Moss","Dew"],counts:[1,2],cells:[2,7])", "EE D M . / . . . DD"},
      // The two effects that read kind names as the editor writes them.
      {EffectsOverCells, R"(kinds:["StatusKind.Moss"],counts:[1],cells:[3])", "EE D . M / . . . ."},
      {EffectsPerCell, R"(kinds:["StatusKind.Dew"],counts:[1],cells:[4])", "EE D . . / D . . ."},
      {EffectsOnCellsWithItem, R"(presentKind:"Dew",applyKind:"Moss")", "EE DM . . / . . . ."},
      {EffectsOnCellsWithoutItem, R"(missingKind:"Dew",applyKind:"Moss",everyCell:true)", "EEM D M M / M M M M"},
      {MultiTargetKind5ByKind, R"(kinds:["Ember"])", ". D . . / . . . ."},
      {SwapFacingCellItems, "", ". . . . / EE D . ."},
      {RotateCellItems, "amount:2", ". . EE D / . . . ."},
  };
  for (const auto& each : cases) {
    Restart();
    Give(cell(0), {Ember, Ember});
    Give(cell(1), {Dew});
    RunEffect(each.code, each.parameters);
    EXPECT_EQ(ItemMap(), each.items) << "code " << static_cast<int>(each.code);
  }
}

// What an effect sends over the board waits for its own turn in the queue, and finds the board it crosses.
TEST_F(EffectEngineTest, AHazardHitsTheFirstDieInItsRowAndAWavePushesItemsToTheFarEnd) {
  // One hazard flies along each row. The die on cell 2 has two empty cells before it, which the
  // first hazard must cross to reach it.
  const Ref<Die> hit = Stand(Join("DieKind005"), cell(2));
  // Taken before anything is launched, as the baseline for the last check: a hazard or wave that
  // stayed registered would raise the count.
  const int reactors = ActionQueue::Instance()->Reactors().Count();
  RunEffect(SpawnCellPropsInDirection, R"(amount:2,direction:"Right")");
  const auto commands = Actions<DieCommandAction>();
  ASSERT_EQ(commands.Count(), 1) << "The second row is empty, and its hazard flies off the board";
  EXPECT_EQ(commands[0]->targetDie, hit);

  // The dew on cell 1 is nearer to the end and arrives first, the ember from cell 0 second, hence
  // the order DE on cell 3. The die on cell 2 does not hold the items up.
  Give(cell(0), {Ember});
  Give(cell(1), {Dew});
  RunEffect(SpawnCellPropsAlongDirection, R"(direction:"Right")");
  EXPECT_EQ(ItemMap(), ". . . DE / . . . .");
  EXPECT_EQ(ActionQueue::Instance()->Reactors().Count(), reactors) << "Each has left the queue";
}

// The texts "5" and "6" are not turned into the enum values with those numbers. The kind is drawn
// from Ember, Dew and Moss instead, so the check accepts whichever of them comes.
TEST_F(EffectEngineTest, AKindWrittenAsANumberIsNoKindAndDrawsACommonOne) {
  RunEffect(EffectsOverCells, R"(kinds:["5"],counts:[1],cells:[6])");
  RunEffect(EffectsOnCellsWithoutItem, R"(missingKind:"Ember",applyKind:"6",everyCell:true)");
  EXPECT_THAT(Items(cell(6)), ElementsAre(AnyOf(Ember, Dew, Moss), AnyOf(Ember, Dew, Moss)));
}

TEST_F(EffectEngineTest, ItemsPerItemRoundsDownAndRefusesADivisorOfZero) {
  // Counts only the letters of the map: space, dot and slash all come before 'A' in the character
  // set.
  const auto countItems = [this] { return std::ranges::count_if(ItemMap(), [](char c) { return c >= 'A'; }); };
  Give(cell(0), {Ember, Ember, Ember});

  // Has to stand before the call that raises the error. The board must keep its three items
  // afterwards.
  ExpectError("divisor");
  RunEffect(EffectsPerItems, "divisor:0,multiplier:2");
  EXPECT_EQ(countItems(), 3);

  // 3 / 2 rounds down to 1, and 1 * 2 adds two items: 3 + 2 = 5.
  RunEffect(EffectsPerItems, "divisor:2,multiplier:2");
  EXPECT_EQ(countItems(), 5);
}

// With a stake of eight, a win changes the coins by 8 * 2.5 - 8 = 12 and a loss by 8 * 0.25 - 8 =
// -6. Losing a stake of all coins leaves a quarter of them. A chance of 2 is more than certain and
// a chance of 0 none at all, so the outcome of each row is fixed.
TEST_F(EffectEngineTest, AGamblePaysOutAndTellsItsStory) {
  const struct {
    EffectCode code;
    std::string chance;
    int coins;
    std::string_view result;
  } cases[] = {
      {GambleEightCoins, "2", kCoins + 12, EffectEngine::kGambleWonKey},
      {GambleEightCoins, "0", kCoins - 6, EffectEngine::kGambleLostKey},
      {GambleAllCoins, "0", kCoins / 4, EffectEngine::kGambleLostAllKey},
  };
  for (const auto& each : cases) {
    Restart();
    const auto story = New<StoryEvent>();
    // Called directly because the result key is written to the story event in the context, where
    // the check reads it.
    EffectEngine::Execute(each.code, "winFactor:2.5,keepOnLoss:0.25,chance:" + each.chance, {.storyEvent = story});
    EXPECT_EQ(Coins(), each.coins);
    EXPECT_EQ(story->resultKey, each.result);
  }
}

TEST_F(EffectEngineTest, RunEffectsCountAsTheirEntryAsks) {
  // Out of three relics, an amount of 0 still removes one, -1 removes none, and 5 stops once all
  // three are gone.
  const struct {
    std::string amount;
    int relicsLeft;
  } relicCases[] = {{"0", 2}, {"-1", 3}, {"5", 0}};
  for (const auto& each : relicCases) {
    Restart();
    for (int i = 0; i < 3; ++i) AddRelic("ThirdThrowEffect");
    RunEffect(RemoveLastRelics, "amount:" + each.amount);
    EXPECT_EQ(RelicInventory::Instance()->held.Count(), each.relicsLeft) << "amount " << each.amount;
  }

  Restart();
  RunEffect(AddKindStatusStacks, R"(kinds:["Dew"],counts:[3])");
  const auto& statuses = RunStatusList::Instance()->statuses;
  // A count of 3 makes one status with three stacks, not three statuses.
  ASSERT_EQ(statuses.Count(), 1);
  EXPECT_EQ(statuses.First()->Stacks(), 3);
}

// A rolled value of zero means that nothing was rolled. The story's roll comes before the deal's,
// and the deal's before the amount in the text: rolls of 7 and 9 give 9, a deal roll of 7 alone
// gives 7, and no roll gives 5.
TEST_F(EffectEngineTest, MetaPointsFromADealOrAStoryTakeTheAmountRolledBeforehand) {
  const struct {
    int dealRoll;
    int storyRoll;
    int gained;
  } cases[] = {{0, 0, 5}, {7, 0, 7}, {7, 9, 9}, {0, 9, 9}};
  for (const auto& each : cases) {
    Restart();
    const auto deal = New<CharacterDealEffect>();
    deal->rolledValue = each.dealRoll;
    const auto story = New<StoryEvent>();
    story->rolledValue = each.storyRoll;
    // Measuring the difference keeps the check independent of the points that are there after
    // Restart.
    const int before = RunManager::Instance()->metaPoints;
    EffectEngine::Execute(AddMetaPoints, "amount:5", {.storyEvent = story, .dealEffect = deal});
    EXPECT_EQ(RunManager::Instance()->metaPoints - before, each.gained) << each.dealRoll << " " << each.storyRoll;
  }
}

// A story's text names a die by its place in the cast; the gear that the story gives must go to that very die.
TEST_F(EffectEngineTest, GearForTheCastDieGoesToTheDieThatTheTextNames) {
  Join("DieKind005");
  Join("DieKind008");
  // The shuffle settles the cast's order, so the die has to be looked up after it. The castslot
  // parameter counts from 1, which makes slot 2 index 1 of the list.
  TextCast::Shuffle();
  const Ref<Die> second = TextCast::GearableDice()[1];
  RunEffect(GiveGearToCastDie, R"(castslot:2,gearId:"CoinCost")");
  ASSERT_TRUE(second->gear);
  EXPECT_EQ(second->gear->definition->key, "CoinCost");
  // Compares the key, because the first die may wear other gear of its own.
  EXPECT_FALSE(TextCast::GearableDice()[0]->gear && TextCast::GearableDice()[0]->gear->definition->key == "CoinCost");

  // Slot 9 lies beyond the cast and names no die, so the number of dice with gear must be the same
  // after the effect.
  const int worn = DiceInventory::Instance()->party.CountIf([](Ref<Die> die) { return static_cast<bool>(die->gear); });
  RunEffect(GiveGearToCastDie, R"(castslot:9,gearId:"PlainClass")");
  EXPECT_EQ(DiceInventory::Instance()->party.CountIf([](Ref<Die> die) { return static_cast<bool>(die->gear); }), worn);
}

TEST_F(EffectEngineTest, DiceThatAnEffectSpawnsCanBeRemovedByName) {
  RunEffect(SpawnDiceOnCells, R"(id:"DieKind008",amount:-1,cells:[6])");
  EXPECT_FALSE(cell(6)->IsEmpty()) << "a count below one spawns one die";
  RunEffect(SpawnDiceOnCells, R"(id:"DieKind008",amount:2,counts:[2],cells:[2,5])");
  EXPECT_FALSE(cell(2)->IsEmpty() || cell(5)->IsEmpty());
  // One call has to take away all three dice of this name, from both spawns.
  RunEffect(RemoveDiceNamed, R"(id:"DieKind008")");
  EXPECT_TRUE(cell(2)->IsEmpty() && cell(5)->IsEmpty() && cell(6)->IsEmpty());
  EndTurn();
}

TEST_F(EffectEngineTest, APartyDieRemovedByNameLeavesThePartyAndTheLineup) {
  const Ref<Die> named = Stand(Join("DieKind005"), cell(0));
  const Ref<Die> other = Stand(Join("DieKind008"), cell(5));
  RunEffect(RemoveDiceNamed, R"(id:"DieKind005")");
  EXPECT_TRUE(cell(0)->IsEmpty());
  EXPECT_THAT(DiceInventory::Instance()->party, ElementsAre(other));
  // The lineup lists actors while the party lists dice, so a removal has to reach both lists.
  EXPECT_THAT(lineup->allDice, ElementsAre(other->actor));
  EndTurn();
  // The reference turns false once the die is destroyed, which is checked after the turn has
  // ended.
  EXPECT_FALSE(named);
}

// Differs from the case above in the party: this die is taken off the board and out of the lineup,
// but remains a member.
TEST_F(EffectEngineTest, TheCompanionRemovedByNameStaysInThePartyButLeavesTheLineup) {
  const Ref<Die> companion = Stand(Join("DieKind002"), cell(0));
  const Ref<Die> other = Join("DieKind008");
  RunEffect(RemoveDiceNamed, R"(id:"DieKind002")");
  EXPECT_TRUE(cell(0)->IsEmpty());
  EXPECT_TRUE(DiceInventory::Instance()->party.Contains(companion));
  EXPECT_THAT(lineup->allDice, ElementsAre(other->actor));
  EndTurn();
  // Checked again because a new turn must not bring the companion back into the lineup just for
  // being in the party.
  EXPECT_THAT(lineup->allDice, ElementsAre(other->actor));
  EXPECT_THAT(lineup->readyDice, ElementsAre(other->actor));
}

// The party die has a slot and returns to the ready dice. The spawned die has none, so the same
// effect destroys it.
TEST_F(EffectEngineTest, ADieThatNeverHadASlotInTheLineupLeavesWhenAllDiceAreSentBack) {
  const Ref<Die> party = Stand(Join("DieKind005"), cell(0));
  const Ref<Die> spawned = Spawn("DieKind010", cell(6));
  ASSERT_TRUE(spawned);
  RunEffect(ValueActionOnBoardDice);
  EXPECT_TRUE(cell(0)->IsEmpty() && cell(6)->IsEmpty());
  EXPECT_THAT(lineup->readyDice, ElementsAre(party->actor));
  EXPECT_FALSE(spawned) << "a die with no place to wait is gone";
  EndTurn();
}

TEST_F(EffectEngineTest, EffectsOnNamedDiceFindTheDieAlsoByItsNameAsTheEditorWritesIt) {
  // These effects show themselves as queued actions, so the helpers look for one that concerns the
  // given die.
  const auto rolled = [](Ref<Die> die) {
    return Actions<RollAction>().Any([&](auto roll) { return roll->sourceDie == die; });
  };
  const auto sentBack = [](Ref<Die> die) {
    return Actions<DieValueAction>().Any([&](auto action) { return action->targetDie == die; });
  };
  // The editor's form puts "Die." before the name. The last row uses the plain name with a code
  // that also appears with the prefix, so both spellings are covered, and ValueOrRollByNames takes
  // its names as a list.
  const struct {
    EffectCode code;
    std::string parameters;
    // A plain function pointer is enough, since the two lambdas above capture nothing.
    bool (*happened)(Ref<Die>);
  } cases[] = {
      {RerollDiceNamed, R"(id:"Die.DieKind005")", rolled},
      {ValueActionOnDiceNamed, R"(id:"Die.DieKind005")", sentBack},
      {ValueOrRollByNames, R"(id:["Die.DieKind005"])", sentBack},
      {ValueActionOnDiceNamed, R"(id:"DieKind005")", sentBack},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.parameters);
    Restart();
    const Ref<Die> named = Stand(Join("DieKind005"), cell(0));
    // A die of another name shows that the effect selects by name instead of taking the whole
    // board.
    const Ref<Die> other = Stand(Join("DieKind008"), cell(5));
    RunEffect(each.code, each.parameters);
    EXPECT_TRUE(each.happened(named)) << "code " << static_cast<int>(each.code);
    EXPECT_FALSE(each.happened(other)) << "code " << static_cast<int>(each.code);
    EndTurn();
  }
}

TEST_F(EffectEngineTest, TheSceneSequenceSwapsThePartyForStandInsThatGiveTheirPlaceBack) {
  const Ref<Die> first = DieShowing("PlainDew");
  const Ref<Die> special = Join("DieKind075");
  const Ref<Die> second = DieShowing("PlainEmber");
  RunEffect(RunSceneSequence);

  const auto inventory = DiceInventory::Instance();
  EXPECT_THAT(inventory->bench, ElementsAre(first, second));
  ASSERT_EQ(inventory->party.Count(), 3);
  EXPECT_EQ(inventory->party[0], special) << "a special die stays as it is";
  const Ref<DieKind074> standIn = inventory->party[1].As<DieKind074>();
  ASSERT_TRUE(standIn && inventory->party[2].Is<DieKind074>());
  EXPECT_EQ(standIn->linkedDie, first);
  EXPECT_EQ(inventory->party[2].As<DieKind074>()->linkedDie, second);
  EXPECT_THAT(lineup->allDice, ElementsAre(special->actor, standIn->actor, inventory->party[2]->actor))
      << "the benched dice have left the lineup";

  Throw(standIn, cell(1));
  EXPECT_EQ(PlaceOf(first), 1);
  EXPECT_TRUE(inventory->Contains(first) && !inventory->Contains(standIn));
}

// The pointers and panels wait for the queue to say that it is idle. An effect that ends by running the queue says so
// also when it found nothing to queue; one that acts only on a die it finds stays silent without one.
TEST_F(EffectEngineTest, AnEffectThatEndsByRunningTheQueueLetsItDrainAlsoWithNothingQueued) {
  // No die stands on the board and no parameters are given, so there is nothing to act on. The
  // first five rows report one drain all the same, the last three none.
  const struct {
    EffectCode code;
    int drains;
  } cases[] = {
      {ValueActionOnBoardDice, 1},     {ValueActionOnDiceOfClass, 1}, {ValueActionOnSealedDice, 1},
      {QueueCharacterActions, 1},      {RerollSealedDice, 1},         {ValueActionOnRandomBoardDice, 0},
      {ValueActionOnLastRolledDie, 0}, {ValueActionOnFixedDie, 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.code));
    Restart();
    // The callback shares ownership of the counter, so it still has one to write to if it is
    // called after this pass of the loop.
    const auto drains = std::make_shared<int>(0);
    // Subscribed after Restart, so that drains during the setup are not counted.
    ActionQueue::Instance()->SubscribeDrained(Unowned([drains] { ++*drains; }));
    RunEffect(each.code);
    EXPECT_EQ(*drains, each.drains);
  }
}

// A queued action that nothing carries out would lock the player out for good. Every code runs here but those that
// need a place's own panels or the run's speaker, which their scenes' tests run.
TEST_F(EffectEngineTest, EveryEffectOnTheFightLetsTheQueueDrain) {
  const std::string parameters =
      R"(amount:1,kinds:["Dew"],counts:[2],cells:[0,5],id:"DieKind005",dieName:"DieKind005",dieClass:"Flint",)"
      R"(overlayKey:"Ice",direction:"Right",countTexts:["1"])";
  // Codes that the shared text does not suit. StartEncounter, for one, needs the id of an
  // encounter where the shared text names a die, and RemoveDiceNamed is aimed at the die spawned
  // on cell 6 instead of a party die.
  const std::map<EffectCode, std::string> ownParameters = {
      {RemoveDiceNamed, R"(id:"DieKind079")"},
      {EffectsPerItems, "divisor:2,multiplier:1"},
      {EffectCode::StartEncounter, fmt::format(R"(id:"{}")", EncounterTable::definitions.Rows().First()->id)},
      {EffectsPerCell, R"(kinds:["Moss","Dew"],counts:[1,2],cells:[2,7])"},
  };
  const List<EffectCode> elsewhere = {MarkChecklistStepDone, MarkChecklistStepActive, AddSceneCounter, AddTopStatDice};
  // Goes by number, so a code added before RequestRunLoss is covered without a new row; one added
  // after it would be missed.
  for (int number = 0; number <= static_cast<int>(RequestRunLoss); ++number) {
    const auto code = static_cast<EffectCode>(number);
    if (elsewhere.Contains(code)) continue;
    SCOPED_TRACE(number);
    Restart();
    // Two dice on the board, one waiting, one spawned and two items give the effects something to
    // act on; on an empty board those for dice or items would have nothing to do.
    Stand(Join("DieKind005"), cell(0));
    Stand(Join("DieKind008"), cell(5));
    Join("DieKind009");
    Spawn("DieKind079", cell(6));
    Give(cell(0), {Dew, Ember});
    const auto own = ownParameters.find(code);
    EXPECT_NO_THROW(RunEffect(code, own != ownParameters.end() ? own->second : parameters));
    // Actions can still be waiting when the effect returns, so ending the turn belongs to the
    // check.
    EXPECT_NO_THROW(EndTurn());
  }
}

}  // namespace
}  // namespace pebblor
