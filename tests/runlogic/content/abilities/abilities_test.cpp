/*
 * Throws dice whose faces carry a chosen ability onto an eight-cell board and compares what is
 * left: the items in each cell, the sealed or replaced faces and the places where dice end up. The
 * fixture adds setup by picture and counting to the shared fight support. Table tests restart the
 * fight for each row and then go in a fixed order: stand the other dice, lay the items, queue the
 * coming faces, throw, read the board. Some abilities are driven by hand-made roll records
 * instead, and a parameterised sweep at the end fires the registered abilities on a bare and on a
 * full board.
 */
#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "runlogic/actions/item_actions.h"
#include "runlogic/board/actor/battle_character.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/cell/cell_item.h"
#include "runlogic/board/die/die.h"
#include "runlogic/content/abilities/ability_keys.h"
#include "runlogic/content/dice/foes/partner_die.h"
#include "runlogic/content/dice/moves/knocking_dice.h"
#include "runlogic/content/dice/stage_dice.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/data/items/status_effect_table.h"
#include "runlogic/encounter/battle_scene_controller.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/rules/ability.h"
#include "runlogic/rules/ability_factory.h"
#include "runlogic/rules/die_attachment.h"
#include "runlogic/rules/rule_utils.h"
#include "runlogic/rules/statuses/status_keys.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "support/fight.h"

namespace pebblor {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Cells are numbered left to right, 0 to 3 before the slash and 4 to 7 after it, so cell 1 has the
// neighbours 0 and 2 beside it and faces cell 5. A dot is an empty cell.
constexpr const char* kBare = ". . . . / . . . .";
// One item of each kind in every cell, so an ability that adds items here meets cells that are
// already full.
constexpr const char* kFull = "EDMS EDMS EDMS EDMS / EDMS EDMS EDMS EDMS";

// Setup and expectation share one notation: what `Lay` reads is what `ItemMap` writes, so a result
// can be compared with a string as it stands.
class Abilities : public Fight {
 protected:
  /// Replaces the board's items by those of a picture like `ItemMap`'s.
  void Lay(std::string_view picture) {
    // The loop below only adds items, so the board has to be emptied first. Tests stand their
    // bystanders before they lay a picture, and a dot then really means an empty cell.
    board->DestroyAllItemViews();
    int index = 0;
    for (const std::string& word : Split(picture, ' ')) {
      // The slash only parts the rows. It must not advance the index, or the fifth cell word would
      // land on cell 5 instead of cell 4.
      if (word == "/") continue;
      for (char initial : word) {
        // The letter's position in the string is cast straight to the enumerator: E gives 1, D 2,
        // M 3 and S 4, with the dot keeping place 0. The string must therefore follow the order of
        // `StatusKind`, and a picture may hold no other letters. Items are given one at a time, so
        // "DS" puts the Dew before the Spark.
        if (initial != '.') Give(cell(index), {static_cast<StatusKind>(std::string_view(".EDMS").find(initial))});
      }
      ++index;
    }
  }

  // Its faces do nothing, so even if the tested ability makes it roll, the items on the board come
  // from the tested die.
  Ref<Die> Bystander(int index) { return Stand(DieShowing("Inert"), cell(index)); }

  // Serves the abilities that scatter at random: their cells can't be foretold, but the number of
  // items can.
  int CountItems() const {
    int count = 0;
    for (Ref<Cell> place : board->cells) count += place->items.Count();
    return count;
  }

