/*
 * Checks the rules of the board's two rows of four cells: goal patterns, the links between cells,
 * how dice and items move, how long items last, which of them can be changed or taken, and
 * overlays. Give puts items down at once, whereas effects, changes and moves go through the action
 * queue, so Settle has to run before their result is read. The board maps list cells 0 to 3, a
 * slash and cells 4 to 7, with up to four letters for the items of a cell.
 */
#include "runlogic/board/cell/cell_item_view.h"
#include "runlogic/data/encounters/cell_effect_table.h"
#include "runlogic/data/encounters/goal_table.h"
#include "runlogic/data/texts/keyword_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/rules/overlays/cell_overlay.h"
#include "support/fight.h"

namespace pebblor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

List<int> Indices(const List<Ref<Cell>>& cells) {
  return cells.Map([](Ref<Cell> cell) { return cell->index; });
}

TEST_F(Fight, AGoalPatternIsFilledWithKindsThatTheBoardDoesNotShowYet) {
  const auto fits = [this](std::string_view text) {
    return GameUtils::PatternFitsBoard(board, New<GoalInstance>(text, text));
  };
  // Cells 1 and 5 lie one above the other, so the two embers form a column but no row. A pattern
  // may match at any place on the board where it fits.
  Give(cell(1), {Ember});
  Give(cell(5), {Ember, Dew});
  EXPECT_TRUE(fits("현\n현"));
  EXPECT_TRUE(fits(".터"));
  EXPECT_FALSE(fits("현현"));
  // Dots ask for no kind, so only the size matters: two rows of four fit, while five cells in a
  // row are too wide.
  EXPECT_TRUE(fits("....\n...."));
  EXPECT_FALSE(fits("....."));

  using Pair = std::pair<StatusKind, StatusKind>;
  // Returns the upper and the lower kind of a pattern one cell wide. It reads the pattern without
  // a null check, so it suits only texts for which one is found.
  const auto pick = [this](std::string_view text) {
    const auto pattern = GameUtils::PickUnmetGoalPattern(board, text);
    return Pair(pattern->kinds[0][0], pattern->kinds[1][0]);
  };
  // The kinds are drawn, so a single pass could miss a wrong one; thirty give it a fair chance to
  // show.
  for (int draw = 0; draw < 30; ++draw) {
    const Pair same = pick("X\nX");
    EXPECT_EQ(same.first, same.second) << "two equal placeholders ask for one kind twice";
    EXPECT_NE(same.first, Ember) << "embers stand on each other already";
    EXPECT_NE(pick("X\nY"), Pair(Ember, Ember));
  }
  EXPECT_FALSE(GameUtils::PickUnmetGoalPattern(board, "X.\n.."));
  // Cells 0 and 4 now both hold ember, dew and moss, so each of the nine pairs of these kinds
  // stands somewhere in column 0.
  Give(cell(0), {Ember, Dew, Moss});
  Give(cell(4), {Ember, Dew, Moss});
  EXPECT_TRUE(GameUtils::PickUnmetGoalPattern(board, "X\nY")) << "when every variant is met, any will do";
}

