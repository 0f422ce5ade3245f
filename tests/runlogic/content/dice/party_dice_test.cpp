/*
 * Plays dice of the catalogue on a board of two rows of four cells and checks what they leave
 * behind. `ItemMap` writes cells 0 to 3 before the slash and 4 to 7 after it, so cell 1 faces cell
 * 5. A test builds a die with `Plain` or `Join`, stands or throws it, and then reads items,
 * places, seals or run status. The result of a throw can be read at once, but commands and effects
 * queued by hand need `Settle` first. Independent cases within one test are kept apart by
 * `Restart`, which clears what the case before left on the board.
 */
#include "runlogic/actions/die_actions.h"
#include "runlogic/content/dice/companion_die.h"
#include "runlogic/content/dice/items/tending_dice.h"
#include "runlogic/content/dice/items/watching_dice.h"
#include "runlogic/content/dice/moves/following_dice.h"
#include "runlogic/content/dice/moves/knocking_dice.h"
#include "runlogic/content/dice/party/sealing_dice.h"
#include "runlogic/content/dice/party/summoning_die.h"
#include "runlogic/content/dice/rolls/steered_dice.h"
#include "runlogic/rules/objects/sprite_board_object.h"
#include "runlogic/rules/statuses/status_keys.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/run_status_list.h"
#include "runlogic/save/archive.h"
#include "runlogic/save/save_record.h"
#include "support/fight.h"

namespace pebblor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PartyDice : public Fight {
 protected:
  /// A die of the catalogue with one face all round, so that only its trait varies.
  Ref<Die> Plain(std::string_view name, int level = 0, std::string_view face = "PlainEmber") {
    // The die joins with its catalogue faces, and these are then overwritten. Tests about a die's
    // own faces or scripts therefore call `Join` directly.
    const Ref<Die> die = Join(name, level);
    die->SetAllFaces(Face(face));
    return die;
  }

  // Queues the strike without running it, so several dice can be struck before one `Settle`. Seals
  // must not be read before that call.
  static void Seal(Ref<Die> die) { die->QueueDieCommand(nullptr); }
};

// Each row gives the die, its level and face, and the whole board expected afterwards. In the
// first row cell 1 ends with two Embers, and cell 5 still has its Dew and Spark.
TEST_F(PartyDice, ThrownAmongNeighbours) {
  struct Case {
    const char* die;
    int level;
    const char* face;
    const char* items;
  };
  // Dice that drop Moss stand on cells 0 and 5, cell 5 holds a Dew and a Spark, and the die is thrown last, at cell 1.
  const Case cases[] = {
      {"DieKind002", 2, "PlainEmber", ". EE . . / . DS . ."},  {"DieKind032", 0, "PlainEmber", ". E . . / . DS . ."},
      {"DieKind032", 0, "PlainDew", ". DDDD . . / . DS . ."},  {"DieKind036", 0, "PlainEmber", ". E . . / . DSM . ."},
      {"DieKind036", 2, "PlainEmber", "M E . . / . DSM . ."},  {"DieKind041", 2, "PlainEmber", ". EE . . / . DS . ."},
      {"DieKind043", 0, "PlainSpark", ". . . . / . D . ."},    {"DieKind053", 0, "PlainEmber", ". EDS . . / . DS . ."},
      {"DieKind055", 0, "PlainDew", ". DEM . . / . DS . ."},   {"DieKind055", 2, "PlainDew", ". DEDM . . / . DS . ."},
      {"DieKind060", 0, "PlainEmber", ". EEE . . / . DS . ."}, {"DieKind060", 1, "PlainEmber", ". E . . / . DS . ."},
  };
  for (const Case& each : cases) {
    Restart();
    // Standing a die drops nothing: the first row expects no M although both neighbours show Moss.
    // An M in an expected map is thus the work of the thrown die.
    for (int index : {0, 5}) Stand(DieShowing("PlainMoss"), cell(index));
    Give(cell(5), {Dew, Spark});
    Throw(Plain(each.die, each.level, each.face), cell(1));
    EXPECT_EQ(ItemMap(), each.items) << each.die << " at level " << each.level;
  }
}

