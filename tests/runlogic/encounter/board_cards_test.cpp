/*
 * Runs a table of cards, each against dice or items laid out for it, and checks what the card
 * leaves behind. A case puts dice in the hand or on cells, or items on cells, calls Claim, and
 * then reads seals, forced faces, the lineup, places or the item map. Claim returns only after the
 * queue and the travelling pieces have had their time, so the checks see the finished result.
 */
#include <functional>

#include "runlogic/actions/roll_actions.h"
#include "runlogic/board/cell/cell_item.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/encounter/dice_lineup.h"
#include "support/fight.h"

namespace pebblor {
namespace {

using testing::ElementsAre;

/// The cards that act on the dice and items of the board, claimed in a fight set up for each, do what they say.
class BoardCards : public Fight {
 public:
  void Claim(std::string_view id) {
    const Ref<ChallengeDefinition> card = ChallengeTable::challenges.Find(id);
    // A failed assertion leaves only this function, so after an unknown id the calling case still
    // runs its own expectations; the id in the message explains their failures.
    ASSERT_TRUE(card) << id;
    encounter->CompleteChallenge(card);
    Settle();
    // Rocks, hail and floods travel over the board on their own after the queue has handed them on.
    RunSeconds(kTravelSeconds);
    // Finishes whatever was queued during those seconds, before the case looks at the board.
    Settle();
  }

  // These dice are not placed on a cell, and the list keeps the order they were made in, which the
  // cases for the first and the last die rely on.
  List<Ref<Die>> InHand(int count) {
    List<Ref<Die>> dice;
    for (int i = 0; i < count; ++i) dice.Add(DieShowing("PlainEmber"));
    return dice;
  }

  // The result follows the order of the given cells: with {1, 5, 6}, dice[1] is the die on cell 5.
  List<Ref<Die>> OnBoard(const List<int>& cells) {
    List<Ref<Die>> dice;
    for (int index : cells) dice.Add(Stand(DieShowing("PlainEmber"), cell(index)));
    return dice;
  }

  bool InLineup(Ref<Die> die) const { return lineup->readyDice.Contains(die->actor); }

  static int CountOf(const List<Ref<Die>>& dice, bool (*holds)(Ref<Die>)) {
    return dice.Where([holds](Ref<Die> die) { return holds(die); }).Count();
  }
  static bool Forced(Ref<Die> die) { return static_cast<bool>(die->forcedFace); }
  static bool Sealed(Ref<Die> die) { return die->HasSealedFaces(); }
  // Looks for a roll action that names this die as its source, so it holds even for a die that is
  // back in the hand.
  static bool Thrown(Ref<Die> die) {
    return Actions<RollAction>().Any([&](auto roll) { return roll->sourceDie == die; });
  }