// The ring runs 0, 1, 2, 3, 7, 6, 5, 4 and back to 0, turning at the ends of the rows. The far
// corner lies in the other row, at the end further away: 7 for cell 1, 4 for cell 2.
TEST_F(Fight, CellsKnowTheirNeighboursAndTheRing) {
  struct Links {
    List<int> neighbours;
    int ringNext;
    int ringPrevious;
    int farCorner;
  };
  const Links links[] = {{{1, 4}, 1, 4, 7}, {{0, 2, 5}, 2, 0, 7}, {{1, 3, 6}, 3, 1, 4}, {{2, 7}, 7, 2, 4},
                         {{5, 0}, 0, 5, 3}, {{4, 6, 1}, 4, 6, 3}, {{5, 7, 2}, 5, 7, 0}, {{6, 3}, 6, 3, 0}};
  for (Ref<Cell> each : board->cells) {
    const Links& expected = links[each->index];
    EXPECT_EQ(Indices(each->groupCells), expected.neighbours);
    EXPECT_EQ(each->ringNext->index, expected.ringNext);
    EXPECT_EQ(each->ringPrevious->index, expected.ringPrevious);
    EXPECT_EQ(board->GetFarCornerCell(each)->index, expected.farCorner);
    // Neighbours must agree on the link: if one sees the other below, the other sees it above.
    for (Ref<Cell> other : each->groupCells) EXPECT_EQ(other->GetSideOf(each), Opposite(each->GetSideOf(other)));
  }
  EXPECT_EQ(cell(1)->GetSideOf(cell(5)), Side::Down);
  // The indices follow each other, but the cells lie at opposite ends of different rows.
  EXPECT_EQ(cell(3)->GetSideOf(cell(4)), Side::None);
  // The cells come from the edge opposite to the side that is named: Left gives 3 and 7, Down
  // gives the top row. Neither 0 nor 10 as the second argument keeps the whole edge from being
  // returned.
  EXPECT_THAT(Indices(board->GetEdgeCells(Side::Left, 0, true)), ElementsAre(3, 7));
  EXPECT_THAT(Indices(board->GetEdgeCells(Side::Down, 10, false)), testing::UnorderedElementsAre(0, 1, 2, 3));
}

TEST_F(Fight, DiceShiftRoundTheRingInLine) {
  struct Case {
    List<int> from;
    bool forward;
    List<int> to;
  };
  // A die may enter a cell that another is just leaving: going forward, dice on 0, 1 and 4 land on
  // 1, 2 and 0. On a full board there is no gap to move into, and all stay.
  const Case cases[] = {
      {{0, 1, 4}, true, {1, 2, 0}},
      {{3, 5}, true, {7, 4}},
      {{0, 1, 4}, false, {4, 0, 5}},
      {{0, 1, 2, 3, 4, 5, 6, 7}, true, {0, 1, 2, 3, 4, 5, 6, 7}},
  };
  for (const Case& c : cases) {
    Restart();
    const auto dice = c.from.Map([this](int index) { return Stand(DieShowing("PlainDew"), cell(index)); });
    c.forward ? board->ShiftDiceForward() : board->ShiftDiceBackward();
    EXPECT_EQ(dice.Map(&PlaceOf), c.to);
    // Die and cell refer to each other, and a shift has to update both.
    for (Ref<Die> die : dice) EXPECT_TRUE(die->cell->OccupantDie() == die);
  }
}

TEST_F(Fight, ItemsTravelBetweenCells) {
  struct Case {
    void (*move)(Board& board);
    std::string_view result;
  };
  // Cells 0 and 4 are full at the start, so a rotation has to empty the cells before it fills
  // them, or the moss would find no room on cell 0. RotateItemsAroundCell moves only the items of
  // the neighbours, here 1 and 4, and leaves the embers in the middle. QueueItemTransfer changes
  // nothing, because its target is full.
  const Case cases[] = {
      {[](Board& b) { b.RotateItemsForward(); }, "MMMM EEEE D . / . . . ."},
      {[](Board& b) { b.RotateItemsBackward(); }, "D . . . / EEEE MMMM . ."},
      {[](Board& b) { b.RotateItemsAroundCell(b.cells[0]); }, "EEEE MMMM . . / D . . ."},
      {[](Board& b) { b.QueueCoroutineAndRun({&b, &Board::ShiftItemsAlongRing}); }, "MMMM EEEE D . / . . . ."},
      {[](Board& b) { b.QueueCoroutineAndRun({&b, &Board::SwapItemsWithFacing}); }, "MMMM . . . / EEEE D . ."},
      {[](Board& b) { b.QueueItemTransfer(b.cells[1]->items[0], b.cells[1], b.cells[0], nullptr); },
       "EEEE D . . / MMMM . . ."},
      {[](Board& b) { b.QueueCoroutineAndRun({&b, &Board::ConsumeOnCellsRoutine}, "cells:[0,1]"); },
       ". . . . / MMMM . . ."},
  };
  for (const Case& c : cases) {
    board->ResetCells();
    Give(cell(0), {Ember, Ember, Ember, Ember});
    Give(cell(1), {Dew});
    Give(cell(4), {Moss, Moss, Moss, Moss});
    c.move(*board);
    Settle();
    EXPECT_EQ(ItemMap(), c.result);
  }
}

