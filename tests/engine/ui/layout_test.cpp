#include "engine/ui/layout.h"

#include "engine/ui/interface_fixture.h"

namespace pebblor {
namespace {

using Layouts = Interface;

TEST_F(Layouts, AnchorsFollowTheParentAndReparentingCanKeepThePlace) {
  const auto parent = Add(canvas, {400, 200}, {100, 50});
  const auto corner = Add(parent, {40, 20}, {-10, -10});
  Frame(corner)->SetAnchors({1, 1});
  Frame(corner)->SetPivot({1, 1});
  const auto cover = Add(parent);
  Frame(cover)->Stretch(5);

  Frame(parent)->SetSizeDelta({600, 300});
  EXPECT_THAT(Place(corner), IsRect(550, 10, 40, 20));
  EXPECT_THAT(Place(cover), IsRect(5, 5, 590, 290));

  Frame(corner)->SetParent(Frame(canvas), true);
  EXPECT_THAT(Frame(corner)->BoundsIn(nullptr), IsRect(1310, 710, 40, 20));
  Frame(cover)->SetParent(Frame(canvas), false);
  EXPECT_THAT(Place(cover), IsRect(5, 5, 1910, 1070));
}

TEST_F(Layouts, AnElementsPlaceInTheWorldFollowsItsParentsSizeAndTheLayoutAboveIt) {
  const auto parent = Add(canvas, {400, 200});
  const auto corner = Add(parent, {40, 20});
  Frame(corner)->SetAnchors({1, 1});
  const auto column = Add<VerticalLayout>(canvas, {200, 0}, {0, 300});
  const auto label = AddText(column, "Short");
  const auto below = Add(column, {200, 30});
  RunFrame();
  const auto fresh = [](Ref<Component> element) {
    return Frame(element)->Parent()->TransformPoint(Frame(element)->LocalPosition());
  };

  const Vec3 cornerBefore = Frame(corner)->Position();
  Frame(parent)->SetSizeDelta({600, 300});
  EXPECT_EQ(Frame(corner)->Position(), fresh(corner));
  EXPECT_NE(Frame(corner)->Position(), cornerBefore);

  const Vec3 belowBefore = Frame(below)->Position();
  label->SetText("Enough words, and more than enough, to wrap onto a second line and a third");
  RunFrame();
  EXPECT_EQ(Frame(below)->Position(), fresh(below));
  EXPECT_NE(Frame(below)->Position(), belowBefore);
}

TEST_F(Layouts, ARowSharesSpareWidthAmongThoseThatGrow) {
  const auto row = Add<HorizontalLayout>(canvas, {440, 0});
  row->padding = 10;
  row->spacing = 10;
  row->alignY = Align::Center;
  const auto fixed = Add(row, {100, 60});
  const auto single = Add(row, {0, 20});
  const auto twice = Add(row, {0, 20});
  Frame(single)->layout.grow = 1;
  Frame(twice)->layout.grow = 2;
  RunFrame();

  EXPECT_THAT(Place(fixed), IsRect(10, 10, 100, 60));
  EXPECT_THAT(Place(single), IsRect(120, 30, 100, 20));
  EXPECT_THAT(Place(twice), IsRect(230, 30, 200, 20));
  EXPECT_EQ(Frame(row)->Size(), Vec2(440, 80));
}

TEST_F(Layouts, ACrowdedRowWrapsItsLongTextAndSparesItsShortOne) {
  const auto row = Add<HorizontalLayout>(canvas, {300, 0});
  const auto sentence = AddText(row, "A long sentence that cannot possibly fit on one line");
  const auto price = AddText(row, "12");
  RunFrame();

  EXPECT_GT(sentence->Lines().lines.size(), 2u);
  EXPECT_FLOAT_EQ(Place(price).width, price->PreferredWidth());
  EXPECT_NEAR(Place(price).XMax(), 300, 0.1f);
  EXPECT_NEAR(Frame(row)->Size().y, sentence->Lines().size.y, 0.1f);
}

TEST_F(Layouts, AColumnFollowsItsChildrenWithoutBeingTold) {
  const auto column = Add<VerticalLayout>(canvas);
  column->spacing = 5;
  const auto first = Add(column, {50, 10});
  const auto second = Add(column, {80, 20});
  Frame(Add(column, {500, 500}))->layout.ignore = true;
  RunFrame();
  EXPECT_EQ(Frame(column)->Size(), Vec2(80, 35));

  Frame(second)->SetAsFirstSibling();
  RunFrame();
  EXPECT_THAT(Place(first), IsRect(0, 25, 50, 10));

  second->GetGameObject()->SetActive(false);
  RunFrame();
  EXPECT_EQ(Frame(column)->Size(), Vec2(50, 10));
}

TEST_F(Layouts, AGridTakesAsManyColumnsAsFit) {
  const auto grid = Add<GridLayout>(canvas, {250, 0});
  grid->cellSize = {100, 40};
  grid->spacing = 10;
  grid->alignX = Align::Center;
  Add(grid);
  const auto second = Add(grid);
  const auto third = Add(grid);
  RunFrame();

  EXPECT_THAT(Place(second), IsRect(130, 0, 100, 40));
  EXPECT_THAT(Place(third), IsRect(20, 50, 100, 40));
  EXPECT_EQ(Frame(grid)->Size().y, 90);
}

TEST_F(Layouts, AnInactivePanelCanBeFilledAndMeasuredAtOnce) {
  const auto panel = Add<VerticalLayout>(canvas);
  panel->GetGameObject()->SetActive(false);
  Frame(panel)->layout.maxWidth = 200;
  const auto label = AddText(panel, "Enough words to need a second line");
  Layout::Rebuild(Frame(label));

  EXPECT_EQ(Frame(panel)->Size().x, 200);
  EXPECT_GE(Frame(panel)->Size().y, 2 * label->style.size);
}

TEST_F(Layouts, NothingIsRedoneWhileNothingChanges) {
  const auto column = Add<VerticalLayout>(canvas, {200, 0});
  const auto label = AddText(Add<HorizontalLayout>(column), "Some words that wrap in here");
  RunFrame();
  canvas->GetDrawList();
  const int passes = Layout::PassCount();
  const int shapings = TextLayout::ShapingCount();

  label->SetText(label->GetText());
  label->color = Color::kRed;
  Frame(label)->SetAnchoredPosition({7, 7});
  RunFrames(3);
  canvas->GetDrawList();
  EXPECT_EQ(Layout::PassCount(), passes);
  EXPECT_EQ(TextLayout::ShapingCount(), shapings);
  EXPECT_EQ(Frame(label)->AnchoredPosition(), Vec2(7, 7));
}

}  // namespace
}  // namespace pebblor
