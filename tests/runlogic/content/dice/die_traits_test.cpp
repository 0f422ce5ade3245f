/*
 * Plays short fights with dice that each have a special trait and checks what the trait adds to a
 * throw: extra rolls, items, moves, seals or links to other dice. The helpers put plain faces on
 * the dice, so one roll gives one known item and whatever goes beyond that comes from the trait.
 * Traits often depend on whether a throw is the first or last of its turn, so the tests stage that
 * with dice standing on the board or waiting in the lineup. Others end turns or fights, or save
 * and load, to see how long a trait's memory lasts.
 */
#include "engine/graphics/particle_system.h"
#include "engine/scene/game_object.h"
#include "runlogic/actions/commands/command.h"
#include "runlogic/actions/commands/command_outcome.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/content/abilities/kind_markers.h"
#include "runlogic/content/dice/die_keys.h"
#include "runlogic/content/dice/foes/partner_die.h"
#include "runlogic/content/dice/items/carrying_dice.h"
#include "runlogic/content/dice/items/marking_dice.h"
#include "runlogic/content/dice/items/storing_dice.h"
#include "runlogic/content/dice/moves/remembering_dice.h"
#include "runlogic/content/dice/party/linked_dice.h"
#include "runlogic/content/dice/party/sealing_dice.h"
#include "runlogic/content/dice/party/showy_dice.h"
#include "runlogic/content/dice/party/summoned_dice.h"
#include "runlogic/content/dice/rolls/recalling_dice.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_keys.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_record.h"
#include "runlogic/tutorial/encounter_tutorial.h"
#include "runlogic/ui/framework/scenes/scene_keys.h"
#include "support/fight.h"

namespace pebblor {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

/// Looks at traits alone: every die here shows plain faces, whatever its row says.
class DieTraits : public Fight {
 protected:
  // A throw's place in its turn. With one other die on the board and another waiting, it is
  // neither first nor last.
  enum class When { First, Between, Last };

  // Joins the party first and then overwrites all six faces, so the number of the face that comes
  // up makes no difference. Tests that need the die's own faces call `Join` directly.
  Ref<Die> Kind(std::string_view number, int level = 0, std::string_view face = "PlainEmber") {
    const Ref<Die> die = Join("DieKind" + std::string(number), level);
    die->SetAllFaces(Face(face));
    return die;
  }

  // Spawns straight onto the board without joining the party. Its faces show Dew, which tells its
  // items from those of the Ember and Moss dice around it.
  Ref<Die> Foe(std::string_view number, int place) {
    const Ref<Die> die = Spawn("DieKind" + std::string(number), cell(place));
    die->SetAllFaces(Face("PlainDew"));
    return die;
  }

  Ref<Die> MossDie() { return DieShowing("PlainMoss"); }

  /// Surrounds the next throw with other dice, so that it comes at this point of the turn.
  void MakeNextThrow(When when) {
    // A die on cell 7 means that this turn's first place is already taken.
    if (when != When::First) Stand(MossDie(), cell(7));
    // A die left waiting means that the next throw is not the last. For `Last` there must be none,
    // so a test should add no further dice of its own.
    if (when != When::Last) MossDie();
  }