TEST_F(Fight, AShuffleSendsEveryItemToAnotherCellAndASingleCellIsLeftAlone) {
  const Ref<Die> die = Stand(DieShowing("PlainDew"), cell(7));
  Give(cell(0), {Ember, Ember, Ember, Ember});
  Give(cell(1), {Dew, Dew, Dew, Dew});
  board->ShuffleItems({cell(0)}, die, nullptr);
  // With two cells only one result is possible: each item must leave its own cell, so the two full
  // stacks change places. The call above has no other cell to send items to and does nothing.
  board->ShuffleItems({cell(0), cell(1)}, die, nullptr);
  Settle();
  EXPECT_EQ(ItemMap(), "DDDD EEEE . . / . . . .");
}

TEST_F(Fight, PlainItemsVanishAtANewTurnAndPersistentOnesStay) {
  const auto items = Give(cell(0), {Ember, Dew, Moss, Ash});
  // The ember has no protection and goes at the first turn. The persistent dew stays through both,
  // the moss is spared once by skipOnce, and the spent ash is still there after both.
  items[1]->MakePersistent();
  items[2]->skipOnce = true;
  items[3]->MarkSpent();
  Give(cell(1), {Spark});
  // This skip belongs to the cell and lasts one turn: the spark outlives the first EndTurn and
  // goes with the second.
  cell(1)->SkipNextItemExpiry();

  EndTurn();
  EXPECT_EQ(ItemMap(), "DMA S . . / . . . .");
  EndTurn();
  EXPECT_EQ(ItemMap(), "DA . . . / . . . .");
  // A view must go with its item; two items are left, so two views.
  EXPECT_EQ(FindObjectsOfType<CellItemView>().Count(), 2);
}

TEST_F(Fight, TimedItemsCountDownEachRoundButNotForTheThrowThatMadeThem) {
  // This throw is still under way when the item is queued, so the counter reads 2 once it has
  // settled. The throw on cell 5 takes it to 1, the one on cell 6 to 0, and the item vanishes.
  BeginThrow(DieShowing("PlainDew"), cell(4));
  board->QueueEffects(cell(0), Ember, 1, nullptr, {.timed = true, .duration = 2});
  Settle();
  EXPECT_EQ(cell(0)->items.First()->counter, 2);
  Throw(DieShowing("PlainDew"), cell(5));
  EXPECT_THAT(Items(cell(0)), ElementsAre(Ember));
  Throw(DieShowing("PlainDew"), cell(6));
  EXPECT_THAT(Items(cell(0)), IsEmpty());
}

// A timed item is left out of the count that the cards' goals take, and its words said only when it vanishes.
TEST_F(Fight, ATimedItemCountsForNoGoalAndItsWordsSaySo) {
  const auto embers = [] { return EncounterController::Instance()->statCounts.Get(Ember); };
  const int before = embers();
  board->QueueEffects(cell(0), Ember, 1, nullptr, {.timed = true, .duration = 2});
  Settle();
  EXPECT_EQ(embers(), before);
  // The same effect without a timer raises the count, which shows that the unchanged number above
  // is due to the timer.
  board->QueueEffects(cell(1), Ember, 1, nullptr);
  Settle();
  EXPECT_EQ(embers(), before + 1);
  EXPECT_THAT(KeywordTable::Get("timed")->description, testing::HasSubstr("counts for no goal"));
}

TEST_F(Fight, HeldAndSpentItemsTakeNoChanges) {
  const auto items = Give(cell(0), {Ember, Ember, Ember, Ember});
  items[0]->Lock();
  items[1]->MarkSpent();
  // Queued before the loop, so this item becomes tar first, and the change to dew that follows
  // must leave it so.
  board->QueueCellItemChange(items[2], {.kind = Tar, .trigger = true}, nullptr);
  for (Ref<CellItem> item : items) board->QueueCellItemChange(item, {.kind = Dew, .kindOnly = true}, nullptr);
  Settle();
  EXPECT_THAT(Items(cell(0)), ElementsAre(Ember, Ember, Tar, Dew));
  // Called with false, the list leaves out the locked ember, the spent ember and the tar.
  EXPECT_THAT(cell(0)->GetItemKinds(false), ElementsAre(Dew));
}