TEST_F(PartyDice, TheTagalongsFilledFacesComeBackFromItsRecordAndUnknownOnesLeaveItsLevels) {
  // Faces are compared by their ability keys, in order, so the two dice need not share face
  // objects.
  const auto abilities = [](Ref<Die> die) {
    return die->baseFaces.Map([](Ref<DieFace> face) { return face->abilityKey; });
  };
  // The new die joins without a level being named, so the level checked below has to come out of
  // the record.
  const auto loaded = [this](Ref<SaveRecord> record) {
    const Ref<Die> die = Join("DieKind002");
    die->LoadSaveRecord(record, false);
    return die;
  };
  for (const int level : {0, 1}) {
    Restart();
    const auto tagalong = Join("DieKind002", level).As<DieKind002>();
    // Taken before the fill, since these are the faces that the fallback at the end has to bring
    // back.
    const List<std::string> ownFaces = abilities(tagalong);
    tagalong->FillFacesWithFixedFace();
    // As the save file holds it.
    Ref<SaveRecord> stored;
    // The record goes through JSON text and back, not just through memory, so a value that the
    // text form loses would show here.
    Archive::FromJson(Json::Parse(Archive::ToJson(tagalong->ToSaveRecord()).Dump()), stored);

    const Ref<Die> restored = loaded(stored);
    EXPECT_EQ(restored->level, level);
    EXPECT_EQ(abilities(restored), List<std::string>::Filled(kFaceCount, "PlainEmber")) << level;
    // The restored faces must also work when rolled: one Ember on cell 1 and nothing elsewhere.
    Throw(restored, cell(1));
    EXPECT_EQ(ItemMap(), ". E . . / . . . .") << level;

    // With keys that match no face, loading has to fall back to the faces of the saved level. At
    // level 1 that means those of level 1, and neither the filled ones nor an error.
    stored->entries.Set("faces", Json::ArrayOf(List<std::string>::Filled(kFaceCount, "no-such-face")));
    EXPECT_EQ(abilities(loaded(stored)), ownFaces) << level;
  }
}

TEST_F(PartyDice, TheWardenIsArmedWhileItIsHeldAndWarnsOfIt) {
  const auto warden = Plain("DieKind139").As<DieKind139>();
  // A function and not a stored value, because the status has to be looked up afresh after each
  // change of the lift.
  const auto warning = [] { return RunStatusList::Instance()->FindByKey(StatusKey::kDieKindFlag).Exists(); };
  // The flag and the status both follow the lift directly, with no `Settle` in between.
  warden->actor->SetLifted(true);
  EXPECT_TRUE(warden->armed);
  EXPECT_TRUE(warning());
  warden->actor->SetLifted(false);
  EXPECT_FALSE(warden->armed);
  EXPECT_FALSE(warning());
}

// The sight runs from cell 0 along the first row. Cell 2 holds the nearest die and gains a Dew
// beside its Moss; cell 3 lies behind it and cell 4 in the other row, so each has just its own
// Moss.
TEST_F(PartyDice, TheLookoutFeedsOnlyTheFirstDieInItsSight) {
  const auto lookout = Stand(Plain("DieKind001"), cell(0)).As<DieKind001>();
  lookout->SetFacing(Side::Right);
  for (int index : {2, 3, 4}) Throw(DieShowing("PlainMoss"), cell(index));
  EXPECT_EQ(ItemMap(), ". . MD M / M . . .");
}

TEST_F(PartyDice, TheSmelterThrownFirstMeltsSparksForOneTurn) {
  const Ref<Die> smelter = Plain("DieKind004");
  const Ref<Die> sparkler = DieShowing("PlainSpark");
  Throw(smelter, cell(0));
  Throw(sparkler, cell(1));
  // Luck picks the kind that replaces the Spark, so each of the three is accepted.
  EXPECT_THAT(Items(cell(1)), ElementsAre(testing::AnyOf(Ember, Dew, Moss)));
  EndTurn();
  // The same die on the same cell now leaves exactly one Spark. The melting has ended with the
  // turn, and the item of the first throw is no longer there.
  Throw(sparkler, cell(1));
  EXPECT_THAT(Items(cell(1)), ElementsAre(Spark));
}

// The limpet is pushed from cell 2 to 3 and leaves two Moss there. The die on cell 0 has no cell
// to its left, so it stays and drops no Dew.
TEST_F(PartyDice, AShoveMovesNeighboursAndTheLimpetRollsForIt) {
  const Ref<Die> limpet = Stand(Plain("DieKind006", 0, "PlainMoss"), cell(2));
  const Ref<Die> atTheEdge = Stand(DieShowing("PlainDew"), cell(0));
  Throw(Plain("DieKind057", 1), cell(1));
  EXPECT_EQ(PlaceOf(limpet), 3);
  EXPECT_EQ(PlaceOf(atTheEdge), 0);
  EXPECT_EQ(ItemMap(), ". E . MM / . . . .");
}