  // Counts logged actions and not items on the board, so a throw still counts after its item has
  // expired at the end of the turn. Within a fight the numbers add up over the turns.
  static int CountThrows(StatusKind kind) {
    return Actions<EffectAction>().CountIf([kind](Ref<EffectAction> effect) { return effect->kind == kind; });
  }
};

// The die lands on cell 1 in each row, which has three neighbours (0, 2 and 5) and a far corner at
// 7. An ability for a whole area thus reaches cells 0, 1, 2 and 5, as in "E E E . / . E . .".
TEST_F(Abilities, LeaveTheItemsThatTheirCardsPromise) {
  struct Case {
    const char* key;
    const char* before;
    const char* after;
    // Rows that leave it out get an empty list. Some abilities depend on it: `SurroundedKinds123`
    // does nothing with dice on 0 and 2, and gives its three kinds once 5 is taken too.
    List<int> bystanders;
  };
  // In the rows that move items, the die's own item is part of the movement.
  // `RingVolleyCounterclockwise` drops a Moss on cell 1 and then turns the ring: the Moss goes
  // from 1 to 0, the Ember from 0 to 4 and the Dew from 4 to 5, which gives "M . . . / E D . .".
  // The two `RotateNeighbours` rows start alike but turn opposite ways: the Ember of cell 0 ends
  // on 5 in one and on 2 in the other.
  const Case cases[] = {
      {"ThrowKinds132Own", kBare, ". EMD . . / . . . ."},
      {"ThrowKinds12Own", ". MMM . . / . . . .", ". MMME . . / . . . ."},
      {"ThrowKind2OwnFacingTripleKind4", kBare, ". DSSS . . / . D . ."},
      {"ThrowKind1Area", kBare, "E E E . / . E . ."},
      {"FarCornerThrow", kBare, ". E . . / . . . M"},
      {"FarCornerThrow", kBare, ". D . . / . . . E", {7}},
      {"FirstOrLastThrow", kBare, ". DDDE . . / . E . ."},
      {"FirstThrowTripleKind2", kBare, kBare, {3, 7}},
      {"SurroundedKinds123", kBare, kBare, {0, 2}},
      {"SurroundedKinds123", kBare, ". EDM . . / . . . .", {0, 2, 5}},
      {"Kind1PresentSpreadKinds23Area", ". D . . / . . . .", ". D . . / . . . ."},
      {"Kind1PresentSpreadKinds23Area", ". E . . / . . . .", "DM EDM DM . / . DM . ."},
      {"ThrowKindsSharedByAdjacent", "ED . DM . / . DS . .", "ED D DM . / . DS . ."},
      {"ThrowKindsMissingAdjacent", "E . . D / . . . .", "E DM . D / . . . ."},
      {"MarkAdjacentKind3", "M . . . / . . . .", "M . M . / . . . .", {0, 2, 3}},
      {"ConvertLastItemToKinds123", ". SSSS . . / . . . .", ". SSSE . . / . . . ."},
      {"ConsumeKind4", "SE SSS . S / . . . .", "E S . S / . . . ."},
      {"Kind2OverflowBurst", ". EEE . . / . . . .", "D DD D . / . D . ."},
      {"FillKinds123Area", ". ED . . / . SSS . .", "EDM EDM EDM . / . SSSE . ."},
      {"DoubleKinds123SpreadSides", ". EDM . . / . . . .", "EM EDME EM . / . . . ."},
      {"ResetAreaWhenSurroundedFull", "EEEE S DDDD . / . MMMM . .", "EDM EDM EDM . / . EDM . ."},
      {"AddKindsPresentInGroup", "S . M . / . D . .", "S DM M . / . D . ."},
      {"FloodKind2", "SSS . . . / . . . E", "EDM D D D / D D D ED"},
      {"SplitLastItem", ". DS . . / . . . .", ". SEM . . / . . . ."},
      {"SpreadItemKinds23", ". DMSS . . / . . . .", "DM SSDM DM . / . DM . ."},
      {"CollectOwnThenThrowKinds123OwnFacing", ". SS . . / . . . .", ". EDM . . / . EDM . ."},
      {"SpendAndTriggerItems", ". EDM . . / . . . .", ". S . . / . . . ."},
      {"ThrowKind2RotateNeighbours", "E . D . / . M . .", "D D M . / . E . ."},
      {"ThrowKind1RotateNeighbours", "E . D . / . M . .", "M E E . / . D . ."},
      {"SwapItemsWithFacing", ". EEE . . / . MMMM . .", ". MMMM . . / . EEED . ."},
      {"PullNeighbourItems", "ED . M . / . . . .", "E DM . . / . . . ."},
      {"SendTopItemToFarCorner", ". ED . . / . . . .", ". E . . / . . . D"},
      {"RingVolleyCounterclockwise", "E . . . / D . . .", "M . . . / E D . ."},
  };
  // The trace names the starting picture as well as the key, because several abilities appear in
  // more than one row.
  for (const Case& test : cases) {
    Restart();
    for (int index : test.bystanders) Bystander(index);
    Lay(test.before);
    Throw(DieShowing(test.key), cell(1));
    EXPECT_EQ(ItemMap(), test.after) << test.key << " on " << test.before;
  }
}

// Four bystanders stand on 0, 3, 5 and 7 while the die lands on 1, so each list also shows who is
// spared. `CommandAdjacentDice` seals 0 and 5, `CommandAllAdjacent` its own die on 1 as well, and
// `CommandRowDice` 0 and 3.
TEST_F(Abilities, SealTheDiceThatTheirCardsName) {
  const std::pair<const char*, List<int>> cases[] = {
      {"CommandRowDice", {0, 3}},      {"CommandFarCorner", {7}},         {"CommandFacingDie", {5}},
      {"CommandAdjacentDice", {0, 5}}, {"CommandAllAdjacent", {0, 1, 5}}, {"ThrowKinds123CommandSelf", {1}},
  };
  for (const auto& [key, expected] : cases) {
    Restart();
    for (int index : {0, 3, 5, 7}) Bystander(index);
    Throw(DieShowing(key), cell(1));
    const auto sealed = Board::DiceOn(board->cells).Where([](Ref<Die> die) { return die->HasSealedFaces(); });
    // Compares in order, so the expected places must be listed by rising cell index, which is the
    // order of the board's cells.
    EXPECT_THAT(sealed.Map(PlaceOf), ElementsAreArray(expected)) << key;
  }
}

TEST_F(Abilities, TurnIntoTheFacesThatTheirCardsName) {
  struct Case {
    const char* key;
    Kinds items;
    const char* rolledBecomes;
    // False means that only the rolled face is replaced; true means that the other faces with the
    // same key change along with it.
    bool othersFollow = false;
  };
  // Conditional faces appear with and without their price. `SpendToTransform` stays as it is with
  // one Dew, becomes `SpendThreeRewriteFace` with three and `TransformAndScatter` with four.
  const Case cases[] = {
      {"CycleStepKind3", {}, "CycleStepKind2", true},
      {"FirstThrowKind3Promote", {}, "Kinds31Promote", true},
      {"ClearItemsSwapFaces", {}, "AddDieKind123Kinds", true},
      {"FixRolledFace", {}, "PlainEmberBud"},
      {"LevelledThrowThenReplaceFace", {}, "ThrowKind3OwnWhenUpgraded"},
      {"ReplaceRolledFaceKind2To3", {}, "PlainMoss"},
      {"SpendKind3ReplaceRolledFace", {Moss}, "ThrowRandomKindOwn"},
      {"SpendKind3ReplaceRolledFace", {Ember}, "SpendKind3ReplaceRolledFace"},
      {"SpendKind1ThenTransform", {Moss}, "ThrowRandomKindOwn"},
      {"SpendToTransform", {Dew}, "SpendToTransform"},
      {"SpendToTransform", {Dew, Dew, Dew}, "SpendThreeRewriteFace"},
      {"SpendToTransform", {Dew, Dew, Dew, Dew}, "TransformAndScatter"},
      {"TransformByItemKind", {Ember, Moss}, "Inert"},
  };
  for (const Case& test : cases) {
    Restart();
    // The two names alternate over the six faces, so the tested key sits on faces 1, 3 and 5.
    const Ref<Die> die = DieWithFaces({test.key, "Inert"});
    Give(cell(1), test.items);
    // Face 1 fires the ability. Should the die roll again, face 2 is Inert and can't change the
    // outcome.
    NextFaces({1, 2});
    Throw(die, cell(1));
    EXPECT_EQ(die->currentFaces[0]->abilityKey, test.rolledBecomes) << test.key;
    // Index 2 is the third face, which also held the tested key but wasn't rolled. It shows
    // whether the change stopped at the rolled face.
    EXPECT_EQ(die->currentFaces[2]->abilityKey, test.othersFollow ? test.rolledBecomes : test.key) << test.key;
    // Replacing a face must swap its ability too: the count stays at one per face, with none left
    // over and none lost.
    EXPECT_EQ(die->activeAbilities.Count(), 6) << test.key;
  }
}

// With friends on 4 and 6 each gets one Moss. With a friend on 4 alone the second Moss is not
// thrown at all: the first has marked that die, and the thrower on cell 1 is no target either.
TEST_F(Abilities, AtLevelOneAFriendlyThrowLooksForItsSecondTargetAfresh) {
  for (const auto& [friends, expected] :
       {std::pair{List<int>{4, 6}, ". . . . / M . M ."}, {{4}, ". . . . / M . . ."}}) {
    Restart();
    for (int index : friends) Bystander(index);
    const Ref<Die> die = DieShowing("ThrowKind3OnUnmarkedDice");
    die->level = 1;
    Throw(die, cell(1));
    EXPECT_EQ(ItemMap(), expected);
  }
}

// At both levels the two waiting dice drop a Dew each, while the thrown die adds nothing. The
// levels differ in what follows: two dice are ready again at level 0 and none at level 1.
TEST_F(Abilities, WaitingDiceThrownOnTheFirstThrowComeBackOnlyBeforeAnUpgrade) {
  for (const auto& [level, backInLineup] : {std::pair{0, 2}, {1, 0}}) {
    Restart();
    const Ref<Die> duet = DieShowing("RollTwoReadyDice");
    duet->level = level;
    DieShowing("PlainDew");
    DieShowing("PlainDew");
    Throw(duet, cell(1));
    EXPECT_EQ(CountItems(), 2) << level;
    EXPECT_EQ(lineup->readyDice.Count(), backInLineup) << level;
  }
}

// One die forecasts two Embers and two Dews, so two dice must bring four of each. Nothing falls in
// the turn of the throw, and the second end of turn proves both that the eight items expire and
// that no stack is left to fall again.
TEST_F(Abilities, AForecastStacksFallsOnTheNextTurnAndIsGone) {
  for (int index : {0, 1}) Throw(DieShowing("NextTurnKinds12Status"), cell(index));
  EXPECT_EQ(CountItems(), 0);
  EndTurn();
  EXPECT_EQ(CountThrows(Ember), 4);
  EXPECT_EQ(CountThrows(Dew), 4);
  EXPECT_EQ(CountItems(), 8);
  EndTurn();
  EXPECT_EQ(CountItems(), 0);
}

TEST_F(Abilities, APactScattersOneOfEachOnceAFightHasSeenItsDieThrowAllThree) {
  // Faces 2, 3 and 4 give one known kind each, and the throws below pick them by number. The same
  // die plays both fights, so the second pass shows that its progress starts over with a new
  // encounter.
  const Ref<Die> die =
      DieWithFaces({"LockedKindsSharedByAdjacent", "PlainEmber", "PlainDew", "PlainMoss", "Inert", "Inert"});
  const auto throwsOf = [] { return List<int>{CountThrows(Ember), CountThrows(Dew), CountThrows(Moss)}; };
  for (int fight = 0; fight < 2; ++fight) {
    StartEncounter();
    Throw(die, cell(1), 2);
    EndTurn();
    Throw(die, cell(2), 3);
    EndTurn();
    // Ember in the first turn and Dew in the second: two kinds of three, so nothing has been
    // scattered yet.
    EXPECT_THAT(throwsOf(), ElementsAre(1, 1, 0)) << fight;
    Throw(die, cell(3), 4);
    EndTurn();
    // The Moss completes the set. Its own throw makes it 1, 1, 1, and the scatter of one of each
    // makes it 2, 2, 2.
    EXPECT_THAT(throwsOf(), ElementsAre(2, 2, 2)) << fight;
    Throw(die, cell(0), 2);
    // Another Ember raises only its own count, so the scatter comes once in a fight.
    EXPECT_THAT(throwsOf(), ElementsAre(3, 2, 2)) << fight;
  }
}

TEST_F(Abilities, AForecastOfAKindWithoutItsRowStillBringsTheOtherKind) {
  // Overwrites the key in the table's own row, which leaves the Dew forecast without a row to be
  // found by. The Ember forecast of the same die must still bring its two.
  StatusEffectTable::Get(StatusKey::ForKind(StatusKey::kNextTurnBoard, Dew))->key = "unwritten";
  Throw(DieShowing("NextTurnKinds12Status"), cell(0));
  EndTurn();
  EXPECT_EQ(CountThrows(Ember), 2);
  EXPECT_EQ(CountThrows(Dew), 0);
}

// Every cell holds four items, so the stacks must move as if all at once; moving them in turn
// would need room that no cell has.
TEST_F(Abilities, TheRingMovesThrownDiceAndLosesNoItemOfAFullBoard) {
  const Ref<Die> ahead = DieShowing("VolleyFaceChange");
  const Ref<Die> ring = DieShowing("RingVolleyClockwise");
  const Ref<Die> waiting = DieShowing("Inert");
  // Thrown with face 1 before the items are laid, so that whatever its own volley drops is wiped
  // by `Lay`.
  Throw(ahead, cell(3), 1);
  Lay("EEEE DDDD MMMM SSSS / EEDD DDMM MMSS SSEE");
  Throw(ring, cell(2));
  // Clockwise means 0, 1, 2, 3, 7, 6, 5, 4 and back to 0. The "EEEE" of cell 0 goes to 1, the
  // "SSSS" of 3 drops to 7, and the "EEDD" of 4 climbs to 0. The ring's own throw leaves no item
  // among them.
  EXPECT_EQ(ItemMap(), "EEDD EEEE DDDD MMMM / DDMM MMSS SSEE SSSS");
  // Dice ride along with the items: the ring die itself goes from 2 to 3, the one ahead from 3
  // round the corner to 7. The third was never thrown, and -1 stands for a die that is not on the
  // board.
  EXPECT_THAT((List<Ref<Die>>{ring, ahead, waiting}.Map(PlaceOf)), ElementsAre(3, 7, -1));
  EXPECT_EQ(ahead->currentFaces[0]->id, face_ids::kEmptyPack);
}

TEST_F(Abilities, AHomingChargeSendsItsNeighbourBackAndRunsToTheRowsEnd) {
  const Ref<Die> victim = Bystander(1);
  const Ref<Die> charger = DieShowing("FacingCharge");
  charger->level = 1;
  Throw(charger, cell(0));
  // The neighbour on cell 1 leaves the board, which clears the way for the charger to run from 0
  // to the end of its row.
  EXPECT_EQ(PlaceOf(victim), -1);
  EXPECT_EQ(PlaceOf(charger), 3);
}

TEST_F(Abilities, AHopRollsAgainOnTheEmptyNeighbour) {
  Bystander(1);
  const Ref<Die> die = DieWithFaces({"LaunchToEmptyAdjacent", "PlainDew"});
  // Face 1 launches the die and face 2 is what it rolls on landing. Cell 1 is taken, so it can
  // only go to 4: the Spark stays on 0 and the Dew falls on 4.
  NextFaces({1, 2});
  Throw(die, cell(0));
  EXPECT_EQ(ItemMap(), "S . . . / D . . .");
}

// The corner cell 0 has just two neighbours, 1 and 4. Blocking 1 forces the hop to 4, and blocking
// both leaves it nowhere to go.
TEST_F(Abilities, AHopTakesTheOnlyEmptyNeighbourAndStaysPutWithoutOne) {
  for (const auto& [blocked, landing] : {std::pair{List<int>{1}, 4}, {List<int>{1, 4}, 0}}) {
    Restart();
    for (int index : blocked) Bystander(index);
    const Ref<Die> hopper = DieShowing("HopToEmptyNeighbour");
    Throw(hopper, cell(0));
    EXPECT_EQ(PlaceOf(hopper), landing);
  }
}

// The jailer tows its captive along the top row: it throws the captive in behind itself, which then goes back to the
// lineup, and sends a die in its way back to the lineup too, sealed where it slides into it.
TEST_F(Abilities, TheJailerPushesAndSlidesAlongTheRowAndThrowsItsCaptiveInBehind) {
  struct Case {
    const char* key;
    int start;
    int blocker;  ///< -1 for none.
    int stop;
    int captive;  ///< Where the captive is thrown, or -1.
  };
  // Behind means against the direction of movement. Going left from 2 to 1, the jailer throws the
  // captive onto 2; held at 2 by a die on 1, it throws it onto 3. Sliding left from 3 towards a
  // die on 0, it stops at 1 with the captive on 2. In the last row it is held on 0, nothing lies
  // behind it, and no throw happens.
  for (const auto& [key, start, blockerAt, stop, captiveAt] : {Case{"LinkedDiePushLeft", 2, -1, 1, 2},
                                                               {"LinkedDiePushLeft", 2, 1, 2, 3},
                                                               {"LinkedDiePushRight", 3, -1, 3, 2},
                                                               Case{"LinkedDieSlideLeft", 3, 0, 1, 2},
                                                               {"LinkedDieSlideRight", 0, -1, 3, 2},
                                                               {"LinkedDieSlideRight", 0, 1, 0, -1}}) {
    SCOPED_TRACE(testing::Message() << key << " from " << start);
    Restart();
    const Ref<Die> blocker = blockerAt >= 0 ? Bystander(blockerAt) : nullptr;
    const Ref<Die> captive = DieShowing("PlainMoss");
    const auto jailer = Spawn("DieKind025", cell(start)).As<DieKind025>();
    ASSERT_TRUE(jailer);
    jailer->partner = captive;
    // With one face all over, the roll below shows the tested ability whatever number comes up.
    jailer->SetAllFaces(Face(key));
    jailer->QueueRoll(nullptr);
    Settle();
    EXPECT_EQ(PlaceOf(jailer), stop);
    const auto thrown = Actions<RollAction>().Where([&](Ref<RollAction> roll) { return roll->sourceDie == captive; });
    // Reads the throw from the log, since the captive is off the board again by now. Comparing
    // whole lists also checks that it was thrown exactly once, or not at all.
    EXPECT_EQ(thrown.Map([](Ref<RollAction> roll) { return roll->targetCell->index; }),
              captiveAt < 0 ? List<int>{} : List<int>{captiveAt});
    EXPECT_EQ(PlaceOf(captive), -1) << "thrown in, the captive goes back to the lineup";
    if (!blocker) continue;
    EXPECT_EQ(PlaceOf(blocker), -1) << "the die in the way goes back to the lineup";
    EXPECT_EQ(blocker->HasSealedFaces(), std::string_view(key).starts_with("LinkedDieSlide"));
  }
}

TEST_F(Abilities, AKickedDieRollsOrIsFollowed) {
  for (const auto& [key, kickerPlace] : {std::pair{"PushNeighbour", 1}, {"PushNeighbourRecoil", 2}}) {
    Restart();
    const Ref<Die> kicked = Stand(DieShowing("PlainMoss"), cell(2));
    const Ref<Die> kicker = JoinAs<DieKind050>({key, "PlainSpark"});
    // Face 1 is the kicker's push. Face 2 goes to the roll that follows: the kicked die's Moss on
    // cell 3, or, when the kicker follows to cell 2 itself, its Spark there.
    NextFaces({1, 2});
    Throw(kicker, cell(1));
    EXPECT_EQ(PlaceOf(kicked), 3) << key;
    EXPECT_EQ(PlaceOf(kicker), kickerPlace) << key;
    EXPECT_EQ(ItemMap(), kickerPlace == 1 ? ". E . M / . . . ." : ". D S . / . . . .");
  }
}

// Two faces do nothing when rolled; the basket answers its die's move later, while the die still shows it.
TEST_F(Abilities, SilentFacesActOnlyOnceTheirDieHasMoved) {
  // Both keys leave a bare board bare when thrown, so the items further down can only come from
  // the move.
  for (const char* key : {"PassiveKinds123", "MultiTargetKinds23"}) {
    Restart();
    Throw(DieShowing(key), cell(1));
    EXPECT_EQ(ItemMap(), kBare) << key;
  }

  Restart();
  const Ref<Die> pushed = Stand(DieShowing("PassiveKinds123"), cell(2));
  // The first number makes the pusher push, the second is for the roll of the pushed die on cell
  // 3. The Ember on cell 1 is the pusher's own; the three items on 3 are the moved die's answer.
  NextFaces({1, 1});
  Throw(JoinAs<DieKind050>({"PushNeighbour", "PlainSpark"}), cell(1));
  EXPECT_EQ(PlaceOf(pushed), 3);
  EXPECT_EQ(ItemMap(), ". E . EDM / . . . .");

  // The geyser takes the items of its cell and scatters as many; its collect tells no face, so the marsh face that
  // it shows refills nothing.
  Restart();
  const Ref<Die> geyser = Join("DieKind049");
  Lay(". EM . . / . . . .");
  Throw(geyser, cell(1), 3);
  // Two items are taken and two scattered, so only the sum is sure; their cells are random.
  EXPECT_EQ(CountItems(), 2);
}

TEST_F(Abilities, AnArrowThatPointsOffTheBoardDoesNothing) {
  constexpr int kThrows = 8;  // Half of a corner's sides have no cell.
  for (const char* key : {"FacingStrike", "CommandDieInRandomDirection", "CommandFirstDieInDirection"}) {
    Restart();
    const Ref<Die> die = DieShowing(key);
    for (int i = 0; i < kThrows; ++i) {
      Throw(die, cell(0));
      // The die may stay or follow its arrow to a neighbour of the corner, but it must not end
      // anywhere else.
      EXPECT_THAT(PlaceOf(die), testing::AnyOf(0, 1, 4)) << key;
      // Brings the die back to the lineup, so that the same one can be thrown again.
      EndTurn();
    }
  }
}

TEST_F(Abilities, ATurretAimsFromItsFirstRoll) {
  const Ref<DieKind058> turret = JoinAs<DieKind058>({"Kind058RandomFacing"});
  Throw(turret, cell(1));
  EXPECT_NE(turret->direction, Side::None);
}

TEST_F(Abilities, ADieThatOustsItselfStaysInTheLineup) {
  const Ref<Die> die = DieShowing("PokeAreaDie");
  Throw(die, cell(1));
  EXPECT_TRUE(cell(1)->IsEmpty());
  // The lineup keeps the dice's actors, hence the look-up by `actor`.
  EXPECT_TRUE(lineup->readyDice.Contains(die->actor));
}

TEST_F(Abilities, AnEncoreCallsTheThrownDiceBackAfterItsEmber) {
  const Ref<Die> first = DieShowing("Inert");
  const Ref<Die> encore = DieShowing("ThrowKind1ThenFloatSignal");
  Throw(first, cell(0));
  Throw(encore, cell(2));
  // The Ember lies on cell 2 although its die has left, so the face has to throw it before it
  // calls the dice back.
  EXPECT_EQ(ItemMap(), ". . E . / . . . .");
  EXPECT_TRUE(cell(0)->IsEmpty() && cell(2)->IsEmpty());
  EXPECT_EQ(lineup->readyDice.Count(), 2);
}

TEST_F(Abilities, VolleysCountTheLineup) {
  const Ref<Die> early = DieShowing("ReadyCountVolley");
  const Ref<Die> late = DieShowing("RolledCountVolley");
  DieShowing("Inert");
  DieShowing("Inert");
  Throw(early, cell(0));
  // Three dice still wait after the throw: `late` and the two Inert ones.
  EXPECT_EQ(CountItems(), 3);
  Throw(late, cell(3));
  // Now the rolls of this turn count, this one included: `early` and `late` make two more items.
  EXPECT_EQ(CountItems(), 3 + 2);
}

TEST_F(Abilities, ATitheScattersAnItemForEachFaceThatItSeals) {
  // Three names fill the six faces twice over, so faces 3 and 6 can't be sealed. That leaves four
  // to seal and four items to scatter.
  const Ref<Die> victim = DieWithFaces({"Inert", "Inert", "UnsealableKind022"});
  Throw(victim, cell(0), 1);
  Throw(DieShowing("SealResultEffects"), cell(7));
  EXPECT_EQ(victim->sealedFaces.Count(), 4);
  EXPECT_EQ(CountItems(), 4);
}

// The thrown die on 0 and the patron on 3 play different parts: one is the requester of the
// record, the other owns the ability. The Dew lands on 7, opposite the patron, and not on 4,
// opposite the thrown die.
TEST_F(Abilities, ACharactersFacesActUnderTheRollThatTheyAnswer) {
  const Ref<Die> thrown = Bystander(0);
  const Ref<Die> patron = Bystander(3);
  const auto answer = [&](Ref<DieKindEffectAction> step, Ref<Object>) {
    for (const char* key : {"EffectBlock", "CharacterCommandOwner", "CharacterFacingItem"}) {
      const auto record = New<CharacterRollRecordB>();
      // Hangs what the ability does under the running step, as for a real roll.
      record->source = step;
      record->requester = thrown;
      record->face = Face(key);
      const Ref<Ability> ability = AbilityFactory::Create(record->face);
      ability->owner = patron;
      ability->OnCharacterBRolled(record);
    }
  };
  // The callback refers to local variables, so the queue has to run before this test returns.
  thrown->QueueKindEffect({thrown, answer}, nullptr);
  RunQueue();
  Settle();
  EXPECT_TRUE(thrown->HasSealedFaces());
  EXPECT_TRUE(patron->HasSealedFaces());
  EXPECT_EQ(ItemMap(), ". . . . / . . . D");
}

TEST_F(Abilities, TheShieldFaceGuardsItsDieFromDewOnlyAndOnlyOnce) {
  const Ref<Die> shielded = Bystander(1);
  const Ref<Die> open = Bystander(2);
  // Fires the shield face twice on the same die; the single attachment counted below shows that
  // the second doesn't stack.
  for (int firing = 0; firing < 2; ++firing) {
    const auto record = New<CharacterRollRecordB>();
    record->requester = shielded;
    record->face = Face("EffectBlock");
    AbilityFactory::Create(record->face)->OnCharacterBRolled(record);
  }
  Settle();
  for (StatusKind kind : {Dew, Ember}) {
    // Throws the same two kinds at both dice, so the open one serves as a control: cell 2 keeps
    // "DE", while cell 1 keeps only the "E".
    for (Ref<Cell> target : {cell(1), cell(2)}) open->QueueEffects(target, kind, 1, nullptr);
  }
  Settle();
  EXPECT_EQ(ItemMap(), ". E DE . / . . . .");
  EXPECT_EQ(shielded->GetComponentsInChildren<DieAttachment>().Count(), 1);
  EXPECT_TRUE(open->GetComponentsInChildren<DieAttachment>().IsEmpty());
}

TEST_F(Abilities, InTheBattleSceneASummonThrowsItsHelperBesideItOnABareAndOnAFullBoard) {
  for (const char* picture : {kBare, kFull}) {
    SCOPED_TRACE(picture);
    Restart();
    // Called for its effect alone: the summon needs the battle scene to be there. It comes after
    // `Restart`, so that the scene belongs to the new fight.
    BattleSceneController::Instance();
    Lay(picture);
    Throw(DieShowing("SummonKindDie"), cell(1));
    const auto helpers = board->cells.Where(
        [](Ref<Cell> place) { return place->OccupantDie() && place->OccupantDie()->Key() == "DieKind019"; });
    // Stops here if no helper or more than one stands on the board, since the next line takes the
    // first.
    ASSERT_EQ(helpers.Count(), 1) << ItemMap();
    EXPECT_TRUE(cell(1)->linkedCells.Contains(helpers.First()));
    // A summon on a full board must not push items past a cell's limit either.
    for (Ref<Cell> place : board->cells) EXPECT_LE(place->items.Count(), Cell::kCapacity);
  }
}

TEST_F(Abilities, EveryRecipeNamesAConsumable) {
  for (std::string_view key : ability_keys::kRecipes) {
    // Starts each key from an empty inventory, so that its result doesn't depend on the
    // consumables added before it.
    ConsumableInventory::Instance()->Reset();
    EXPECT_TRUE(ConsumableInventory::Instance()->AddById(key)) << key;
  }
}

/// The keys are dealt out among the instances, which can run side by side.
class EveryAbility : public Abilities, public testing::WithParamInterface<int> {
 public:
  // Instance 3 takes the keys 3, 11, 19 and so on. The loop steps by this number and the
  // instantiation ranges over it, so changing it keeps the keys covered without gaps or repeats,
  // as long as the keys come in the same order each time.
  static constexpr int kShares = 8;
};

TEST_P(EveryAbility, FiresOnABareAndOnAFullBoard) {
  const List<std::string> keys = AbilityFactory::Kinds().Keys();
  for (int i = GetParam(); i < keys.Count(); i += kShares) {
    if (keys[i] == "SummonKindDie") continue;  // It needs the battle scene.
    SCOPED_TRACE(keys[i]);
    Restart();
    const Ref<Die> die = DieWithFaces({keys[i], "Inert"});
    // Waits in the lineup during the first throw and stands beside the target during the second,
    // so abilities that look for another die find one in either place.
    const Ref<Die> neighbour = DieShowing("Inert");
    for (const char* picture : {kBare, kFull}) {
      Lay(picture);
      NextFaces({1, 2});
      Throw(die, cell(1));
      for (Ref<Cell> place : board->cells) EXPECT_LE(place->items.Count(), Cell::kCapacity);
      // Compares pointers and not texts, which works because the list holds these very constants.
      // The die may also have been destroyed by its own ability, and then there is nothing left to
      // throw a second time.
      if (picture == kFull || !die) break;
      EndTurn();
      Stand(neighbour, cell(2));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryAbility, testing::Range(0, EveryAbility::kShares));

}  // namespace
}  // namespace pebblor