TEST_F(Fight, AnEffectOnlyIfAbsentPlacesNothingAndIsNotCancelled) {
  Give(cell(0), {Ember});
  const Ref<Die> die = Stand(DieShowing("PlainDew"), cell(1));
  // Ember is on the cell already and Spark is not, yet with this option neither is placed, whether
  // the board or the die queues it.
  for (StatusKind kind : {Ember, Spark}) {
    board->QueueEffects(cell(0), kind, 1, nullptr, {.onlyIfAbsent = true});
    die->QueueEffects(cell(0), kind, 1, nullptr, {.onlyIfAbsent = true});
  }
  // One of the two moss is placed; after that the kind is no longer absent.
  die->QueueEffects(cell(0), Moss, 2, nullptr, {.onlyIfAbsent = true});
  Settle();
  EXPECT_THAT(Items(cell(0)), ElementsAre(Ember, Moss));
  // Placing nothing counts as a normal end of the action, not as a cancelled one.
  EXPECT_FALSE(Actions<EffectAction>().Any([](Ref<EffectAction> effect) { return effect->Cancelled(); }));
}

TEST_F(Fight, ADieCompletesAnEffectThatOnlyIfAbsentPlacesNothingButNotOneThatAFullCellTurnsAway) {
  Give(cell(0), {Ember});
  Give(cell(2), {Ember, Ember, Ember, Ember});
  const Ref<Die> die = Stand(DieShowing("PlainDew"), cell(1));
  List<std::string> completed;
  const auto note = [&completed](std::string what) {
    // The text is captured by value because the parameter is gone by the time the callback runs;
    // the list is captured by reference so that all callbacks add to the same one.
    return EffectCompletionCallback(Unowned([&completed, what](Ref<EffectAction>) { completed.Add(what); }));
  };
  die->QueueEffects(cell(0), Ember, 1, nullptr, {.onlyIfAbsent = true, .placed = note("held kind")});
  die->QueueEffects(cell(0), Spark, 1, nullptr, {.onlyIfAbsent = true, .placed = note("spark")});
  // Dew is absent from cell 2, so only the lack of room stops it, and its callback must not run.
  die->QueueEffects(cell(2), Dew, 1, nullptr, {.onlyIfAbsent = true, .placed = note("full cell")});
  die->QueueEffects(cell(0), Moss, 1, nullptr, {.onlyIfAbsent = true, .placed = note("placed")});
  Settle();
  EXPECT_THAT(completed, ElementsAre("held kind", "spark", "placed"));
}