TEST_F(PartyDice, TheCriticBlocksOrForcesTheFacingDiesFace) {
  for (int level : {0, 2}) {
    Restart();
    const Ref<Die> other = DieWithFaces({"PlainDew", "PlainMoss"});
    // The last argument is the face to roll, counted from 1, so the die shows Moss and not Dew
    // when the critic lands across from it.
    Throw(other, cell(5), 2);
    Throw(Plain("DieKind028", level), cell(1));
    EXPECT_EQ(level == 0 ? other->blockedFace : other->forcedFace, Face("PlainMoss"));
    // The other slot must stay empty: level 0 blocks without forcing, and level 2 forces without
    // blocking.
    EXPECT_FALSE(level == 0 ? other->forcedFace : other->blockedFace);
  }
}

TEST_F(PartyDice, TheMoleBurrowsOnceATurnAndRollsAboveGround) {
  const Ref<Die> mole = Plain("DieKind033", 0, "PlainMoss");
  Throw(mole, cell(0));
  Throw(DieShowing("PlainDew"), cell(1));
  // Remembered so that the last check can tell whether a second throw moves the mole again.
  const Ref<Cell> hole = mole->cell;
  // The mole has left cell 0 and cell 1 is taken, so its new place must be 2 or higher.
  ASSERT_GT(PlaceOf(mole), 1);
  // The cell, the die and its actor each record the position, and a move has to keep all three in
  // step.
  EXPECT_TRUE(cell(0)->IsEmpty() && hole->occupant == mole->actor && mole->actor->cell == hole);
  EXPECT_THAT(Items(hole), ElementsAre(Moss));
  // A mole left below the board would have the right cell but the wrong height.
  EXPECT_NEAR(mole->actor->CachedTransform()->Position().y, hole->standPoint->Position().y, 0.001f);
  // No turn has ended, so this throw must leave the mole where it is, even though it lands on the
  // cell that the mole came from.
  Throw(DieShowing("PlainDew"), cell(0));
  EXPECT_EQ(mole->cell, hole);
}

// With Dew up, the dancer drops D on cell 0, the other die drops M on cell 1, and then they swap.
// The dancer rolls again on cell 1, which makes MD, while the other die drops nothing on cell 0.
// With Ember up, both stay.
TEST_F(PartyDice, TheDancerTradesPlacesOnlyWhileItShowsDew) {
  for (const bool showsDew : {true, false}) {
    Restart();
    const Ref<Die> dancer = Plain("DieKind056", 0, showsDew ? "PlainDew" : "PlainEmber");
    const Ref<Die> other = DieShowing("PlainMoss");
    Throw(dancer, cell(0));
    Throw(other, cell(1));
    EXPECT_EQ(PlaceOf(other), showsDew ? 0 : 1);
    EXPECT_EQ(ItemMap(), showsDew ? "D MD . . / . . . ." : "E M . . / . . . .");
  }
}

TEST_F(PartyDice, TheSweetheartLeapsAfterItsPartner) {
  const Ref<Die> sweetheart = Plain("DieKind054", 0, "PlainDew");
  const Ref<Die> other = DieShowing("PlainMoss");
  Throw(sweetheart, cell(0));
  // The partner is chosen at the throw, while the other die is still off the board. The rest of
  // the test depends on this choice, so it stops here if it is wrong.
  ASSERT_EQ(sweetheart.As<DieKind054>()->partner, other);
  Throw(other, cell(7));
  // Cell 7 is a corner, with 3 across from it and 6 beside it; either may be the landing place.
  EXPECT_THAT(PlaceOf(sweetheart), testing::AnyOf(3, 6));
  EXPECT_THAT(Items(sweetheart->cell), ElementsAre(Dew));
}

TEST_F(PartyDice, TheBodyguardsReachGrowsWithItsLevel) {
  for (int level = 0; level <= 2; ++level) {
    Restart();
    // The order of the list is the order in which the reach grows: the bodyguard itself, the die
    // across, the die beside it.
    const List<Ref<Die>> dice = {Stand(Plain("DieKind048", level), cell(1)), Stand(DieShowing("PlainDew"), cell(5)),
                                 Stand(DieShowing("PlainDew"), cell(2))};
    for (Ref<Die> die : dice) Seal(die);
    Settle();
    // A die is sealed when its index is above the level. At level 1 indexes 0 and 1 are spared and
    // index 2 is sealed.
    for (int i = 0; i < dice.Count(); ++i) EXPECT_EQ(dice[i]->HasSealedFaces(), i > level) << level << " " << i;
    // After guarding the others, the bodyguard has to be back on its own stand point.
    EXPECT_NEAR(Distance(dice[0]->actor->CachedTransform()->Position(), cell(1)->standPoint->Position()), 0, 0.001f);
  }
}

