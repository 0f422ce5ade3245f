/*
 * Gives the party a relic, plays a short scene and checks what lies on the board, what happened to
 * the coins and which faces are sealed. The table of cases covers single effects, a second test
 * puts every kind through a longer fight, and the remaining ones follow throw order, rounds, saves
 * and turn costs in detail. All rows of a loop share one fixture, so each loop resets it before
 * the next relic comes in.
 */
#include "runlogic/rules/relic.h"
#include "item_fight.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/rules/objects/sprite_board_object.h"
#include "runlogic/rules/relic_factory.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/item_keys.h"
#include "runlogic/run/inventories/relic_inventory.h"

namespace pebblor {
namespace {

using namespace scene;
using RelicFight = ItemFight;

void SealAll(ItemFight& f) { f.Seal(f.ember, {.allFaces = true}); }

void OntoAnEmber(ItemFight& f) {
  f.Give(f.cell(1), {StatusKind::Ember});
  First(f);
}

void ClaimASideChallenge(ItemFight& f) {
  RelicInventory::Instance()->NotifyMapEvent(New<ChallengeDefinition>(), false);
  f.Settle();
}

/// Uses a consumable on the Ember die, with the Dew die across from it.
void UseOnEmber(ItemFight& f, std::string_view key) {
  ThenAcross(f);
  ConsumableInventory::Instance()->AddById(key);
  // The consumable just added is taken to be the last sprite object on the board, so nothing may
  // be added between these two steps.
  f.board->spriteObjects.Last()->TryUseOnDie(f.ember->actor);
  f.Settle();
}

void Nudge(ItemFight& f) { UseOnEmber(f, "Nudge"); }

// A map reads as two rows of four cells, numbered from 0, with one letter for each item: ". E . .
// / M . . D" is an Ember item on cell 1, a Moss one on cell 4 and a Dew one on cell 7. Several
// rows may share a key, each with its own scene.
const ItemCase kCases[] = {
    {"StrikeSpread",
     [](ItemFight& f) {
       Nudge(f);
       EXPECT_TRUE(f.ember->cell && !f.dew->cell);
     }},
    {"StrikeFacing",
     [](ItemFight& f) {
       Nudge(f);
       EXPECT_TRUE(!f.ember->cell && !f.dew->cell);
     }},
    {"StrikeFacing", [](ItemFight& f) { UseOnEmber(f, item_keys::kUnmirroredConsumable); }, ". EE . . / . D . ."},
    {"StrikeCellEffect", Nudge, nullptr, 3},
    {"StruckDieUnsealReroll", Nudge, ". EE . . / . D . ."},

    {"ThirdThrowEffect", Second, nullptr, 2},
    {"ThirdThrowEffect", Last, nullptr, 4},
    {"FourthThrowReroll",
     [](ItemFight& f) {
       // Three throws fall in the first turn and one in the second: the count outlives the turn,
       // and the fourth throw leaves two items instead of one.
       Last(f);
       f.EndTurn();
       First(f);
     },
     ". EE . . / . . . ."},
    {"FragileTurnTwoBoard", ThenNextTurn, nullptr, 3},
    {"FragileTurnTwoBoard",
     [](ItemFight& f) {
       Last(f);
       NextFight(f);
       Last(f);
       f.EndTurn();
     },
     nullptr, 0},
    {"LastThrowEffect", Last, nullptr, 4},
    {"GearlessThrowBoardEffect",
     [](ItemFight& f) {
       f.Equip(f.dew, "Plain");
       Second(f);
     },
     nullptr, 3},
    {"MarkedRowReroll",
     [](ItemFight& f) {
       f.ember->SetForcedFace(f.ember->GetCurrentFace());
       Second(f);
     },
     ". EE . . / . . . D"},
    {"LastDieAutoThrow",
     [](ItemFight& f) {
       Second(f);
       EXPECT_FALSE(f.moss->cell);
     },
     nullptr, 3},
    {"ClassThreeThrowSignal",
     [](ItemFight& f) {
       f.ember->kind = DieClass::Quartz;
       Twice(f);
     },
     ". E E . / . . . ."},
    {"ShortGraceExtraThrow", First, ". EE . . / . . . ."},
    {"ShortGraceExtraThrow", FourTurns, nullptr, 0, -12},
    {"RoundNineRefill",
     [](ItemFight& f) {
       Twice(f);
       EXPECT_TRUE(f.ember->cell);
     },
     ". E E . / . . . ."},
    {"ItemMatchMark", OntoAnEmber, ". E . . / . . . ."},
    {"SpecialAAbilityEcho", Last, ". EE . . / M . . D"},
    {"SpecialBAbilityEcho", Last, ". E . . / MM . . D"},
    {"SpecialCAbilityEcho", Last, ". E . . / M . . DD"},
    {"FlaggedNoticeDice",
     [](ItemFight& f) {
       Second(f);
       ClaimASideChallenge(f);
       Second(f);
     },
     ". EE . . / . . . DD"},

    {"SealedFaceAvoid",
     [](ItemFight& f) {
       // Face 5 alone is open among 1 to 6, and since one item falls and five seals are still
       // left, the throw must have landed there.
       f.ember->sealedFaces = {1, 2, 3, 4, 6};
       First(f);
     },
     nullptr, 1, 0, 5},
    {"SealedLandingUnseal", OnASeal, nullptr, 0},
    {"SealedLandingEffect", OnASeal, nullptr, 1, 0, 1},
    {"FirstSealWard", SealAll},
    {"FirstSealWard",
     [](ItemFight& f) {
       SealAll(f);
       // The first sealing is warded off whole, though it is aimed at all faces, and this second
       // one goes through.
       f.Seal(f.ember);
     },
     nullptr, 0, 0, 1},
    {"SealCap",
     [](ItemFight& f) {
       SealAll(f);
       SealAll(f);
       f.Seal(f.ember);
     },
     nullptr, 0, 0, 2},
    {"SealCap",
     [](ItemFight& f) {
       f.Seal(f.ember);
       // One seal and three more would make four, but the cap keeps two.
       f.Seal(f.ember, {.count = 3});
     },
     nullptr, 0, 0, 2},
    {"TurnFiveUnseal",
     [](ItemFight& f) {
       SealAll(f);
       FourTurns(f);
     },
     nullptr, 0, -6},
    {"EncounterEndUnseal",
     [](ItemFight& f) {
       SealAll(f);
       NextFight(f);
     }},

    {"UnthrownDiceBoardEffects", ThenNextTurn, nullptr, 2},
    {"RandomCellTripleEffect", NextFight, nullptr, 3},
    {"BoardKindFourStorm", ThenNextTurn, nullptr, 8},
    {"RandomAutoThrow",
     [](ItemFight& f) {
       NextFight(f);
       EXPECT_EQ(f.lineup->readyDice.Count(), 3);
     },
     nullptr, 1},
    {"HoldFace",
     [](ItemFight& f) {
       f.EndTurn();
       EXPECT_TRUE(f.ember->forcedFace && f.moss->forcedFace);
     }},
    {"EvenTurnKeepItems", ThenNextTurn, nullptr, 1},
    {"EvenTurnKeepItems",
     [](ItemFight& f) {
       ThenNextTurn(f);
       f.EndTurn();
     },
     nullptr, 0},
    {"UnthrownKeepItems", ThenNextTurn, nullptr, 1},
    {"UnthrownKeepItems",
     [](ItemFight& f) {
       Last(f);
       f.EndTurn();
     },
     nullptr, 0},
    {"KeepTwoItems",
     [](ItemFight& f) {
       Last(f);
       f.EndTurn();
     },
     nullptr, 2},
    {"EncounterDoubleEffect", NextFight, nullptr, 2},
    {"SpecialEncounterCoins", NextFight, nullptr, 0, 4},
    {"EncounterTotalCut",
     [](ItemFight& f) {
       NextFight(f);
       EXPECT_EQ(f.encounter->total, -3);
     }},
};

TEST_F(RelicFight, RelicsDoWhatTheirCardsSay) {
  for (const ItemCase& each : kCases) {
    // The row number comes from the address of the element, so the loop variable has to stay a
    // reference.
    SCOPED_TRACE(fmt::format("{}, case {}", each.key, &each - kCases));
    ASSERT_TRUE(AddRelic(each.key));
    each.play(*this);
    ExpectOutcome(*this, each);
    Reset();
  }
}

TEST_F(RelicFight, EveryRelicSurvivesABusyFight) {
  for (const std::string& key : RelicFactory::Kinds().Keys()) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(AddRelic(key));
    PlayABusyFight();
    Reset();
  }
}

TEST_F(RelicFight, RelicsWidenWhatCountsAsFirstAndLast) {
  AddRelic("FirstTwoThrows");
  AddRelic("LastTwoThrows");
  Last(*this);
  const auto rolls = Actions<RollAction>();
  // The middle one of the three throws counts as both first and last.
  EXPECT_THAT(rolls.Map([](Ref<RollAction> roll) { return roll->isFirstThrow; }), testing::ElementsAre(1, 1, 0));
  EXPECT_THAT(rolls.Map([](Ref<RollAction> roll) { return roll->isLastThrow; }), testing::ElementsAre(0, 1, 1));
}

TEST_F(RelicFight, FromTheNinthRoundTheThrownDiceComeBackEveryRound) {
  AddRelic("RoundNineRefill");
  const auto isBack = [&](Ref<Die> die) { return !die->cell && lineup->readyDice.Contains(die->actor); };
  // Every die's first throw of the turn is sent back, the second stays: six rounds.
  int home = 2;
  for (Ref<Die> die : {ember, dew, moss}) {
    // Cell 1 is free again for the next die because this throw is sent back; the second throws
    // then take cells 2, 3 and 4.
    Throw(die, cell(1));
    EXPECT_TRUE(isBack(die));
    Throw(die, cell(home++));
  }
  // Two more rounds with the Ember die, which is taken back by hand in between.
  for (int round = 7; round <= 8; ++round) {
    Recall(ember);
    Throw(ember, cell(0));
    EXPECT_EQ(lineup->round, round + 1);
  }
  for (Ref<Die> die : {ember, dew, moss}) EXPECT_TRUE(isBack(die)) << die->Key();

  // The Dew die has been thrown twice already, so only the round, not a first throw, can bring it
  // back now.
  Throw(dew, cell(6));
  EXPECT_TRUE(isBack(dew));
  EXPECT_EQ(lineup->readyDice.Count(), 3);
}

TEST_F(RelicFight, ACountResumesFromASaveAndFiresOnTime) {
  const Ref<RelicInventory> relics = RelicInventory::Instance();
  AddRelic("ThirdThrowEffect");
  Second(*this);
  const auto records = relics->SaveRecords();
  // With the relic gone, the count of two can only come from the records.
  relics->RemoveAll();
  relics->RestoreFromRecords(records);
  EXPECT_EQ(relics->held.First()->StatusText(), "2/3");

  Throw(moss, cell(4));
  // One item is from the throw itself and one from the relic, after which the count starts over.
  EXPECT_EQ(cell(4)->items.Count(), 2);
  EXPECT_EQ(relics->held.First()->StatusText(), "0/3");
}

TEST_F(RelicFight, ATurnCostsWhatWasShownHoweverOftenItWasAsked) {
  const struct {
    const char* key;
    List<int> costs;
  } cases[] = {{"TurnCostDiscount", {2, 2}}, {"FirstTurnCostFree", {0, 3}}};
  for (const auto& each : cases) {
    AddRelic(each.key);
    EndTurn();
    EndTurn();
    for (int cost : each.costs) {
      const int before = Coins();
      EXPECT_EQ(encounter->ComputeTurnCost(false), cost) << each.key;
      // Asking again must give the same answer: a relic that used itself up when the cost was
      // merely shown would fail here or when the turn is paid for.
      EXPECT_EQ(encounter->ComputeTurnCost(false), cost) << each.key;
      EndTurn();
      EXPECT_EQ(before - Coins(), cost) << each.key;
    }
    Reset();
  }
}

}  // namespace
}  // namespace pebblor