TEST_F(Fight, DiceAndTheBoardTakeTheItemsThatTheirSelectionNames) {
  struct Case {
    ItemSelection selection;
    StatusKind kind;
    int count;
    bool byBoard;
    // No value means that the callback never ran, an empty list that it ran with nothing taken.
    // Asking the board for moss, which is not there, gives the first; asking for the reserved tar
    // gives the second.
    std::optional<Kinds> reported;
    Kinds left;
  };
  using enum ItemSelection;
  constexpr StatusKind kAny = StatusKind::None;
  // The cell holds ember, dew, ember and a reserved tar, which no row may take. LastCount with 2
  // takes the dew and the second ember; with 4 it finds only three free items and takes none,
  // while UpToCount with 9 settles for those three.
  const Case cases[] = {
      {All, kAny, 0, false, Kinds{Ember, Dew, Ember}, {Tar}},
      {LastCount, kAny, 2, false, Kinds{Dew, Ember}, {Ember, Tar}},
      {LastCount, kAny, 4, false, std::nullopt, {Ember, Dew, Ember, Tar}},
      {CountOfKind, Ember, 1, false, Kinds{Ember}, {Ember, Dew, Tar}},
      {AllOfKind, Ember, 0, false, Kinds{Ember, Ember}, {Dew, Tar}},
      {UpToCount, kAny, 9, false, Kinds{Ember, Dew, Ember}, {Tar}},
      {AllButKind, Ember, 0, false, Kinds{Dew}, {Ember, Ember, Tar}},
      {LastCount, kAny, 2, true, Kinds{Dew, Ember}, {Ember, Tar}},
      {AllOfKind, Moss, 0, true, std::nullopt, {Ember, Dew, Ember, Tar}},
      {AllOfKind, Tar, 0, true, Kinds{}, {Ember, Dew, Ember, Tar}},
  };
  const Ref<Die> die = Stand(DieShowing("PlainDew"), cell(1));
  for (const Case& c : cases) {
    // The pointer difference is the index of the row.
    SCOPED_TRACE(&c - cases);
    cell(0)->ResetItems();
    Give(cell(0), {Ember, Dew, Ember, Tar}).Last()->Reserve();
    std::optional<Kinds> reported;
    const auto action = New<MultiTargetAction>();
    action->selectionKind = c.selection;
    action->itemKind = c.kind;
    action->count = c.count;
    action->cell = cell(0);
    action->boardHandled = c.byBoard;
    action->die = c.byBoard ? nullptr : die;
    action->actor = die->actor;
    action->callback = Unowned([&reported](Ref<MultiTargetAction>, Kinds kinds) { reported = kinds; });
    QueueUnder(nullptr, action);
    Settle();
    EXPECT_EQ(reported, c.reported);
    EXPECT_EQ(Items(cell(0)), c.left);
  }
  // Gives the views of the taken items time to disappear. The last row leaves all four items, so
  // four views remain.
  RunSeconds(2);
  EXPECT_EQ(FindObjectsOfType<CellItemView>().Count(), 4);
}

TEST_F(Fight, RemovingSomeOfAKindAlwaysLeavesOne) {
  Give(cell(0), {Dew, Ember, Dew, Dew});
  // All three dew are asked for, but one is spared. It is the first, so the removal works from the
  // back.
  cell(0)->RemoveItemsOfKind(Dew, 3);
  EXPECT_THAT(Items(cell(0)), ElementsAre(Dew, Ember));
}

TEST_F(Fight, ANewOverlayRemovesTheOneThatItCovers) {
  const auto make = [] { return GameObject::Create("Overlay")->AddComponent<CellOverlay>(); };
  const Ref<CellOverlay> first = make();
  const Ref<CellOverlay> second = make();
  cell(0)->SetOverlay(first);
  // Succeeds while the overlay is still the one on its cell.
  EXPECT_TRUE(first->Reattach());
  EXPECT_FALSE(first->IsRemoved());
  cell(0)->SetOverlay(second);
  EXPECT_TRUE(first->IsRemoved());
  EXPECT_FALSE(second->IsRemoved());
}

TEST_F(Fight, RoutinesThrowRecallAndLockDiceOfTheLineup) {
  const List<Ref<Die>> dice = {DieShowing("PlainDew"), DieShowing("PlainMoss"), DieShowing("PlainEmber")};
  board->QueueCoroutineAndRun({board, &Board::LockFaceOfFirstLineupDie});
  Settle();
  EXPECT_TRUE(dice[0]->forcedFace == Face("PlainDew"));
  EXPECT_EQ(ItemMap(), ". . . . / . . . .");

  // Asks for more dice than the lineup has, so all three are thrown.
  board->QueueCoroutineAndRun({board, &Board::ThrowRandomLineupDice}, "amount:5");
  Settle();
  EXPECT_EQ(Board::DiceOn(board->cells).Count(), 3);

  board->QueueCoroutineAndRun({board, &Board::CommandRandomDiceRoutine}, "amount:2");
  Settle();
  EXPECT_EQ(lineup->readyDice.Count(), 2);
  // Which two dice come back is random, so the check ties the two facts together: a die without a
  // cell has sealed faces, and the one still on the board has none.
  for (Ref<Die> die : dice) EXPECT_EQ(die->HasSealedFaces(), !die->cell);
}

}  // namespace
}  // namespace pebblor
