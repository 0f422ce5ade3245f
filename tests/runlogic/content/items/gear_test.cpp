/*
 * Puts pieces of gear on dice and checks what they change in short fights. `kCases` pairs a gear
 * key with a scene and the expected items, coins and seals; one test equips the Ember die, plays
 * the scene, compares the outcome and resets. Behaviour that such a row can't express, such as
 * speech, saves, forced faces, the loss of a run or links between dice, has tests of its own.
 * `ember`, `dew` and `moss` are replaced by `Reset`, so results must be read, and gear equipped
 * anew, on the right side of that call.
 */
#include "engine/ui/text_label.h"
#include "item_fight.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/actions/die_actions.h"
#include "runlogic/actions/item_actions.h"
#include "runlogic/content/items/gear/gear_keys.h"
#include "runlogic/content/items/gear/projectile_echo_gear.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/rules/gear_factory.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/inventories/item_keys.h"
#include "runlogic/save/save_record.h"
#include "runlogic/ui/screens/dice/speech_bubble.h"

namespace pebblor {
namespace {

using namespace scene;
using testing::HasSubstr;

/// A die of the catalogue, for gear that copies its die. Its first face drops an Ember.
constexpr std::string_view kPebble = "DieKind005";

class GearFight : public ItemFight {
 protected:
  /// Takes the die's gear off, and has the die load it from a save made before.
  static void SaveAndLoad(Ref<Die> die) {
    // The record has to be made while the gear is still on. Taking the gear off before loading
    // proves that it comes back from the record and was not simply left in place.
    const Ref<SaveRecord> record = die->ToSaveRecord();
    die->RemoveGear();
    die->LoadSaveRecord(record, false);
  }
};

// The Sparks must lie on cell 1 before the Ember die lands there, for gear that reacts to items
// already on its cell.
void OntoSparks(ItemFight& f) {
  f.Give(f.cell(1), {StatusKind::Spark, StatusKind::Spark});
  First(f);
}

// The Ember die comes last, into the corner at cell 0, whose neighbours beside (1) and across (4)
// are then both taken.
void Surrounded(ItemFight& f) {
  f.Throw(f.dew, f.cell(1));
  f.Throw(f.moss, f.cell(4));
  f.Throw(f.ember, f.cell(0));
}

// Makes three rolls on one cell without a new throw. With "ThirdRollEffect" the expected EEEE is
// one Ember per roll and one more from the gear.
void ThenRolledTwice(ItemFight& f) {
  First(f);
  f.ember->QueueRoll(nullptr);
  f.ember->QueueRoll(nullptr);
  f.Settle();
}

/// The gear is on the Ember die.
const ItemCase kCases[] = {
    {"ThrowKindThree", First, ". ME . . / . . . ."},
    {"OpeningThrowEffect", First, ". DE . . / . . . ."},
    {"OpeningThrowEffect", Second, ". E . . / . . . D"},
    {"LastThrowKindTwo", Last, ". DE . . / M . . D"},
    {"LastThrowKindTwo", Second, ". E . . / . . . D"},
    {"EdgeThrow", Last, nullptr, 4},
    {"OddRoundBurst", First, ". ME . . / . . . ."},
    {"OddRoundBurst", Second, ". E . . / . . . D"},
    {"EvenRoundGroup", Second, "E E E . / . E . D"},
    {"LoneKindThree", Second, ". ME . . / . . . D"},
    {"LoneKindThree", Last, ". E . . / M . . D"},
    {"GroupKindFill", Surrounded, "EE D . . / M . . ."},
    {"ExtraRollKindTwo", ThenRolledTwice, ". EDED . . / . . . ."},
    {"ThirdRollEffect", ThenRolledTwice, ". EEEE . . / . . . ."},
    {"SpecialFace", First, nullptr, 2},
    {"FacingLandingBurst", ThenAcross, ". EEDM . . / . D . ."},
    {"FacingSplash", First, nullptr, 3},
    {"GearCount", First, nullptr, 2},
    {"ClassCount", Last, nullptr, 4},
    {"Partner", First, ". EMD . . / . . . ."},

    {"ItemEcho", First, ". EE . . / . . . ."},
    {"FacingEcho", First, ". E . . / . . . ."},
    {"FacingKindEcho", First, ". E . . / . E . ."},
    {"FarCornerEcho", First, ". E . . / . . . E"},
    {"ClassBreakEcho", First, nullptr, 2},
    {"ItemSpread", First, "E E E . / . . . ."},
    {"RecordReplay",
     [](ItemFight& f) {
       // The row gives no map, just a count of two once the turn is over.
       OntoSparks(f);
       f.EndTurn();
     },
     nullptr, 2},
    {"FixedKind", First, ". D . . / . . . ."},
    {"ConvertWard", ThenNextTurn, ". S . . / . . . ."},
    {"InstantEffect", ThenNextTurn, ". E . . / . . . ."},
    {"InstantEffect",
     [](ItemFight& f) {
       // The same gear as in the row above, but with the Dew thrown first. There an Ember was
       // still on the board after the turn; here the count must be 0.
       Second(f);
       f.EndTurn();
     },
     nullptr, 0},
    {"CancelWard", First, nullptr, 0},

    {"ExtraThrow",
     [](ItemFight& f) {
       // A row has no column for rolls, so they are counted inside the scene. Cancelled rolls are
       // left out by `RollsOf`.
       First(f);
       EXPECT_EQ(f.RollsOf(f.ember), 2);
     },
     nullptr, -1, 0, 3},
    {"TripleThrow",
     [](ItemFight& f) {
       // The die must have left the board by the end of its throw, which the map of items can't
       // show.
       First(f);
       EXPECT_FALSE(f.ember->cell);
     },
     ". EEEE . . / . . . ."},
    {"PaidReroll", First, ". EE . . / . . . .", -1, -2},
    {"LowFundsReroll", First, ". E . . / . . . ."},
    {"LateReroll",
     [](ItemFight& f) {
       // The four turns cost 6 coins, two turns over the limit at 3 each, which explains the -6.
       // The throw after them gives two Embers.
       FourTurns(f);
       First(f);
     },
     ". EE . . / . . . .", -1, -6},
    {"FragileReroll", First, ". EE . . / . . . ."},
    {"FragileReroll",
     [](ItemFight& f) {
       // Here the wait works the other way: the same gear gives two Embers at once in the row
       // above, but one after four turns.
       FourTurns(f);
       First(f);
     },
     ". E . . / . . . .", -1, -6},
    {"IdleCharge",
     [](ItemFight& f) {
       // A turn without a throw charges the gear, so the next throw gives two Embers.
       f.EndTurn();
       First(f);
     },
     ". EE . . / . . . ."},
    {"IdleCharge",
     [](ItemFight& f) {
       // A throw in the turn before leaves no charge, so the next one gives a single Ember.
       ThenNextTurn(f);
       First(f);
     },
     ". E . . / . . . ."},
    {"ItemOrReroll", First, ". EE . . / . . . ."},
    {"ItemOrReroll", OntoSparks, ". SSE . . / . . . .", -1, 0, 1},
    {"ItemReroll", OntoSparks, ". EEE . . / . . . ."},
    {"NeighbourBoost", ThenAcross, ". E . . / . DD . ."},
    {"ThrowStatus", ThenAcross, ". E . . / . DD . ."},
    {"Restless", ThenNextTurn, ". EE . . / . . . ."},
    {"Leap",
     [](ItemFight& f) {
       // Luck picks where the die ends up, so the scene checks that it left cell 1 and the row
       // counts the items.
       First(f);
       EXPECT_NE(f.PlaceOf(f.ember), 1);
     },
     nullptr, 2},
    {"ItemScatter",
     [](ItemFight& f) {
       // Two Sparks and one Ember make the three items expected in all. One stays on cell 1, so
       // two have moved to other cells.
       OntoSparks(f);
       EXPECT_EQ(f.cell(1)->items.Count(), 1);
     },
     nullptr, 3},

    {"OnceValue",
     [](ItemFight& f) {
       // The second throw starts from the board, with no recall in between; the place shows that
       // the die really moved to cell 2.
       Twice(f);
       EXPECT_EQ(f.PlaceOf(f.ember), 2);
     },
     ". E E . / . . . ."},
    {"OnceValueCommand",
     [](ItemFight& f) {
       // The die is thrown twice as above, but the turn is then ended: no items remain and one
       // seal does.
       Twice(f);
       f.EndTurn();
     },
     nullptr, 0, 0, 1},
    {"PaidValue", Twice, ". E E . / . . . .", -1, -6},
    {"RowValue",
     [](ItemFight& f) {
       // The strike sends the die off the board, yet its seal and one item remain.
       ThenSealed(f);
       EXPECT_FALSE(f.ember->cell);
     },
     nullptr, 1, 0, 1},
    {"FacingValue",
     [](ItemFight& f) {
       // Recalling the Dew die on cell 5 takes the Ember die across from it off the board too. The
       // row leaves items unchecked, but the defaults still demand no change in coins and no
       // seals.
       ThenAcross(f);
       f.Recall(f.dew);
       EXPECT_FALSE(f.ember->cell);
     }},

    {"RowGuard", ThenSealed, nullptr, 1, -1},
    {"RowCancel", ThenSealed, nullptr, 1, 0, 1},
    {"RowBlock", [](ItemFight& f) { f.Seal(f.ember, {.allFaces = true}); }, nullptr, 0, 0, 1},
    {"SealPierce", OnASeal, ". E . . / . . . .", -1, 0, 1},
    {"SealedFaceEffect", OnASeal, nullptr, 1, 0, 1},
    {"SealedRollBurst", OnASeal, ". EDM . . / . . . ."},
    {"SealCountEffect", OnASeal, nullptr, 1, 0, 1},
    {"BoardBurst", ThenSealed, "M EM M M / M M M M", -1, 0, 1},
    {"TurnLimitedCommand", First, ". E . . / . . . .", -1, 0, 1},
    {"ThrowOrder", Last, ". ME . . / M . . D"},
    {"ThrowOrder", Second, ". E . . / . . . D", -1, 0, 1},

    {"IdleCoin",
     [](ItemFight& f) {
       // Eight turns without a throw. Four turns have two over the limit, so eight have six, which
       // cost 18 coins; the gear earns 10, and the sum is -8.
       FourTurns(f);
       FourTurns(f);
     },
     nullptr, 0, 10 - 18},
    {"CommandCoin", ThenSealed, nullptr, 1, 2, 1},
    {"RowCoin", ThenSealed, nullptr, 1, 24, 1},
    {"Refusing", FourTurns, nullptr, 0, -4},
    {"CoinFuel", Last, nullptr, 32, -30},
};

TEST_F(GearFight, GearDoesWhatItsCardSays) {
  for (const ItemCase& each : kCases) {
    // The same key can stand in several rows, so the trace adds the row number, taken from the
    // distance to the start of the table. That needs `each` to be a reference and not a copy.
    SCOPED_TRACE(fmt::format("{}, case {}", each.key, &each - kCases));
    Equip(ember, each.key);
    each.play(*this);
    ExpectOutcome(*this, each);
    // Has to follow the comparison, because it replaces the dice. Without it, gear, items and
    // seals would carry over into the next row.
    Reset();
  }
}

/// What the dice say in their bubbles just now.
List<std::string> Said() {
  // Sees just the bubbles that exist at this moment; a line that has come and gone is missed.
  return FindObjectsOfType<SpeechBubble>().Map([](Ref<SpeechBubble> bubble) { return bubble->label->GetText(); });
}

TEST_F(GearFight, TheSealedBurstSpeaksOnceItsPauseIsOver) {
  Equip(ember, "SealedRollBurst");
  // Face 3 is sealed and is also the face thrown below, so the roll lands on a seal.
  ember->sealedFaces = {3};
  // `Throw` would run past the pause that this test has to look into.
  BeginThrow(ember, cell(1), 3);
  // True once a hop has finished its motion and has a delay still to wait out, which marks the
  // start of the pause.
  const auto hopped = [] {
    return Actions<DieSignalAction>().Any(
        [](Ref<DieSignalAction> hop) { return hop->delayAfter > 0 && hop->sequenceFinished; });
  };
  ASSERT_TRUE(RunUntil(hopped, 10));
  // Still within the pause, so the line must not have appeared yet.
  RunSeconds(0.8f);
  EXPECT_FALSE(Said().Contains("Free!"));
  Settle();
  EXPECT_TRUE(Said().Contains("Free!"));
}

TEST_F(GearFight, TheCheeksSayTheirRecordingLineAtAThrow) {
  Equip(ember, "RecordReplay");
  First(*this);
  EXPECT_THAT(Said(), testing::ElementsAre("Mmf, mine!"));
}

TEST_F(GearFight, EveryKindSurvivesABusyFightAndASave) {
  // The keys come from the factory itself, so a newly registered kind is covered without a change
  // here.
  for (const std::string& key : GearFactory::Kinds().Keys()) {
    SCOPED_TRACE(key);
    ember = Join(kPebble);
    Equip(ember, key);
    PlayABusyFight();
    // The gear may break during the fight, or be missing after loading, so it is tested again
    // before each use.
    if (ember->gear) SaveAndLoad(ember);
    // The text is thrown away; the call just has to get through in whatever state the fight left
    // the gear.
    if (ember->gear) ember->gear->StatusText();
    Reset();
  }
}

// In the "LastInLine" row with `Second`, the Moss die is still waiting, yet the Ember throw must
// count as last. With `First`, the same gear leaves the throw as first and not last.
TEST_F(GearFight, GearChangesWhatCountsAsFirstAndLast) {
  const struct {
    const char* key;
    void (*play)(ItemFight&);
    bool first, last;
  } cases[] = {{"FirstThrowMark", Second, true, false}, {"FirstAlsoLast", First, true, true},
               {"LastInLine", Second, false, true},     {"LastInLine", First, true, false},
               {"GroupFlag", Second, true, true},       {"GroupToggle", Last, false, false}};
  for (const auto& each : cases) {
    Equip(ember, each.key);
    each.play(*this);
    // Each of these scenes ends with the Ember die, so the latest roll is its own.
    EXPECT_EQ(Actions<RollAction>().Last()->isFirstThrow, each.first) << each.key;
    EXPECT_EQ(Actions<RollAction>().Last()->isLastThrow, each.last) << each.key;
    Reset();
  }
}

TEST_F(GearFight, GearBlocksAndForcesFaces) {
  const struct {
    const char* key;
    void (*play)(ItemFight&);
    bool forced, blocked;
  } cases[] = {{"AbilityFaceLock", First, true, false},
               {"LastAbilityFaceLock", First, false, false},
               {"LastAbilityFaceLock", Last, true, false},
               {"AbilityFaceBlock", First, false, true},
               {"FacingLandingFaceLock", ThenAcross, true, false},
               {"NeighbourLandingFace", ThenAcross, false, true},
               {"BenchFaceLock", [](ItemFight& f) { f.Throw(f.dew, f.cell(0)); }, true, false},
               {"TurnThreeFaceLock",
                [](ItemFight& f) {
                  // Two ends of turn lead from the first turn to the third, with nothing thrown on
                  // the way.
                  f.EndTurn();
                  f.EndTurn();
                },
                true, false}};
  for (const auto& each : cases) {
    Equip(ember, each.key);
    each.play(*this);
    // Checks whether a face is set, not which one.
    EXPECT_EQ(bool(ember->forcedFace), each.forced) << each.key;
    EXPECT_EQ(bool(ember->blockedFace), each.blocked) << each.key;
    Reset();
  }
}

TEST_F(GearFight, ABubbleStopsTarAndIsGone) {
  Equip(ember, "SingleRowShield");
  First(*this);
  // The Tar is aimed at the cell where the Ember die stands, with the option that reserves it for
  // the occupant.
  board->QueueEffects(cell(1), Tar, 1, nullptr, {.reserveForOccupant = true});
  Settle();
  EXPECT_FALSE(ember->HasSealedFaces());
  EXPECT_FALSE(ember->gear);
}

TEST_F(GearFight, AShellKeepsItsCountThroughASave) {
  Equip(ember, "TripleRowShield");
  Seal(ember);
  Seal(ember);
  // Two strikes have been counted by now. If the count were lost here, the third strike would not
  // use the gear up.
  SaveAndLoad(ember);
  EXPECT_THAT(ember->gear->StatusText(), HasSubstr("2/3"));
  Seal(ember);
  EXPECT_FALSE(ember->HasSealedFaces());
  EXPECT_FALSE(ember->gear);
}

TEST_F(GearFight, TheEggSwallowsItemsAndHatchesAtTheTenthThrow) {
  Equip(ember, "ShieldEvolve");
  // The recall after each throw frees the die for the next one, so nine throws fit into one turn.
  for (int i = 0; i < 9; ++i) {
    First(*this);
    Recall(ember);
  }
  EXPECT_EQ(ItemCount(), 0);
  // `Play` tells whether a choice of face was offered. At the tenth throw the gear is still the
  // egg, so none is; it changes during this throw, and the next one offers the choice.
  EXPECT_FALSE(Play(ember, 1));
  EXPECT_EQ(ember->gear->definition->key, "GroupOption");
  Recall(ember);
  EXPECT_TRUE(Play(ember, 1)) << "the player picks the face";
}

TEST_F(GearFight, ATollThatCannotBePaidLosesTheRun) {
  Equip(ember, "CoinCost");
  RunManager::Instance()->SetCoins(1);
  First(*this);
  EXPECT_FALSE(RunManager::Instance()->isActive);
}

TEST_F(GearFight, ThePiggyBankSavesTheRunOnce) {
  Equip(ember, "CoinBank");
  RunManager::Instance()->SetCoins(4);
  FourTurns(*this);
  EXPECT_TRUE(RunManager::Instance()->isActive);
  // The two turns over the limit take 6 coins from 4, which leaves -2. The 4 that the gear pays
  // back bring it to 2, and the run goes on.
  EXPECT_EQ(Coins(), 4 - 6 + 4);
  // The rescue has a price: all six faces are sealed and the gear is gone.
  EXPECT_EQ(ember->sealedFaces.Count(), 6);
  EXPECT_FALSE(ember->gear);
}

TEST_F(GearFight, AWinWithoutBankedRollsBanksOne) {
  Equip(ember, "BankedRolls");
  // Nothing is banked in the first fight, so there is one roll. The win banks one, which gives two
  // in the next; another win leads to two again and not to three.
  for (int rolls : {1, 2, 2}) {
    First(*this);
    EXPECT_EQ(RollsOf(ember), rolls);
    // The win is reported by hand, before the next fight starts, since the encounter itself isn't
    // played to its end.
    ember->gear->OnEncounterFinished(nullptr, New<Object>(), 1);
    StartEncounter();
  }
}

TEST_F(GearFight, TheDiaryVisitsEveryCellOnce) {
  Equip(ember, "CellTour");
  for (Ref<Cell> each : board->cells) {
    Throw(ember, each);
    // Once thrown at, a cell can't be a target again in this fight.
    EXPECT_FALSE(ember->CanTargetCell(each));
  }
  // With every cell visited there is nowhere left to go, so the die can't be picked up until a new
  // fight clears the list.
  EXPECT_FALSE(ember->actor->stateFlags.IsInteractive());
  StartEncounter();
  EXPECT_TRUE(ember->actor->stateFlags.IsInteractive() && ember->CanTargetCell(cell(0)));
}

TEST_F(GearFight, TwinsAndLinksFindEachOther) {
  Equip(ember, "TwinRollSun");
  Equip(dew, "TwinRollMoon");
  Second(*this);
  // Each die is thrown once, but cell 7 holds two Dews: the throw of the Ember twin made the Dew
  // twin roll as well.
  EXPECT_EQ(ItemMap(), ". E . . / . . . DD");

  Reset();
  Equip(ember, "TwinRedirectLeft");
  Equip(dew, "TwinRedirectRight");
  // Together with the Ember that the die drops, cell 1 would hold two. One of them ends up on cell
  // 7, with the other twin.
  Give(cell(1), {Ember});
  Second(*this);
  EXPECT_EQ(ItemMap(), ". E . . / . . . DE");

  Reset();
  Equip(ember, "LinkedDice");
  SaveAndLoad(ember);
  Last(*this);
  // `Last` throws Moss and Dew before the Ember die, and both must be off the board once that has
  // landed.
  EXPECT_FALSE(dew->cell || moss->cell);
}

// A can alone does nothing, and a shop sells one at a time: each can's card says so of the twin that it names, and
// the shops' pool holds both.
TEST_F(GearFight, EachTinCanSaysThatItsTwinIsSoldApartAndTheShopsStockBoth) {
  GearInventory::Instance()->RefillPool();
  const List<std::string> stocked = GearInventory::Instance()->PoolKeys();
  // The pair is listed both ways round, so each key is checked once as the card and once as the
  // twin that it names.
  for (const auto& [key, twin] : {std::pair{gear_key::kTwinRedirectKeyA, gear_key::kTwinRedirectKeyB},
                                  std::pair{gear_key::kTwinRedirectKeyB, gear_key::kTwinRedirectKeyA}}) {
    const Ref<GearDefinition> row = GearTable::Get(key);
    EXPECT_THAT(row->description, testing::HasSubstr(GearTable::Get(twin)->title)) << key;
    EXPECT_THAT(row->description, testing::HasSubstr("sold apart")) << key;
    EXPECT_TRUE(stocked.Contains(std::string(twin))) << twin;
  }
}

TEST_F(GearFight, ACopyRollsOnceAndLeaves) {
  const Ref<Die> pebble = Join(kPebble);
  Equip(pebble, "MirrorDie");
  // Two rolls are fixed, one for the die and one for its copy. Both show face 1, which gives an
  // Ember on cell 1 and one on cell 5.
  NextFaces({1, 1});
  Throw(pebble, cell(1));
  EXPECT_EQ(ItemMap(), ". E . . / . E . .");
  EXPECT_EQ(Board::DiceOn(board->cells).Count(), 1);
}

TEST_F(GearFight, HelpersAndTheCompanionStayForTheTurn) {
  const Ref<DiceInventory> dice = DiceInventory::Instance();
  for (const char* key : {"FaceSummon", "CompanionCall"}) {
    // Created anew on each pass, so that the gear that calls the companion has one to bring.
    dice->companion = dice->CreateDie(DieCatalogue::GetByName(die_names::kCompanion));
    Equip(ember, key);
    SaveAndLoad(ember);
    First(*this);
    EXPECT_EQ(Board::DiceOn(cell(1)->groupCells).Count(), 1) << key;
    // The helper says why it goes as the turn closes, rather than vanish.
    encounter->NextTurn();
    List<std::string> said;
    // The condition also gathers what is said at each check, because a bubble may be gone by the
    // time the queue is idle.
    ASSERT_TRUE(RunUntil([&] {
      for (Ref<SpeechBubble> bubble : FindObjectsOfType<SpeechBubble>()) said.AddUnique(bubble->label->GetText());
      return !ActionQueue::Instance()->IsBusy();
    }));
    Settle();
    // Compared as a `string_view`, since `==` on two `const char*` would compare addresses.
    if (std::string_view(key) == "FaceSummon") {
      EXPECT_TRUE(said.Contains("The turn is over, so am I!")) << testing::PrintToString(said);
    }
    EXPECT_EQ(Board::DiceOn(board->cells).Count(), 0) << key;
    // The dice are called once more, to show that the start of a new fight clears them too, and
    // not just the end of a turn.
    First(*this);
    StartEncounter();
    EXPECT_EQ(Board::DiceOn(board->cells).Count(), 0) << key;
  }
}

TEST_F(GearFight, AMovingDieLeavesThePrimedKindsFirst) {
  // Primed by hand, without the events that would do it in play.
  Equip(ember, gear_key::kProjectileEcho).As<ProjectileEchoGear>()->Prime();
  Stand(ember, cell(0));
  // Each projectile settles before the next, so the primed kinds are used up one by one: Ember on
  // cell 1, then Dew on cell 2, although the die itself shows Ember.
  for (int index : {1, 2}) {
    ember->actor->QueueProjectile(cell(index), 0, nullptr);
    Settle();
  }
  EXPECT_EQ(ItemMap(), ". E D . / . . . .");
}

TEST_F(GearFight, AKindThatWasNeverDrawnStillGivesARealItem) {
  for (const char* key : {"AssignedKind", "RandomKind"}) {
    // Goes straight to the inventory instead of through `Equip`, to get gear whose kind was not
    // drawn beforehand.
    GearInventory::Instance()->AddGearToDie(key, ember, true);
    First(*this);
    EXPECT_THAT(Items(cell(1)), testing::ElementsAre(testing::AnyOf(Ember, Dew, Moss))) << key;
    Reset();
  }
}

TEST_F(GearFight, EachNewOwnerOfTheHeirloomNeedsOneThrowFewer) {
  // The quota falls by one with each `Equip` and stops at 3. Loading from a save must not count as
  // a new owner, or it would fall twice on each pass.
  for (const char* quota : {"0/6", "0/5", "0/4", "0/3", "0/3"}) {
    Equip(ember, "Heirloom");
    SaveAndLoad(ember);
    EXPECT_THAT(ember->gear->StatusText(), HasSubstr(quota));
  }
}

TEST_F(GearFight, TheHeirloomGivesAConsumableAtEveryThirdThrowOnceItsQuotaIsThree) {
  // Must come before `Equip`, which reads the quota from it; a count of three is then needed from
  // the first owner on.
  GearInventory::Instance()->SetStoredValue(GearTable::Get(item_keys::kHeirloomGear), "4");
  Equip(ember, "Heirloom");
  const Ref<ConsumableInventory> consumables = ConsumableInventory::Instance();
  const int before = consumables->Count();
  // The count returns to 0 at the third throw, which is when the consumable comes: throws 3 and 6
  // bring the gain to 1 and 2.
  for (const auto& [count, gained] :
       {std::pair{"1/3", 0}, {"2/3", 0}, {"0/3", 1}, {"1/3", 1}, {"2/3", 1}, {"0/3", 2}}) {
    First(*this);
    Recall(ember);
    EXPECT_THAT(ember->gear->StatusText(), HasSubstr(count));
    EXPECT_EQ(consumables->Count() - before, gained) << count;
  }
}

TEST_F(GearFight, TheLimitedGearDropsAnItemAtEachOfTenThrowsAndThenBreaks) {
  Equip(ember, "LimitedEffect");
  for (int thrown = 1; thrown <= 10; ++thrown) {
    // Checked before each throw, so the gear can't break early unnoticed; the check after the loop
    // shows that it doesn't outlast the tenth.
    ASSERT_TRUE(ember->gear) << "broken before throw " << thrown;
    // The actions of earlier throws are still in the list, so the test compares the count before
    // and after.
    const int dropped = Actions<EffectAction>().Count();
    First(*this);
    // The die's own face drops its Ember, and the gear one item more.
    EXPECT_EQ(Actions<EffectAction>().Count() - dropped, 2) << thrown;
    Recall(ember);
  }
  EXPECT_FALSE(ember->gear);
}

TEST_F(GearFight, ABanAndALostClassEndWithTheirGear) {
  const Ref<DiceInventory> dice = DiceInventory::Instance();
  Equip(ember, "ClassBan");
  // Which class is banned is left open, so it is read back here and has to be the same after
  // loading, not drawn anew.
  const DieClass banned = dice->excludedOfferClass;
  EXPECT_NE(banned, DieClass::None);
  SaveAndLoad(ember);
  EXPECT_EQ(dice->excludedOfferClass, banned);

  // Both the die and its definition get a class, so there is one to lose below and one to return
  // to.
  ember->kind = ember->definition->dieClass = DieClass::Geode;
  // Putting on new gear removes the ban with the old gear, and this gear takes the die's class
  // away for as long as it is worn.
  Equip(ember, "PlainClass");
  EXPECT_EQ(dice->excludedOfferClass, DieClass::None);
  EXPECT_EQ(ember->kind, DieClass::None);
  Equip(ember, "Plain");
  EXPECT_EQ(ember->kind, DieClass::Geode);
}

}  // namespace
}  // namespace pebblor
