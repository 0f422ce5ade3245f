#include "runlogic/actions/die_actions.h"
#include "runlogic/board/cell/cell.h"
#include "support/fight.h"

namespace pebblor {
namespace {

using testing::UnorderedElementsAre;

TEST_F(Fight, AFloodPushesEachCellsItemsAsFarAsTheFullCellsLetThem) {
  Give(cell(0), {Ember});
  Give(cell(1), {Dew, Moss});
  Give(cell(4), {Spark});
  Give(cell(6), {Dew});
  Give(cell(7), {Ember, Ember, Ember, Ember});
  ASSERT_EQ(ItemMap(), "E DM . . / S . D EEEE");

  RunEffect(EffectCode::SpawnCellPropsAlongDirection, R"(direction:"Right")");
  // The last cell of each row keeps what it has; the one before a full cell stays, and takes what comes after.
  EXPECT_EQ(ItemMap(), ". . . MDE / . . DS EEEE");
}

TEST_F(Fight, HailStrikesTheFirstDieOfEachColumnAndPassesAnEmptyOne) {
  const Ref<Die> onStart = Stand(DieShowing("PlainEmber"), cell(0));
  const Ref<Die> further = Stand(DieShowing("PlainEmber"), cell(5));
  const Ref<Die> shielded = Stand(DieShowing("PlainEmber"), cell(7));
  const Ref<Die> shield = Stand(DieShowing("PlainEmber"), cell(3));

  RunEffect(EffectCode::SpawnCellPropsInDirection, R"(amount:4,direction:"Down")");
  const List<Ref<Die>> struck =
      Actions<DieCommandAction>().Map([](Ref<DieCommandAction> hit) { return hit->targetDie; });
  EXPECT_THAT(struck, UnorderedElementsAre(onStart, further, shield));
  EXPECT_FALSE(struck.Contains(shielded));
}

}  // namespace
}  // namespace pebblor
