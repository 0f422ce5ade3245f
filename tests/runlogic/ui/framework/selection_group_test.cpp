/*
 * Checks how a group of seven items moves its selection on a direction, and what it does when the
 * layout offers no item that way. Each test builds its group afresh, drives it by index, and reads
 * the result from the items' own lit flags rather than from the group.
 */
#include "runlogic/ui/framework/selection_group.h"

#include "support/engine_test.h"

namespace pebblor {
namespace {

using enum NavDirection;

struct Item : Object, ISelectableItem {
  void SetSelected(bool selected) override { lit = selected; }
  void Submit(bool) override {}
  bool lit = false;
};

Ref<SelectionGroup> GroupOfSeven(SelectionLayout layout) {
  const auto group = New<SelectionGroup>();
  group->Configure(layout);
  for (int i = 0; i < 7; ++i) group->Add(New<Item>());
  return group;
}

// Gives the index of each lit item, so a comparison with one index also proves that the old item
// went dark.
List<int> Lit(Ref<SelectionGroup> group) {
  List<int> lit;
  for (const auto& item : group->GetItems()) {
    if (item.As<Item>()->lit) lit.Add(group->IndexOf(item));
  }
  return lit;
}

TEST(SelectionGroup, MovesWithinItsLayoutOrReportsTheWayOut) {
  // Marks a move that leaves the group: the selection stays at from, and the exit handler hears
  // the direction. With three columns the last line holds item 6 alone, so Down from 4 snaps to
  // it, or leaves if snapping is off.
  constexpr int kOut = -1;
  const struct {
    SelectionLayout layout;
    int from;
    NavDirection direction;
    int to;
  } cases[] = {
      {{.columns = 3}, 4, Down, 6},
      {{.columns = 3, .snapToShortLine = false}, 4, Down, kOut},
      {{.columns = 3}, 6, Down, kOut},
      {{.columns = 3}, 4, Up, 1},
      {{.columns = 3}, 2, Right, 3},
      {{.columns = 3}, 6, Right, 0},
      {{.columns = 3}, 0, Left, 6},
      {{.wrap = false, .columns = 3}, 2, Right, kOut},
      {{.wrap = false, .columns = 3}, 3, Left, kOut},
      {{.horizontal = false, .columns = 3}, 0, Down, 1},
      {{.horizontal = false, .columns = 3}, 0, Right, 3},
      {{}, 3, Up, kOut},
  };
  for (const auto& [layout, from, direction, to] : cases) {
    SCOPED_TRACE(testing::Message() << "from " << from << " in direction " << static_cast<int>(direction));
    const auto group = GroupOfSeven(layout);
    // Stays None unless the handler runs, so a move that succeeds must not report an exit as well.
    NavDirection leftBy = None;
    group->SetHandlers(Unowned([&](Ref<SelectionGroup>, NavDirection way) { leftBy = way; }), nullptr);
    group->Select(from);
    group->Navigate(direction);
    EXPECT_THAT(Lit(group), testing::ElementsAre(to == kOut ? from : to));
    EXPECT_EQ(leftBy, to == kOut ? direction : None);
  }
}

TEST(SelectionGroup, FocusReturnsToTheRememberedItem) {
  const auto group = GroupOfSeven({});
  group->Select(5);
  // Puts the light out but keeps the index, which Focus then lights again.
  group->ClearSelection();
  EXPECT_THAT(Lit(group), testing::IsEmpty());
  group->Focus();
  EXPECT_THAT(Lit(group), testing::ElementsAre(5));
  EXPECT_THROW(group->ColumnOfCurrent(), Error);
}

}  // namespace
}  // namespace pebblor