  // Counts the rolls that led to an ability, in the log of the whole fight. Later turns add to the
  // number, which is why some tests below expect running totals.
  static int RollsOf(Ref<Die> die) {
    return Actions<RollAction>().CountIf(
        [die](Ref<RollAction> roll) { return roll->sourceDie == die && roll->rolledAbility; });
  }
};

TEST_F(DieTraits, AThrowRollsAsOftenAsTheTraitSays) {
  struct Case {
    const char* kind;
    int level;
    When when;
    int rolls;
  };
  using enum When;
  // Rows come in pairs that differ in level or moment. Kind 107 at level 1 rolls twice when thrown
  // first but once in between, and 113 swaps its moment with its level: two rolls in between at
  // level 0, one there at level 2, but four as the last.
  for (const auto& [kind, level, when, rolls] :
       {Case{"107", 0, First, 1}, {"107", 1, First, 2}, {"107", 1, Between, 1}, {"109", 0, Last, 3},
        {"109", 2, Last, 4},      {"109", 2, First, 1}, {"113", 0, Between, 2}, {"113", 2, Between, 1},
        {"113", 2, Last, 4},      {"120", 0, First, 1}, {"120", 2, First, 2},   {"121", 1, Last, 2},
        {"121", 2, First, 3},     {"121", 2, Last, 1},  {"122", 2, First, 2},   {"122", 2, Last, 1},
        {"127", 2, Last, 2},      {"127", 2, First, 1}, {"130", 2, First, 3},   {"146", 0, First, 3},
        {"151", 0, Last, 2},      {"159", 0, First, 1}, {"159", 0, Last, 2}}) {
    Restart();
    const Ref<Die> die = Kind(kind, level);
    MakeNextThrow(when);
    Throw(die, cell(1));
    EXPECT_EQ(RollsOf(die), rolls) << kind << " at level " << level;
  }
}

TEST_F(DieTraits, AThrowLeavesTheseItems) {
  // The die shows Ember. Before the throw the board is "DS S . . / M . . .".
  struct Case {
    const char* kind;
    int level;
    When when;
    int place;
    const char* items;
  };
  using enum When;
  // Kind 126 thrown last shows the pattern. At level 0 on cell 0, its "DS" gains an Ember and
  // trades places with the facing "M": "M S . . / DSE . . .". At level 1 on cell 2, the whole rows
  // trade places. At level 2 on cell 0, both cells end with the items of both. Thrown first, it
  // just adds its Ember. Kind 089 on cell 1 turns the Spark beside it on 0 to Moss but leaves the
  // one under itself.
  for (const auto& [kind, level, when, place, items] : {
           Case{"065", 0, First, 3, "D . . E / M . . ."},  {"065", 1, First, 2, "DS . E . / M . . ."},
           {"068", 0, First, 3, ". . . . / . . . ."},      {"068", 0, Between, 3, "DS S . E / M . . ."},
           {"071", 0, First, 3, "DS S E E / M . . E"},     {"071", 1, First, 3, "DS S . E / M . . E"},
           {"089", 0, First, 1, "DM SE . . / M . . ."},    {"090", 0, First, 2, "DS . EE . / M . . ."},
           {"120", 1, First, 2, "DS S E . / M . . ."},     {"125", 0, First, 4, "DS S . . / ME . . E"},
           {"125", 1, First, 4, "DS S . E / ME . . E"},    {"125", 1, First, 5, "DS S . . / M E . ."},
           {"126", 0, Last, 0, "M S . . / DSE . . ."},     {"126", 1, Last, 2, "M . . . / DS S E ."},
           {"126", 2, Last, 0, "DSEM S . . / MDSE . . ."}, {"126", 0, First, 0, "DSE S . . / M . . ."},
           {"131", 0, First, 2, "DS S EDDD . / M . . ."},  {"131", 0, Last, 2, "DS S EE . / M . E ."},
           {"133", 0, First, 0, "EDM S . . / M . . ."},    {"163", 0, Last, 2, "DS S ED . / M . . ."},
       }) {
    Restart();
    Give(cell(0), {Dew, Spark});
    Give(cell(1), {Spark});
    Give(cell(4), {Moss});
    // The items are laid before the die exists and before the other dice are placed, so each row
    // meets the same board whatever its moment in the turn.
    const Ref<Die> die = Kind(kind, level);
    MakeNextThrow(when);
    Throw(die, cell(place));
    EXPECT_EQ(ItemMap(), items) << kind << " at level " << level;
  }
}

TEST_F(DieTraits, ADieOnTheBoardAnswersAnothersThrow) {
  // It stands on cell 1, which holds a Spark, and shows Ember; the other die shows Moss.
  struct Case {
    const char* kind;
    int level;
    int thrownAt;
    int endsOn;
    const char* items;
  };
  // Most kinds answer only a throw in a certain place. 067 rolls for a throw on 0, beside it, but
  // not on 3. 087 hops away from the thrown die and ignores one on the facing cell 5. 117 goes on
  // standing on 1 while its Spark joins the Moss on 2; at level 2 that works for a throw as far
  // off as 7. An `endsOn` of -1 means that it has gone back to the lineup.
  for (const auto& [kind, level, thrownAt, endsOn, items] : {
           Case{"067", 0, 0, 1, "M SE . . / . . . ."},
           {"067", 0, 3, 1, ". S . M / . . . ."},
           {"087", 0, 0, 2, "M S E . / . . . ."},
           {"087", 2, 2, 0, "EE S M . / . . . ."},
           {"087", 0, 5, 1, ". S . . / . M . ."},
           {"091", 0, 0, 1, "M S . . / . . . ."},
           {"092", 0, 5, 1, ". SS . . / . M . ."},
           {"100", 0, 2, -1, ". S M . / . . . ."},
           {"113", 2, 2, 1, ". SE M . / . . . ."},
           {"117", 0, 2, 1, ". . MS . / . . . ."},
           {"117", 0, 7, 1, ". S . . / . . . M"},
           {"117", 2, 7, 1, ". . . . / . . . MS"},
           {"128", 0, 5, 1, ". S . . / . MM . ."},
           {"128", 0, 2, 1, ". S M . / . . . ."},
       }) {
    Restart();
    Give(cell(1), {Spark});
    // Its Ember is not on the board at the start, because the die is stood there and not thrown.
    // An E in the result therefore stands for a roll that answered the other die.
    const Ref<Die> die = Stand(Kind(kind, level), cell(1));
    Throw(MossDie(), cell(thrownAt));
    EXPECT_EQ(ItemMap(), items) << kind << " at level " << level;
    EXPECT_EQ(PlaceOf(die), endsOn) << kind << " at level " << level;
  }
}

TEST_F(DieTraits, AThrowMovesTheDiceBesideIt) {
  // Dice stand on cells 0 and 2, and the die lands between them.
  struct Case {
    const char* kind;
    int level;
    int left;
    int right;
  };
  // A right-hand die on 3 was pushed one cell outwards, while the left one on 0 has no room and
  // stays. With 129 the two change places, and 062 sends both back to the lineup at level 0 but
  // leaves them alone at level 1.
  for (const auto& [kind, level, left, right] : {Case{"104", 0, 0, 3},
                                                 {"158", 0, 0, 3},
                                                 {"164", 0, 0, 3},
                                                 {"129", 0, 2, 0},
                                                 {"062", 0, -1, -1},
                                                 {"062", 1, 0, 2}}) {
    Restart();
    const Ref<Die> leftDie = Stand(MossDie(), cell(0));
    const Ref<Die> rightDie = Stand(MossDie(), cell(2));
    Throw(Kind(kind, level), cell(1));
    // Gives the moving bodies time to arrive; the cells alone would already be right before that.
    RunFrames(30);
    EXPECT_EQ(PlaceOf(leftDie), left) << kind;
    EXPECT_EQ(PlaceOf(rightDie), right) << kind;
    // A die in the lineup has no cell to compare its body with.
    if (left < 0) continue;
    // The logical place and the body on screen are separate, so the body is checked against the
    // stand point of its cell as well.
    const Vec3 offset = leftDie->actor->CachedTransform()->Position() - cell(left)->standPoint->Position();
    EXPECT_NEAR(offset.x, 0, 0.001) << kind << " left a body beside its cell";
  }
}

TEST_F(DieTraits, TheSequinsItemsCountForAGoalOfAnyKind) {
  // Its Sparks, and at level 2 all that it drops, go to the goals' counters as matching whatever they count.
  List<bool> countsForAnyKind;
  // Listens before the first throw. Each throw then sends a single notice, which makes the order
  // of the flags the order of the throws.
  encounter->statCounted.Add(Unowned([&](StatusKind, bool any) { countsForAnyKind.Add(any); }));
  Throw(Kind("035", 0, "PlainSpark"), cell(0));
  Throw(Kind("035", 0, "PlainDew"), cell(1));
  Throw(Kind("035", 2, "PlainDew"), cell(2));
  // A Spark at level 0 matches any goal, a Dew at level 0 doesn't, and at level 2 the same Dew
  // does.
  EXPECT_THAT(countsForAnyKind, ElementsAre(true, false, true));
}

// The thrown die on 0 lies beside the first die, which rolls. The second stands beside the first,
// and would roll as well if that reroll counted as a throw.
TEST_F(DieTraits, ARerollSetsOffNothingThatWaitsForAThrow) {
  const Ref<Die> first = Stand(Kind("067"), cell(1));
  const Ref<Die> second = Stand(Kind("067"), cell(2));
  Throw(MossDie(), cell(0));
  EXPECT_EQ(RollsOf(first), 1);
  EXPECT_EQ(RollsOf(second), 0);
}

TEST_F(DieTraits, SomeDiceComeBackOnceATurn) {
  for (const char* kind : {"095", "110", "150"}) {
    Restart();
    const Ref<Die> die = Kind(kind);
    // Stays in the lineup throughout, so that neither throw is the last of its turn.
    MossDie();
    for (int turn = 1; turn <= 2; ++turn) {
      Throw(die, cell(0));
      // Stops the test here if the die did not come back, because the next step throws it a second
      // time.
      ASSERT_EQ(PlaceOf(die), -1) << kind;
      // Kind 095 may not go back to the cell that it just used, while the other two may.
      EXPECT_EQ(die->CanTargetCell(cell(0)), !die.Is<DieKind095>());
      Throw(die, cell(1));
      // The nomad's second throw is a first one again, since no other die is on the board.
      EXPECT_EQ(PlaceOf(die), die.Is<DieKind095>() ? -1 : 1) << kind;
      // The second turn shows that the right to come back is renewed, and not spent for the fight.
      EndTurn();
    }
  }
}

TEST_F(DieTraits, ADieLandsOnTheFaceThatItShowedInTheLineup) {
  const Ref<Die> tide = Join("DieKind097");
  const Ref<Die> other = DieWithFaces({"PlainEmber", "PlainDew", "PlainMoss", "PlainSpark"});
  EndTurn();
  // The end of the turn fixes the face that this die will land on next.
  EXPECT_EQ(tide->forcedFace, Face("PlainDew"));

  Throw(Kind("066"), cell(0));
  // Throwing kind 066 replaces the forced face set before, so the latest one holds.
  EXPECT_EQ(tide->forcedFace, Face("PlainEmber"));
  // Read before the throw, since the throw may change what the actor shows. Face numbers start at
  // 1 and the list at 0, hence the subtraction.
  const Ref<DieFace> shown = other->currentFaces[other->actor->shownValue - 1];
  Throw(other, cell(1));
  EXPECT_EQ(other->GetCurrentFace(), shown);
}

TEST_F(DieTraits, LoadedDiceLandWhereTheyMust) {
  const Ref<Die> opener = Kind("149");
  const Ref<Die> triplet = Kind("146");
  const Ref<Die> sundial = Kind("157");
  Throw(opener, cell(0));
  EXPECT_EQ(opener->GetFaceNumber(), 5);
  Throw(triplet, cell(3));
  EXPECT_EQ(triplet->GetFaceNumber(), 6);
  Throw(sundial, cell(1));
  // The list has one entry for each of the six faces, so a narrowed choice repeats its numbers
  // instead of getting shorter.
  EXPECT_THAT(sundial->lastRoll->allowedFaces, ElementsAre(4, 4, 5, 5, 6, 6));

  const Ref<Die> surveyor = Kind("108");
  Throw(surveyor, cell(5));
  // The first landing on this cell is free and only has to be noted; the next throw onto the same
  // cell must leave just this number.
  const int faceOfCell = surveyor->GetFaceNumber();
  EndTurn();
  Throw(surveyor, cell(5));
  EXPECT_THAT(surveyor->lastRoll->allowedFaces, ElementsAre(faceOfCell));
}

// Cell 3 is the right end of the top row, where a thrown 146 would be loaded. A plain reroll there
// gets all the faces and must not use up the run, so the later throw onto the other right end,
// cell 7, still gives a 6.
TEST_F(DieTraits, ARerollAtTheRightEndLeavesTheRunOfFourFiveSixForAThrowThere) {
  const Ref<Die> triplet = Stand(Kind("146"), cell(3));
  triplet->QueueRoll(nullptr);
  Settle();
  EXPECT_EQ(triplet->lastRoll->allowedFaces, AllFaceNumbers());

  EndTurn();
  Throw(triplet, cell(7));
  EXPECT_EQ(triplet->GetFaceNumber(), 6);
}

TEST_F(DieTraits, ALessonDieForcesOneRollAndWaitsForFreeRolls) {
  const Ref<Die> righty = Kind("143");
  const Ref<Die> eastward = Kind("152");
  // The lesson has to be in this phase before the two dice are thrown, since their forced faces
  // belong to it.
  EncounterTutorial::Instance()->phase = 3;
  Throw(righty, cell(3));
  Throw(eastward, cell(0));
  EXPECT_THAT(righty->GetAllowedFaces(nullptr), testing::Each(1));
  // While free rolls remain, the die may show anything, and asking during that time doesn't spend
  // its forced roll.
  EncounterTutorial::Instance()->freeRolls = 1;
  EXPECT_EQ(eastward->GetAllowedFaces(nullptr), AllFaceNumbers());
  EncounterTutorial::Instance()->freeRolls = 0;
  // Asking uses up the forced roll: the same call gives 1, 2, 3 the first time and all faces the
  // next. The order of these two lines matters, and so would an extra call between them.
  EXPECT_THAT(eastward->GetAllowedFaces(nullptr), ElementsAre(1, 2, 3, 1, 2, 3));
  EXPECT_EQ(eastward->GetAllowedFaces(nullptr), AllFaceNumbers());
}

TEST_F(DieTraits, ACopyLastsAsLongAsItsOriginal) {
  Stand(Kind("071", 1), cell(1));
  // A timed Dew thrown on cell 1 by another die is copied to the facing cell 5.
  Stand(MossDie(), cell(0))->QueueEffects(cell(1), Dew, 1, nullptr, {.timed = true, .duration = 2});
  Settle();
  // Compares the two counters with each other and not with a number, so it holds however far the
  // count has gone by then.
  EXPECT_EQ(cell(5)->items.First()->counter, cell(1)->items.First()->counter);
  Throw(Kind("069"), cell(2));
  EXPECT_TRUE(cell(2)->items.First()->persistent);
}

TEST_F(DieTraits, CarriersBringTheirCellsItemsAlong) {
  for (const char* kind : {"102", "134"}) {
    Restart();
    Give(cell(0), {Dew, Moss});
    // Sends the die from cell 0 to 1 without a throw. The items of cell 0 stay there and appear on
    // 1 too, in the same order.
    Stand(Kind(kind), cell(0))->actor->QueueProjectile(cell(1), 0, nullptr);
    Settle();
    EXPECT_EQ(ItemMap(), "DM DM . . / . . . .") << kind;
  }
}

TEST_F(DieTraits, ThePerennialRegrowsWhatIsTakenFromIt) {
  Give(cell(0), {Dew, Moss});
  Stand(Kind("085"), cell(0));
  // The Moss die only serves as the one who takes; the perennial is the die standing on the
  // emptied cell.
  Stand(MossDie(), cell(1))->QueueMultiTarget(cell(0), {}, nullptr);
  Settle();
  // Both kinds are back but in reverse order, so the items are new ones and not the old ones left
  // in place.
  EXPECT_THAT(Items(cell(0)), ElementsAre(Moss, Dew));
}

TEST_F(DieTraits, TheChameleonTakesOnTheKindBesideIt) {
  const Ref<Die> chameleon = Stand(Kind("093"), cell(0));
  Throw(MossDie(), cell(1));
  // Cell 4 faces the chameleon but is not beside it in its row, so the Spark must not replace the
  // Moss taken on before.
  Throw(DieShowing("PlainSpark"), cell(4));
  // Looks at the base faces, so the change is more than a passing look of the current ones.
  EXPECT_THAT(chameleon->baseFaces, testing::Each(Face("PlainMoss")));
}

TEST_F(DieTraits, MarkedAndRememberedCellsGetTheirItems) {
  const auto echo = Kind("116", 1).As<DieKind116>();
  const auto mnemo = Kind("112").As<DieKind112>();
  // A persistent item outlives the end of the turn, so there is something on cell 2 to remember.
  Give(cell(2), {Dew}).First()->MakePersistent();
  EndTurn();
  EXPECT_THAT(mnemo->rememberedKinds.At(cell(2)), ElementsAre(Dew));

  // The next line takes the first marked cell, so the marks have to be there.
  ASSERT_EQ(echo->markedCells.Count(), 3);
  Throw(echo, echo->markedCells.First());
  // Checks both directions at once: each marked cell has an Ember and no unmarked cell has one.
  // The remembered Dew doesn't disturb this.
  for (Ref<Cell> each : board->cells) EXPECT_EQ(each->HasItem(Ember), echo->markedCells.Contains(each));
}

// The hopper goes right at each throw that lands to its left: from 1 to 2, then from 2 to 3, with
// one roll for each hop. A throw on the facing cell does nothing, and at the end of the row it
// neither moves nor rolls.
TEST_F(DieTraits, AHopperLeapsFromAThrowBesideItToRollAgainAndOnlyThere) {
  const Ref<Die> hopper = Stand(Kind("087"), cell(1));
  Throw(MossDie(), cell(0));
  EXPECT_EQ(PlaceOf(hopper), 2);
  EXPECT_EQ(RollsOf(hopper), 1);
  Throw(MossDie(), cell(6));
  EXPECT_EQ(PlaceOf(hopper), 2) << "the facing cell is not beside it";
  Throw(MossDie(), cell(1));
  EXPECT_EQ(PlaceOf(hopper), 3);
  Throw(MossDie(), cell(2));
  EXPECT_EQ(PlaceOf(hopper), 3) << "there is nothing to its right";
  // Two hops and two rolls over four throws, so the two throws that moved nothing also set off no
  // roll.
  EXPECT_EQ(RollsOf(hopper), 2);
}

TEST_F(DieTraits, TheCricketRollsForTheLeftmostWaitingDieAndHopsForTheRightmost) {
  // Three dice wait in the lineup, and the one thrown lands away from the cricket.
  struct Case {
    int thrown;
    int level;
    int rolls;
    bool hops;
  };
  // The index is the thrown die's place from the left among three. At level 0 the first brings a
  // roll, the middle one nothing and the last a hop; at level 1 the last brings both.
  for (const auto& [thrown, level, rolls, hops] :
       {Case{0, 0, 1, false}, {1, 0, 0, false}, {2, 0, 0, true}, {2, 1, 1, true}}) {
    Restart();
    const Ref<Die> cricket = Stand(Kind("119", level), cell(1));
    const List<Ref<Die>> waiting = {MossDie(), MossDie(), MossDie()};
    // Cell 7 is away from the cricket on 1, so nothing here comes from being beside a throw.
    Throw(waiting[thrown], cell(7));
    EXPECT_EQ(RollsOf(cricket), rolls) << "die " << thrown << " at level " << level;
    EXPECT_EQ(PlaceOf(cricket) != 1, hops) << "die " << thrown << " at level " << level;
  }
}

// The Nimbus's count stood as a bare "(5)" beside its words, and stayed on its sheet after the fight, at the give-gear
// screen, as if a turn were still under way.
TEST_F(DieTraits, TheNimbusSaysWhatItCountsAndOnlyWhileAFightIsOn) {
  const Ref<Die> nimbus = Join("DieKind064");
  const Ref<DieFace> rain = Face(die_faces::kRolledCountVolley);
  // Two ordinary throws make the count 2. The Nimbus itself stays in the lineup and adds nothing.
  Throw(DieShowing("PlainMoss"), cell(1));
  Throw(DieShowing("PlainMoss"), cell(2));
  EXPECT_EQ(nimbus->GetFaceInfoText(rain), "(rolls so far this turn: 2)");
  // Only the face that uses the count gets the text.
  EXPECT_EQ(nimbus->GetFaceInfoText(Face("PlainDew")), "");
  FinishEncounter();
  EXPECT_EQ(nimbus->GetFaceInfoText(rain), "");
}

TEST_F(DieTraits, ThePincerShowsAndAimsWithWhatItSnatchedUntilTheFightEnds) {
  const auto pincer = Join("DieKind123").As<DieKind123>();
  pincer->SetAllFaces(Face("CollectFacingFaceSwap"));
  // Nothing has been snatched yet, so there is nothing to aim with, even above an empty cell.
  EXPECT_THAT(pincer->GetAimCells(cell(2)), IsEmpty());
  Give(cell(5), {Dew, Moss});
  // Lands on cell 1 and takes the Dew and Moss of the facing cell 5. The text below names them in
  // the order in which they lay there.
  Throw(pincer, cell(1));
  const Ref<DieFace> loot = Face(die_faces::kThrowSnatched);
  EXPECT_EQ(pincer->GetFaceInfoText(loot), GameUtils::GetTypeTag(Dew) + GameUtils::GetTypeTag(Moss));
  EXPECT_EQ(pincer->GetFaceInfoText(Face("PlainMoss")), "");

  Give(cell(6), {Ember});
  // From cell 3 it would throw at 7, which is empty, and from cell 2 at 6, which holds an Ember.
  // The same facing cell goes into one list or the other, depending on whether items are there.
  EXPECT_THAT(pincer->GetAimCells(cell(3)), ElementsAre(cell(7)));
  EXPECT_THAT(pincer->GetAimCellsAlt(cell(3)), IsEmpty());
  EXPECT_THAT(pincer->GetAimCells(cell(2)), IsEmpty());
  EXPECT_THAT(pincer->GetAimCellsAlt(cell(2)), ElementsAre(cell(6)));

  FinishEncounter();
  EXPECT_EQ(pincer->GetFaceInfoText(loot), "");
  // The empty answer at the start and after the fight shows that the loot is forgotten, and not
  // merely hidden in the text.
  EXPECT_THAT(pincer->GetAimCells(cell(2)), IsEmpty());
}

TEST_F(DieTraits, AWatcherTellsAHemmedInCellAndAimsAtItsNeighbours) {
  // The corner has one neighbour beside it and one facing it. Their order in the list doesn't
  // matter, so the match ignores it.
  EXPECT_THAT(Kind("088").As<DieKind088>()->GetAimCells(cell(0)), testing::UnorderedElementsAre(cell(1), cell(4)));
  Stand(MossDie(), cell(0));
  Stand(MossDie(), cell(1));
  // Cells 0 and 1 are filled but the facing cell 4 is still open. The cell itself counts too, so a
  // corner needs three dice.
  EXPECT_FALSE(DieKind088::IsHemmedIn(cell(0))) << "a corner has three cells to fill";
  Stand(MossDie(), cell(4));
  EXPECT_TRUE(DieKind088::IsHemmedIn(cell(0)));
}

TEST_F(DieTraits, AThrownConverterTurnsTheSparksOfItsNeighboursIntoMoss) {
  Give(cell(0), {Spark, Ember});
  Give(cell(2), {Spark});
  Give(cell(5), {Spark, Spark});
  Give(cell(3), {Spark});
  Throw(Kind("089", 0, "PlainDew"), cell(1));
  // The Spark is turned where it lies: the Moss takes its place ahead of the Ember instead of
  // being added behind it.
  EXPECT_THAT(Items(cell(0)), ElementsAre(Moss, Ember));
  EXPECT_THAT(Items(cell(2)), ElementsAre(Moss));
  EXPECT_THAT(Items(cell(5)), ElementsAre(Moss, Moss));
  EXPECT_THAT(Items(cell(3)), ElementsAre(Spark)) << "only its neighbours";
}

TEST_F(DieTraits, AnUpgradeGoesOnTheRunsRecordWhateverTheKindMakesOfIt) {
  // Upgrades are written to the outcome of the running command, so one must exist before `current`
  // is used.
  CommandQueue::CreateCommand(CommandType::SupplyNode, 0, "");
  for (const char* kind : {"005", "086", "114", "116", "124"}) {
    Kind(kind)->ApplyUpgrade(2);
    const auto& events = CommandQueue::current->outcome->dieEvents;
    ASSERT_FALSE(events.IsEmpty()) << kind;
    EXPECT_EQ(events.Last().dieId, "DieKind" + std::string(kind));
    EXPECT_EQ(events.Last().code, OutcomeEventCode::Upgraded) << kind;
  }
}

TEST_F(DieTraits, AnOfferRunsOutButAtLevelOne) {
  for (int level : {0, 1}) {
    const auto dowser = Kind("081", level).As<DieKind081>();
    // The offers are dealt at the start of an encounter, so the die has to join before it.
    StartEncounter();
    const Kinds offer = dowser->TakeAllKinds(cell(3));
    EXPECT_THAT(offer.Count(), AnyOf(1, 2, 3));
    // The first taking empties the cell's offer at level 0, and the second finds no kinds. At
    // level 1 the same offer can be taken again.
    EXPECT_EQ(dowser->TakeAllKinds(cell(3)), level == 1 ? offer : Kinds());
  }
}

TEST_F(DieTraits, TheDynamoDischargesAtItsMaximum) {
  const auto dynamo = Stand(Kind("124"), cell(0)).As<DieKind124>();
  // The charge can't fall below zero. If it did, -5 followed by two steps of 2 would leave -1 and
  // the dynamo would stay silent below.
  dynamo->AddCharge(-5, nullptr);
  dynamo->AddCharge(2, nullptr);
  Settle();
  // A charge of 2 is still under the maximum.
  EXPECT_THAT(Items(cell(0)), IsEmpty());
  dynamo->AddCharge(2, nullptr);
  Settle();
  EXPECT_THAT(Items(cell(0)), ElementsAre(Ember, Dew, Moss));
  // The second step brings it to its maximum; it gives its three items once and starts again from
  // zero.
  EXPECT_EQ(dynamo->charge, 0);
}

TEST_F(DieTraits, LinksAndHoardsComeBackFromASaveAndWork) {
  const Ref<Die> leader = Kind("005", 0, "PlainMoss");
  const auto buddy = Kind("114").As<DieKind114>();
  const auto duckling = Kind("086").As<DieKind086>();
  const auto hamster = Kind("094").As<DieKind094>();
  // The hoard is filled before the records are made, so it belongs to the saved state.
  hamster->AddValues({Dew, Spark, Dew});
  const List<Ref<Die>> dice = {buddy, duckling, hamster};
  // The records are taken first and the live dice spoiled afterwards. Loading thus has real damage
  // to undo, instead of confirming what was there anyway.
  const auto records = dice.Map([](Ref<Die> die) { return die->ToSaveRecord(); });
  buddy->linkedDice = {hamster};
  duckling->previousDie = nullptr;
  // This Moss comes after the save. It is missing from the throws below, so loading replaces the
  // hoard and doesn't add to it.
  hamster->AddValues({Moss});
  for (int i = 0; i < dice.Count(); ++i) dice[i]->LoadSaveRecord(records[i], false);

  Throw(hamster, cell(7));
  // Its own Ember comes first, then the stored kinds in the order in which they went in.
  EXPECT_THAT(Actions<EffectAction>().Map([](auto effect) { return effect->kind; }),
              ElementsAre(Ember, Dew, Spark, Dew));
  Stand(leader, cell(0));
  Stand(duckling, cell(3));
  // Throwing the buddy makes both linked dice roll. The duckling stands on 3, away from cell 1, so
  // it is the restored link that reaches it and not its place.
  Throw(buddy, cell(1));
  EXPECT_EQ(RollsOf(leader), 1);
  EXPECT_EQ(RollsOf(duckling), 1);

  buddy->QueueDieValue(nullptr);
  Settle();
  // Only the buddy was called on, but the duckling follows the die that it is linked to off the
  // board.
  EXPECT_EQ(PlaceOf(duckling), -1);
}

TEST_F(DieTraits, TheDucklingAnswersTheBoardsNoticeByLinkingTheNextDieOnceAtLevelOne) {
  const auto plain = Stand(Kind("086", 0), cell(0)).As<DieKind086>();
  const auto linking = Stand(Kind("086", 1), cell(1)).As<DieKind086>();
  // Joins last, which makes it the next die for the level 1 duckling before it.
  const Ref<Die> last = Kind("005");
  for (const auto& duckling : {plain, linking}) {
    // Undoes the links that joining may have made, so that a link seen below comes from the
    // notice.
    duckling->nextDie = nullptr;
    duckling->nextLinked = false;
  }
  board->NotifyActiveDice();
  EXPECT_FALSE(plain->nextDie);
  EXPECT_EQ(linking->nextDie, last);
  // The duckling asks for a link only while it has none; afterwards the flag goes back to its
  // usual answer.
  EXPECT_FALSE(linking->AskGearFlag()) << "linked once, it answers as any die";
}

TEST_F(DieTraits, ADucklingsRecordChangesOnlyTheLinksThatItNames) {
  const Ref<Die> leader = Kind("005");
  const auto duckling = Kind("086", 1).As<DieKind086>();
  const Ref<Die> follower = Kind("089");
  // Links follow the order of joining, with the duckling between its neighbours. The rest of the
  // test relies on that, so it stops here if they are wrong.
  ASSERT_EQ(duckling->previousDie, leader);
  ASSERT_EQ(duckling->nextDie, follower);
  duckling->previousDie = duckling->nextDie = nullptr;
  // With both links empty the record names neither die. Loading it must then leave the live links
  // alone, and not clear them.
  const Ref<SaveRecord> unlinked = duckling->ToSaveRecord();
  duckling->previousDie = leader;
  duckling->nextDie = follower;
  duckling->LoadSaveRecord(unlinked, false);
  EXPECT_EQ(duckling->previousDie, leader);
  EXPECT_EQ(duckling->nextDie, follower);
  EXPECT_TRUE(duckling->nextLinked);

  const Ref<SaveRecord> reversed = duckling->ToSaveRecord();
  // Records name dice by key. Swapping the two keys by hand tells a link read from the record from
  // one that was merely kept.
  reversed->entries.Set("previousDie", follower->Key());
  reversed->entries.Set("nextDie", leader->Key());
  duckling->LoadSaveRecord(reversed, false);
  EXPECT_EQ(duckling->previousDie, follower);
  EXPECT_EQ(duckling->nextDie, leader);
}

/// The colours that a cell's marker shows, in its order, by what its shown systems emit.
List<Color> ShownColours(Ref<KindParticleSet> marker) {
  List<Color> shown;
  for (const Ref<ParticleSystem> system : marker->particles) {
    // Inactive systems stand for kinds that the marker doesn't show.
    if (!system->GetGameObject()->ActiveSelf()) continue;
    system->Emit(1);
    shown.Add(system->Particles().back().color);
  }
  return shown;
}

TEST_F(DieTraits, TheCellsMarksShowTheKindsThatTheDieRemembersOrOffersThere) {
  const auto mnemo = Kind("112").As<DieKind112>();
  for (const Ref<CellItem> item : Give(cell(2), {Spark, Dew})) item->MakePersistent();
  EndTurn();
  // Their order counts: the marker has to show Spark before Dew, as they were remembered.
  ASSERT_THAT(mnemo->rememberedKinds.At(cell(2)), ElementsAre(Spark, Dew));
  const List<Color>& palette = mnemo->markers[2]->palette;
  // The kinds start at 1 and the palette at 0, so Ember takes the first colour.
  const auto colourOf = [&](StatusKind kind) { return palette[static_cast<int>(kind) - 1]; };
  EXPECT_EQ(ShownColours(mnemo->markers[2]), (List<Color>{colourOf(Spark), colourOf(Dew)}));
  // A cell without remembered items has a marker too, but shows nothing on it.
  EXPECT_THAT(ShownColours(mnemo->markers[3]), IsEmpty());

  const auto dowser = Kind("081").As<DieKind081>();
  StartEncounter();
  for (int i = 0; i < Board::kCellCount; ++i) {
    const Ref<KindMarkerTrio> marks = dowser->markers[i];
    // The offers are random, so each marker is compared with the offer itself and not with a fixed
    // picture.
    const List<StatusKind>& offer = dowser->offers.Get(i);
    EXPECT_EQ(marks->emberMarker->ActiveSelf(), offer.Contains(Ember)) << i;
    EXPECT_EQ(marks->dewMarker->ActiveSelf(), offer.Contains(Dew)) << i;
    EXPECT_EQ(marks->mossMarker->ActiveSelf(), offer.Contains(Moss)) << i;
  }
  // At level 0 the offer of cell 3 is used up by this, and all three of its markers have to go
  // out.
  dowser->TakeAllKinds(cell(3));
  EXPECT_FALSE(dowser->markers[3]->emberMarker->ActiveSelf() || dowser->markers[3]->dewMarker->ActiveSelf() ||
               dowser->markers[3]->mossMarker->ActiveSelf());
}

TEST_F(DieTraits, TheUnderstudyGivesItsCellToTheBenchedDie) {
  const Ref<Die> star = Kind("005");
  // The star is taken out of the party, so that the understudy has a benched die to stand in for.
  DiceInventory::Instance()->BenchDie(star);
  const auto understudy = Kind("074").As<DieKind074>();
  understudy->SetLinkedDie(star);
  // The placeholder and the word after it are both replaced by the linked die's title.
  EXPECT_EQ(understudy->FormatDescription("For <b>{linked}someone</b>."), "For Cobble.");
  Throw(understudy, cell(2));
  EXPECT_EQ(cell(2)->OccupantDie(), star);
  // The understudy has left the party for good, and the star has its place there as well as on the
  // board.
  EXPECT_THAT(DiceInventory::Instance()->party, ElementsAre(star));
  EndTurn();
  // The returned star can be thrown like any other die in the next turn.
  Throw(star, cell(0));
}

TEST_F(DieTraits, SealsAreTakenOverDodgedAndHealed) {
  const Ref<Die> guard = Stand(Kind("099"), cell(0));
  const Ref<Die> secondGuard = Stand(Kind("099"), cell(4));
  const Ref<Die> ward = Stand(MossDie(), cell(1));
  const Ref<Die> coward = Stand(Kind("100", 2), cell(3));
  ward->QueueDieCommand(nullptr);
  coward->QueueDieCommand(nullptr);
  Settle();
  EXPECT_TRUE(guard->HasSealedFaces());
  // One guard takes the seal meant for the ward beside it. The second, on cell 4, is not beside
  // the ward and stays unsealed, so the seal is neither doubled nor lost.
  EXPECT_FALSE(secondGuard->HasSealedFaces() || ward->HasSealedFaces() || coward->HasSealedFaces());
  // At level 2 this die escapes the seal by leaving the board.
  EXPECT_EQ(PlaceOf(coward), -1);

  Stand(Kind("111", 1), cell(7));
  const Ref<Die> patient = MossDie();
  patient->sealedFaces = {2};
  // The patient lands on its sealed face next to the healer on 7. The seal is lifted and a Moss
  // still falls.
  Throw(patient, cell(6), 2);
  EXPECT_FALSE(patient->HasSealedFaces());
  EXPECT_THAT(Items(cell(6)), ElementsAre(Moss));
}

TEST_F(DieTraits, TheTyrantSealsOnlyTheHiddenDiceBesideItsThrow) {
  // Two of these stand in reach of cell 1, beside and facing it, and one out of reach on 3. The
  // plain die on 2 is in reach but of another kind, so place and kind are tested apart.
  const Ref<Die> besideHidden = Spawn("DieKind145", cell(0));
  const Ref<Die> facingHidden = Spawn("DieKind145", cell(5));
  const Ref<Die> farHidden = Spawn("DieKind145", cell(3));
  const Ref<Die> besidePlain = Stand(MossDie(), cell(2));
  Throw(Kind("132"), cell(1));
  EXPECT_TRUE(besideHidden->HasSealedFaces());
  EXPECT_TRUE(facingHidden->HasSealedFaces());
  EXPECT_FALSE(farHidden->HasSealedFaces());
  EXPECT_FALSE(besidePlain->HasSealedFaces());
}

TEST_F(DieTraits, TheMedicHelpsANeighbourThatLandsSealed) {
  struct Case {
    int level;
    bool staysSealed;
    int endsOn;
    const char* items;
  };
  // The medic stands on cell 7; the patient, with face 2 sealed, lands on it at cell 6 and then on face 3.
  for (const auto& [level, staysSealed, endsOn, items] : {Case{0, true, 6, ". . . . / . . M ."},
                                                          {1, false, 6, ". . . . / . . M ."},
                                                          {2, true, -1, ". . . . / . . D ."}}) {
    Restart();
    Stand(Kind("111", level), cell(7));
    const Ref<Die> patient = MossDie();
    patient->sealedFaces = {2};
    // The throw names face 2 itself; this number is kept for the roll that follows.
    NextFaces({3});
    Throw(patient, cell(6), 2);
    // Level 0 leaves the seal and gives another roll, level 1 lifts the seal, and level 2 sends
    // the patient back to the lineup still sealed, with a Dew left on its cell.
    EXPECT_EQ(patient->HasSealedFaces(), staysSealed) << level;
    EXPECT_EQ(PlaceOf(patient), endsOn) << level;
    EXPECT_EQ(ItemMap(), items) << level;
  }
}

TEST_F(DieTraits, TheDaredevilDodgesItsSealsWhenThrownFirstAndHealsInTurnFive) {
  const Ref<Die> dodger = Join("DieKind051", 1);
  dodger->sealedFaces = {2, 5};
  for (int luck : {2, 5}) {
    // Loads the roll with a sealed number on purpose, so that only the dodge can bring another
    // one.
    NextFaces({luck});
    Throw(dodger, cell(0));
    EXPECT_THAT(dodger->GetFaceNumber(), AnyOf(1, 3, 4, 6));
    EndTurn();
  }

  Restart();
  const Ref<Die> healer = Join("DieKind051", 2);
  healer->sealedFaces = {2, 5};
  for (int turn = 1; turn <= 6; ++turn) {
    // Turns 1 to 4 leave the seals, turn 5 begins without them. The new seal set in turn 5 is
    // still there in turn 6, so the healing belongs to that one turn.
    EXPECT_EQ(healer->HasSealedFaces(), turn != 5) << turn;
    if (turn == 5) healer->sealedFaces = {1};
    EndTurn();
  }
}

TEST_F(DieTraits, TheJailerSparesItsCaptiveAndRollsOnceARound) {
  const Ref<Die> captive = MossDie();
  const auto jailer = Foe("025", 0).As<DieKind025>();
  jailer->partner = captive;
  Throw(captive, cell(3));
  // The captive's own throw sets nothing off.
  EXPECT_EQ(RollsOf(jailer), 0);
  const Ref<Die> other = MossDie();
  Throw(other, cell(5));
  EXPECT_EQ(RollsOf(jailer), 1);
  // A roll asked for directly comes on top of the one for the round: one for the throw, one here
  // and one for the throw in the next turn make three.
  jailer->QueueRoll(nullptr);
  Settle();
  EndTurn();
  Throw(other, cell(6));
  EXPECT_EQ(RollsOf(jailer), 3);
  EXPECT_EQ(jailer->FormatDescription("Free <i>its captive</i>!"), "Free " + captive->definition->title + "!");
}

TEST_F(DieTraits, TheAugurForetellsThreeFacesOrOneAtLevelOne) {
  for (const auto& [level, foretold] : {std::pair{0, 3}, {1, 1}, {2, 3}}) {
    Restart();
    List<Ref<Die>> waiting;
    // Four dice wait, so a result of three is the trait's limit and not a lack of dice.
    for (int i = 0; i < 4; ++i) waiting.Add(DieWithFaces({"PlainEmber", "PlainDew", "PlainMoss"}));
    Throw(Kind("066", level), cell(0));
    EXPECT_EQ(waiting.CountIf([](Ref<Die> die) { return die->forcedFace.Exists(); }), foretold) << level;
  }
}

TEST_F(DieTraits, TheTricolourRollsOnceMoreWhenItHasShownAllThreeKinds) {
  const Ref<Die> die = Join("DieKind107", 2);
  die->SetFaces({Face("PlainEmber"), Face("PlainDew"), Face("PlainMoss"), Face("PlainEmber"), Face("PlainDew"),
                 Face("PlainMoss")});
  for (int face : {1, 2, 1}) {
    Throw(die, cell(0), face);
    EndTurn();
  }
  // Ember, Dew and Ember again are only two kinds, so three throws make three rolls.
  EXPECT_EQ(RollsOf(die), 3);
  Throw(die, cell(0), 3);
  EndTurn();
  Throw(die, cell(0), 1);
  // The Moss completes the set and brings one roll more, which makes five. The last Ember adds
  // just itself, for a total of six.
  EXPECT_EQ(RollsOf(die), 6);
}

TEST_F(DieTraits, TheBasiliskSealsTheNextDieOnly) {
  Stand(Kind("139"), cell(0)).As<DieKind139>()->SetAura(true);
  const Ref<Die> victim = MossDie();
  const Ref<Die> next = MossDie();
  Throw(victim, cell(3));
  EXPECT_EQ(victim->sealedFaces.Count(), kFaceCount);
  // One effect is the victim's own Moss; the others are one for each of its six sealed faces.
  EXPECT_EQ(Actions<EffectAction>().Count(), 1 + kFaceCount);
  Throw(next, cell(2));
  // The aura is spent on the first die, so the next one lands unharmed although it is still the
  // same turn.
  EXPECT_FALSE(next->HasSealedFaces());
}

TEST_F(DieTraits, TheAcornStaysAndRollsAtEveryTurn) {
  const Ref<Die> acorn = Kind("130", 1);
  Throw(acorn, cell(2));
  EndTurn();
  // Other dice go back to the lineup at the end of a turn; this one keeps its cell and rolls there
  // anew.
  EXPECT_EQ(PlaceOf(acorn), 2);
  EXPECT_EQ(Items(cell(2)).Count(), 4);
}

TEST_F(DieTraits, RestlessFoesRollAndHopAtEveryThrow) {
  for (const char* kind : {"076", "079", "082", "084", "137"}) {
    Restart();
    const Ref<Die> foe = Foe(kind, 0);
    Throw(MossDie(), cell(1));
    // The foe's Dew falls on its old cell before it hops. Cell 1 is taken by the thrown die, so 4
    // is the only place left to go.
    EXPECT_EQ(ItemMap(), "D M . . / . . . .") << kind;
    EXPECT_EQ(PlaceOf(foe), 4) << kind;
  }
}

TEST_F(DieTraits, TheTwinsAndTheRamblerCannotBeSealedWhileTheOtherWanderersCan) {
  for (const auto& [kind, sealable] :
       {std::pair{"076", false}, {"079", false}, {"084", false}, {"082", true}, {"137", true}}) {
    Restart();
    const Ref<Die> foe = Foe(kind, 0);
    foe->QueueDieCommand(nullptr);
    Settle();
    EXPECT_EQ(foe->HasSealedFaces(), sealable) << kind;
  }
}

TEST_F(DieTraits, TheRamPinsTheDieThatStopsIt) {
  const auto ram = Foe("083", 0).As<DieKind083>();
  // Sets the course by hand, so that the ram runs along the top row towards the blocker.
  ram->direction = Side::Right;
  const Ref<Die> blocker = MossDie();
  Throw(blocker, cell(2));
  // It gets as far as the cell before the blocker.
  EXPECT_EQ(PlaceOf(ram), 1);
  Throw(MossDie(), cell(7));
  EXPECT_EQ(RollsOf(ram), 1);
  EndTurn();
  // The blocker would otherwise have gone back to the lineup at the end of the turn.
  EXPECT_EQ(PlaceOf(blocker), 2);
}

TEST_F(DieTraits, ATwinStartsWithTheFacesOfTheLastUntilTheSceneChanges) {
  // Leaves its Dew faces behind in static state when it is destroyed, and the next of its kind
  // takes them over.
  Foe("076", 0)->DestroyDie();
  EXPECT_THAT(Spawn("DieKind076", cell(1))->baseFaces, testing::Each(Face("PlainDew")));
  // That state outlives the dice themselves, so it has to be cleared by hand; a new one then
  // starts with the faces of its definition.
  DieKind076::ResetStatics();
  const Ref<Die> fresh = Spawn("DieKind076", cell(2));
  EXPECT_EQ(fresh->baseFaces, fresh->definition->faces);
}

TEST_F(DieTraits, FoesAndMinionsLeaveWhenTheirTimeComes) {
  Foe("138", 0);
  RunManager::Instance()->SetIntVariable(scene_keys::kQuotaPointsVariable, 71);
  Settle();
  // At 71 points the foe is still there, and at 72 it goes, which pins down the exact limit.
  EXPECT_FALSE(cell(0)->IsEmpty());
  RunManager::Instance()->SetIntVariable(scene_keys::kQuotaPointsVariable, 72);
  Foe("075", 3)->QueueDieValue(nullptr);
  Foe("078", 5).As<DieKind078>()->SetOwner(Kind("122", 2));
  Throw(MossDie(), cell(6));
  // The three leave for different reasons: the points, a direct call and the owner's trait. All
  // are checked together after one throw.
  EXPECT_THAT(board->SpecialDice(), IsEmpty());
}

TEST_F(DieTraits, TheTyrantAndTheEarlybirdChangeTheTurnsCost) {
  const auto earlybird = Kind("110").As<DieKind110>();
  Kind("132");
  encounter->turnLimitEnabled = true;
  // The traits are asked about at the last turn allowed, with the limit switched on.
  encounter->turn = encounter->turnLimit;
  EXPECT_EQ(DiceInventory::Instance()->ApplyDiceToTurnLimitValue(0), 4);
  earlybird->StartHalving();
  // Halving applies to what the other die adds as well: the cost of 4 becomes 2.
  EXPECT_EQ(DiceInventory::Instance()->ApplyDiceToTurnLimitValue(0), 2);
}

TEST_F(DieTraits, SomeThrowsChangeTheNextOne) {
  const Ref<Die> herald = Kind("115");
  const Ref<Die> caboose = Kind("096", 2);
  const Ref<Die> twilight = Kind("131", 0, "PlainMoss");
  // Still waiting at the end, so none of the three throws is the last by itself.
  MossDie();
  Throw(herald, cell(0));
  Throw(caboose, cell(1));
  EXPECT_EQ(RollsOf(caboose), 2);
  Throw(twilight, cell(2));
  // The third throw counts as first and last. Its Moss and three Dews fill cell 2, so of the two
  // Embers for a last throw only the one on the facing cell 6 is seen.
  EXPECT_EQ(ItemMap(), "E EE MDDD . / . . E .");
}

TEST_F(DieTraits, WhereEveryThrowIsFirstAndLastTwilightGivesDewAndEmbersInMidTurn) {
  for (const bool everyThrowCounts : {false, true}) {
    SCOPED_TRACE(everyThrowCounts);
    Restart();
    if (everyThrowCounts) AddRelic("AllThrowsFirstAndLast");
    // Its Inert faces give nothing, so the effects counted below belong to the trait alone.
    const Ref<Die> twilight = Kind("131", 0, "Inert");
    MakeNextThrow(When::Between);
    Throw(twilight, cell(1));
    // Picks this die's effects from the log by their source, which leaves out those of the other
    // dice.
    const auto itsOwn = Actions<EffectAction>().Where([&](auto effect) { return effect->sourceDie == twilight; });
    const auto kinds = itsOwn.Map([](auto effect) { return effect->kind; });
    if (everyThrowCounts) {
      // Three Dews for a first throw and two Embers for a last one. The order doesn't matter here.
      EXPECT_THAT(kinds, testing::UnorderedElementsAre(Dew, Dew, Dew, Ember, Ember));
    } else {
      EXPECT_THAT(kinds, IsEmpty());
    }
  }
}

}  // namespace
}  // namespace pebblor
