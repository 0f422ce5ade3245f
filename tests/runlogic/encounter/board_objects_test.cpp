/*
 * Places objects on cells of the board, clicks them, and checks how dice and items move. Place
 * builds an object with a tile for each cell, and Click sends it a pointer event and lets the
 * fight settle, so expectations can follow directly.
 */
#include "engine/scene/transform.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/actions/roll_actions.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/encounter/board_objects/board_object_kinds.h"
#include "runlogic/rules/objects/board_footprint_tile.h"
#include "support/fight.h"

namespace pebblor {
namespace {

class BoardObjects : public Fight {
 protected:
  template <class Kind>
  Ref<Kind> Place(const List<int>& cellIndices, Side side = Side::None) {
    const Ref<Kind> object = GameObject::Create("Object")->AddComponent<Kind>();
    object->visualRoot = GameObject::Create("Look", object->GetTransform());
    object->Init(New<ConsumablePoolEntry>());
    object->PlaceOn(cellIndices.Map([&](int index) {
      const auto tile = GameObject::Create("Tile")->AddComponent<BoardFootprintTile>();
      tile->cell = cell(index);
      tile->sideCode = side;
      return tile;
    }));
    return object;
  }

  void Click(Ref<ReactiveBoardObject> object) {
    PointerEvent event;
    object->OnPointerClick(event);
    Settle();
  }
};

TEST_F(BoardObjects, AnObjectForDiceIsUsedUpOnlyWhenItFindsOne) {
  // The first click finds no dice and must not use the object up; the second rolls both dice, and
  // the third adds no roll, so the count stays at 2.
  const auto reroll = Place<RerollBoardObject>({0, 1});
  Click(reroll);
  Stand(DieShowing("PlainEmber"), cell(0));
  Stand(DieShowing("PlainEmber"), cell(1));
  Click(reroll);
  Click(reroll);
  EXPECT_EQ(Actions<RollAction>().Count(), 2);
}

TEST_F(BoardObjects, DiceArePushedAndSentBack) {
  const Ref<Die> die = Stand(DieShowing("PlainEmber"), cell(1));
  Click(Place<ProjectileBoardObject>({1}, Side::Right));
  EXPECT_EQ(PlaceOf(die), 2);
  Click(Place<DieValueBoardObject>({2}));
  EXPECT_EQ(PlaceOf(die), -1);
}

TEST_F(BoardObjects, GatheredItemsAreReleasedOnTheFirstCellOnce) {
  const auto gather = Place<ItemGatherBoardObject>({0, 1});
  Click(gather);
  Give(cell(1), {Ember, Dew});
  Click(gather);
  EXPECT_EQ(ItemMap(), ". . . . / . . . .");
  // This click puts Ember and Dew on cell 0, the first of the object's cells, though they were
  // taken from cell 1; the next one releases nothing more.
  Click(gather);
  Click(gather);
  EXPECT_EQ(ItemMap(), "ED . . . / . . . .");
}

TEST_F(BoardObjects, ItemsSlideTowardTheEdgeAsFarAsThereIsRoom) {
  Give(cell(0), {Ember});
  Give(cell(2), {Dew, Moss});
  Give(cell(3), {Spark, Spark, Spark});
  Click(Place<ItemSlideBoardObject>({1}, Side::Right));
  // Moss joins the three Sparks on cell 3, Dew stays on cell 2, and Ember travels from cell 0 to
  // join it.
  EXPECT_EQ(ItemMap(), ". . DE SSSM / . . . .");
}

}  // namespace
}  // namespace pebblor