  static constexpr float kTravelSeconds = 4.0f;
};

TEST_F(BoardCards, EachCardDoesWhatItsTextSays) {
  // Where a case checks a count and not a certain die, as with one sealed out of three, it leaves
  // open which die the card picks.
  const struct {
    std::string_view card;
    std::function<void(BoardCards&)> play;
  } cases[] = {
      {"a-pecking-crow",
       [](BoardCards& f) {
         const auto dice = f.OnBoard({1, 5, 6});
         f.Claim("a-pecking-crow");
         EXPECT_EQ(CountOf(dice, Sealed), 1);
       }},
      {"two-pecking-crows",
       [](BoardCards& f) {
         const auto dice = f.OnBoard({1, 5, 6});
         f.Claim("two-pecking-crows");
         EXPECT_EQ(CountOf(dice, Sealed), 2);
       }},
      {"a-cold-snap",
       [](BoardCards& f) {
         const auto dice = f.OnBoard({0, 2, 6});
         f.Claim("a-cold-snap");
         EXPECT_EQ(CountOf(dice, Sealed), 3);
         EXPECT_TRUE(dice[0]->IsCurrentFaceSealed()) << "the face that it shows";
       }},
      {"a-crow-shoos-you",
       [](BoardCards& f) {
         const auto dice = f.OnBoard({1});
         f.Claim("a-crow-shoos-you");
         EXPECT_TRUE(Sealed(dice[0]));
         EXPECT_TRUE(f.InLineup(dice[0]) && f.cell(1)->IsEmpty()) << "and it goes back to the hand";
       }},
      {"same-again",
       [](BoardCards& f) {
         const auto dice = f.OnBoard({1, 6});
         f.Claim("same-again");
         EXPECT_TRUE(f.InLineup(dice[0]) && f.InLineup(dice[1]));
         EXPECT_EQ(CountOf(dice, Forced), 2) << "each keeps the face it showed";
       }},
      {"old-habits",
       [](BoardCards& f) {
         const auto dice = f.OnBoard({1, 2, 6});
         f.Claim("old-habits");
         EXPECT_TRUE(f.InLineup(dice[0]) && f.InLineup(dice[1]) && f.InLineup(dice[2]));
         // All three dice return but just two keep their faces, unlike the card before, which
         // forces each die it sends back.
         EXPECT_EQ(CountOf(dice, Forced), 2);
       }},
      {"steady-hands",
       [](BoardCards& f) {
         const auto dice = f.InHand(3);
         f.Claim("steady-hands");
         EXPECT_EQ(CountOf(dice, Forced), 2);
       }},
      {"sure-footing",
       [](BoardCards& f) {
         const auto dice = f.InHand(3);
         f.Claim("sure-footing");
         EXPECT_EQ(CountOf(dice, Forced), 3);
       }},
      {"first-in-line",
       [](BoardCards& f) {
         const auto dice = f.InHand(3);
         f.Claim("first-in-line");
         EXPECT_TRUE(Forced(dice[0]));
         EXPECT_FALSE(Forced(dice[1]) || Forced(dice[2]));
       }},
      {"set-in-stone",
       [](BoardCards& f) {
         const auto items = f.Give(f.cell(2), {Ember, Dew});
         f.Claim("set-in-stone");
         EXPECT_TRUE(items[0]->persistent && items[1]->persistent);
       }},
      {"a-slow-fade",
       [](BoardCards& f) {
         const auto items = f.Give(f.cell(2), {Ember, Dew});
         f.Claim("a-slow-fade");
         EXPECT_TRUE(items[0]->timed && items[1]->timed);
         EXPECT_EQ(items[0]->counter, 3);
       }},
      {"pebbles-come-home",
       [](BoardCards& f) {
         const Ref<Die> pebble = f.Stand(f.Join("DieKind005"), f.cell(0));
         const Ref<Die> other = f.Stand(f.Join("DieKind008"), f.cell(5));
         f.Claim("pebbles-come-home");
         EXPECT_TRUE(f.InLineup(pebble) && f.cell(0)->IsEmpty());
         // The second die is of another kind and must stay on cell 5, which shows that the card
         // does not simply clear the board.
         EXPECT_EQ(PlaceOf(other), 5);
       }},
      {"a-sudden-gust",
       [](BoardCards& f) {
         const auto dice = f.InHand(3);
         f.Claim("a-sudden-gust");
         EXPECT_EQ(CountOf(dice, Thrown), 1);
         // PlaceOf is negative for a die that stands on no cell, so this counts the dice on the
         // board.
         EXPECT_EQ(dice.Where([](Ref<Die> die) { return PlaceOf(die) >= 0; }).Count(), 1) << "it lands somewhere";
       }},
      {"an-eager-pup",
       [](BoardCards& f) {
         const auto dice = f.InHand(3);
         f.Claim("an-eager-pup");
         EXPECT_TRUE(Thrown(dice[2]));
         // The throw goes to the last die in hand order, and the two before it must be left alone.
         EXPECT_FALSE(Thrown(dice[0]) || Thrown(dice[1]));
         EXPECT_TRUE(f.InLineup(dice[2])) << "and it comes back to the hand";
       }},
      {"a-falling-rock",
       [](BoardCards& f) {
         // Cells 1 and 5 lie in different rows of four, so the die on 5 shows that the rock keeps
         // to the first row.
         const auto dice = f.OnBoard({1, 5});
         f.Claim("a-falling-rock");
         EXPECT_TRUE(Sealed(dice[0])) << "whichever end it comes from, the first row holds one die";
         EXPECT_FALSE(Sealed(dice[1]));
       }},
      {"hailstones",
       [](BoardCards& f) {
         const auto dice = f.OnBoard({4, 5, 6, 7});
         f.Claim("hailstones");
         EXPECT_EQ(CountOf(dice, Sealed), 2);
       }},
      {"a-hungry-goat",
       [](BoardCards& f) {
         f.Give(f.cell(1), {Ember});
         f.Give(f.cell(5), {Dew, Moss});
         f.Claim("a-hungry-goat");
         // The map lists cells 0 to 3, a slash, then cells 4 to 7, with a dot for an empty one.
         // The single Ember on cell 1 stays, and both items on cell 5 are gone.
         EXPECT_EQ(f.ItemMap(), ". E . . / . . . .");
       }},
      {"a-flash-flood",
       [](BoardCards& f) {
         f.Give(f.cell(0), {Ember});
         f.Give(f.cell(5), {Dew});
         f.Claim("a-flash-flood");
         // Each item ends in the last cell of its own row: Ember goes from 0 to 3 and Dew from 5
         // to 7.
         EXPECT_EQ(f.ItemMap(), ". . . E / . . . D");
       }},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.card);
    // The cases share one fixture object, so without a restart the dice, items and seals of one
    // card would count in the next.
    Restart();
    each.play(*this);
  }
}

}  // namespace
}  // namespace pebblor