TEST_F(PartyDice, HealersUnsealOnTheBoardAndInTheLineup) {
  const Ref<Die> standing = Stand(DieShowing("PlainDew"), cell(5));
  const Ref<Die> waiting = DieShowing("PlainDew");
  for (Ref<Die> die : {standing, waiting}) die->SealRandomFace();
  Throw(Plain("DieKind042"), cell(3));
  // The first healer reaches the lineup and not the board, so the standing die must still be
  // sealed here for the second healer to have work.
  EXPECT_TRUE(standing->HasSealedFaces() && !waiting->HasSealedFaces());
  Throw(Plain("DieKind030", 2, "PlainMoss"), cell(1));
  EXPECT_FALSE(standing->HasSealedFaces());
  // The Ember is the second healer's doing: its own faces are Moss, and the standing die was never
  // thrown.
  EXPECT_THAT(Items(cell(5)), ElementsAre(Ember));
}

TEST_F(PartyDice, TheDormouseWakesAtTheSixthItemOfEachTurn) {
  const Ref<Die> dormouse = Plain("DieKind040");
  const Ref<Die> other = DieShowing("PlainDew");
  EndTurn();
  Throw(other, cell(0));
  // The throw dropped one item and these four make five, one short of waking the die.
  other->QueueEffects(nullptr, Moss, 4, nullptr);
  Settle();
  EXPECT_FALSE(dormouse->actor->stateFlags.IsInteractive());
  // The sixth item of the turn. The dormouse can now be thrown, until the next turn puts it back
  // to sleep.
  other->QueueEffects(cell(7), Moss, 1, nullptr);
  Settle();
  Throw(dormouse, cell(3));
  EXPECT_EQ(PlaceOf(dormouse), 3);
  EndTurn();
  EXPECT_FALSE(dormouse->actor->stateFlags.IsInteractive());
}

TEST_F(PartyDice, WhatIsLeftInTheNextTurn) {
  Throw(Plain("DieKind043", 0, "PlainSpark"), cell(7));
  EndTurn();
  // Luck picks the cell, so the test counts the letter E in the map. The die itself shows Spark.
  EXPECT_EQ(std::ranges::count(ItemMap(), 'E'), 1);

  Restart();
  Throw(Plain("DieKind044", 1), cell(0));
  Throw(Plain("DieKind031", 0, "PlainDew"), cell(1));
  Give(cell(3), {Moss});
  EndTurn();
  // Sparks stand on the cells of the two thrown dice, while the Moss placed by hand on cell 3 is
  // gone.
  EXPECT_EQ(ItemMap(), "S S . . / . . . .");
}

TEST_F(PartyDice, TheFrostPausesAfterItsSweepOnlyUpToItsLastLevel) {
  // Above its last level the frost keeps no cell, so its sweep has nothing to show and nothing to wait for.
  for (const auto& [level, pausing] : {std::pair{0, true}, {3, false}}) {
    Restart();
    const Ref<Die> frost = Plain("DieKind044");
    // The level is set on a die that has already joined, which lets the test reach a level above
    // the last.
    frost->level = level;
    Throw(frost, cell(0));
    // `EndTurn` would run to the end of the turn; the test has to look at the sweep while it is
    // still in progress.
    encounter->NextTurn();
    // Finds the frost's hops whose motion is over. Such an action can still be waiting out its
    // pause, so `sequenceFinished` and `done` are separate questions.
    const auto sweep = [frost] {
      return Actions<DieSignalAction>().Where(
          [frost](Ref<DieSignalAction> hop) { return hop->die == frost && hop->routine && hop->sequenceFinished; });
    };
    ASSERT_TRUE(RunUntil([&] { return !sweep().IsEmpty(); }, 10)) << "at level " << level;
    RunSeconds(0.1f);
    // Shortly after the motion ends, level 0 is still pausing and not done, while level 3 has no
    // pause and is done.
    EXPECT_EQ(sweep().First()->done, !pausing) << "at level " << level;
    Settle();
  }
}

TEST_F(PartyDice, TheFizzSharesAPotionWithTheDiceThatItsLevelReaches) {
  struct Case {
    int level;
    /// The dice left standing on cells 0, 2 and 5, which flank and face the fizz on cell 1.
    const char* standing;
  };
  const Case cases[] = {{0, "0 2"}, {1, "0 2"}, {2, ""}, {3, "0 2 5"}};
  for (const Case& each : cases) {
    Restart();
    for (int index : {0, 2, 5}) Stand(DieShowing("PlainMoss"), cell(index));
    const Ref<Die> fizz = Plain("DieKind046");
    Throw(fizz, cell(1));
    // Raised after the throw, so the landing is the same in every case and the level matters for
    // the potion alone.
    fizz->level = each.level;
    ConsumableInventory::Instance()->AddById("Nudge");
    // The consumable just added is taken to be the last sprite object on the board, so nothing
    // else may be added between these lines.
    board->spriteObjects.Last()->TryUseOnDie(fizz->actor);
    Settle();
    std::string standing;
    for (int index : {0, 2, 5}) {
      // Joins the occupied cells with spaces: with dice on 0 and 2 the text grows from "" to "0"
      // to "0 2".
      if (!cell(index)->IsEmpty()) standing += (standing.empty() ? "" : " ") + std::to_string(index);
    }
    // The fizz leaves at each level tried, even at 3, where the others all stay.
    EXPECT_FALSE(fizz->cell) << "at level " << each.level;
    EXPECT_EQ(standing, each.standing) << "at level " << each.level;
  }
}

TEST_F(PartyDice, TheHenLeavesOneMinionATurnAndNoneAfterTheFight) {
  const auto hen = Plain("DieKind027").As<DieKind027>();
  for (int index : {0, 5}) {
    Throw(hen, cell(index));
    EndTurn();
    // On the second pass the list holds cell 5 alone, so the minion left on cell 0 a turn earlier
    // must be gone.
    EXPECT_THAT(hen->GetMinionCells(), ElementsAre(cell(index)));
    EXPECT_EQ(board->SpecialDice().Count(), 1);
  }
  FinishEncounter();
  EXPECT_THAT(hen->minions, IsEmpty());
}

TEST_F(PartyDice, TheFirecrackerFreesCellsUntilTheNextTurn) {
  const Ref<Die> facing = DieShowing("PlainDew");
  const Ref<Die> firecracker = Plain("DieKind041", 1);
  Throw(facing, cell(5));
  Throw(firecracker, cell(1));
  // The die across from the firecracker is removed along with it, which frees both cells.
  EXPECT_TRUE(cell(1)->IsEmpty() && cell(5)->IsEmpty());
  EndTurn();
  Throw(facing, cell(2));
  EXPECT_EQ(PlaceOf(facing), 2);
}

TEST_F(PartyDice, TheBarkeepBringsFlasksAndKeepsItsCell) {
  const Ref<Die> barkeep = Plain("DieKind037", 1);
  // Emptied after the barkeep has joined and before the fight starts, so the two flasks counted
  // below come from that start.
  ConsumableInventory::Instance()->Reset();
  StartEncounter();
  EXPECT_EQ(ConsumableInventory::Instance()->Count(), 2);
  Throw(barkeep, cell(2));
  EndTurn();
  EXPECT_EQ(PlaceOf(barkeep), 2);
}

// A script lasts for one call: `GetAllowedFaces` uses it up, so calling it just to look changes
// the next roll. The first call gives face 2, and the second gives every face, the sealed face 1
// included.
TEST_F(PartyDice, ScriptsAndHabitsNarrowOneRoll) {
  const auto scout = Join("DieKind034", 2).As<DieKind034>();
  scout->EnqueueLevelFace();
  scout->sealedFaces = {1};
  EXPECT_THAT(scout->GetAllowedFaces(nullptr), ElementsAre(2));
  EXPECT_EQ(scout->GetAllowedFaces(nullptr), AllFaceNumbers());

  const auto bouncer = Join("DieKind057").As<DieKind057>();
  bouncer->QueueScriptedFaces();
  EXPECT_THAT(bouncer->GetAllowedFaces(nullptr), ElementsAre(1, 2, 3));

  const Ref<Die> stickler = Join("DieKind047");
  Throw(stickler, cell(0), 3);
  // The stickler showed face 3 when it was recalled, and that is the one face it allows next.
  stickler->QueueDieValue(nullptr);
  Settle();
  EXPECT_THAT(stickler->GetAllowedFaces(nullptr), ElementsAre(3));
}

TEST_F(PartyDice, TheBonsaiGrowsForOneFight) {
  const auto bonsai = Join("DieKind045").As<DieKind045>();
  bonsai->PromoteFirstRow();
  bonsai->PromoteSideRow();
  bonsai->PromoteSecondRow();
  EXPECT_EQ(bonsai->currentFaces.First(), Face("ThrowKinds132Own"));
  EXPECT_EQ(bonsai->currentFaces.Last(), Face("PromoteSecondRow"));
  StartEncounter();
  // The growth went into `currentFaces`; the definition keeps the original faces, and the start of
  // a fight restores them.
  EXPECT_EQ(bonsai->currentFaces, bonsai->definition->faces);
}

}  // namespace
}  // namespace pebblor
