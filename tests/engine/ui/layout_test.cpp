/*
 * Builds small trees of rows, columns, grids and texts and checks where the layouts put them,
 * against numbers worked out by hand or against a full rebuild. Changes inside a layout are laid
 * out in the next frame, so most tests run a frame after a change; anchors follow their parent at
 * once, and Layout::Rebuild does the work without a frame. The last tests compare partial layouts
 * with full ones and count passes, since a layout should be redone only where something changed.
 */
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

  // No frame is run: anchored places follow the new size at once. The right edge is 600 - 10 and
  // the width 40, which gives x = 550.
  Frame(parent)->SetSizeDelta({600, 300});
  EXPECT_THAT(Place(corner), IsRect(550, 10, 40, 20));
  EXPECT_THAT(Place(cover), IsRect(5, 5, 590, 290));

  // Keeping its place, it stays 10 inside the old parent's top right corner, which is at (1360,
  // 740) on the screen.
  Frame(corner)->SetParent(Frame(canvas), true);
  EXPECT_THAT(Frame(corner)->BoundsIn(nullptr), IsRect(1310, 710, 40, 20));
  // Without keeping its place, the margins of 5 are kept and now apply to the whole screen of 1920
  // by 1080.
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

  // Asks for the position before the change, so that a kept world pose would be stale afterwards.
  const Vec3 cornerBefore = Frame(corner)->Position();
  Frame(parent)->SetSizeDelta({600, 300});
  EXPECT_EQ(Frame(corner)->Position(), fresh(corner));
  EXPECT_NE(Frame(corner)->Position(), cornerBefore);

  const Vec3 belowBefore = Frame(below)->Position();
  // The text above grows by wrapping, and the next frame's layout has to move the element below.
  label->SetText("Enough words, and more than enough, to wrap onto a second line and a third");
  RunFrame();
  EXPECT_EQ(Frame(below)->Position(), fresh(below));
  EXPECT_NE(Frame(below)->Position(), belowBefore);
}

TEST_F(Layouts, ARowSharesSpareWidthAmongThoseThatGrow) {
  const auto row = Add<HorizontalLayout>(canvas, {440, 0});
  row->SetPadding(10);
  row->SetSpacing(10);
  row->SetAlignY(Align::Center);
  const auto fixed = Add(row, {100, 60});
  const auto single = Add(row, {0, 20});
  const auto twice = Add(row, {0, 20});
  Frame(single)->SetLayout({.grow = 1});
  Frame(twice)->SetLayout({.grow = 2});
  // Of 440, padding takes 20, spacing 20 and the fixed element 100; the other 300 are shared 1 to
  // 2. The row's height is 60 + 20 = 80, and an element 20 high is centred at 10 + 20 = 30.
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
  // The short text keeps its full width on one line; only the long one gives way.
  EXPECT_FLOAT_EQ(Place(price).width, price->PreferredWidth());
  EXPECT_NEAR(Place(price).XMax(), 300, 0.1f);
  EXPECT_NEAR(Frame(row)->Size().y, sentence->Lines().size.y, 0.1f);
}

TEST_F(Layouts, AColumnFollowsItsChildrenWithoutBeingTold) {
  const auto column = Add<VerticalLayout>(canvas);
  column->SetSpacing(5);
  const auto first = Add(column, {50, 10});
  const auto second = Add(column, {80, 20});
  // Takes no part in the layout, or the column would be 500 wide.
  Frame(Add(column, {500, 500}))->SetLayout({.ignore = true});
  RunFrame();
  // As wide as the widest child and as high as 10 + 5 + 20.
  EXPECT_EQ(Frame(column)->Size(), Vec2(80, 35));

  Frame(second)->SetAsFirstSibling();
  RunFrame();
  EXPECT_THAT(Place(first), IsRect(0, 25, 50, 10));

  second->GetGameObject()->SetActive(false);
  RunFrame();
  EXPECT_EQ(Frame(column)->Size(), Vec2(50, 10));
}

// A card of fixed height under a long text: the part that grows gave up what was lacking, and what it held stood out
// of it, while a text that may shrink its type kept all of its height.
TEST_F(Layouts, ACrowdedColumnTakesWhatIsLackingFromTheTextThatYieldsFirst) {
  const auto column = Add<VerticalLayout>(canvas, {200, 150});
  const auto well = Add<VerticalLayout>(column);
  // The well may take spare room, but must not be made smaller than the 100 that it holds.
  Frame(well)->SetLayout({.grow = 1});
  Add(well, {100, 100});
  const auto words = AddText(column, "Enough words, and more than enough, to wrap onto a third line and a fourth");
  words->SetStyle({.size = 20, .minScale = 0.5f});
  // Of the 150, the well keeps 100 and the text yields down to 50, by a smaller type, which its
  // own minimum of 20 allows.
  Frame(words)->SetLayout({.minSize = {0, 20}, .yields = true});
  RunFrame();
  EXPECT_NEAR(Place(well).height, 100, 0.1f);
  EXPECT_NEAR(Place(words).y, 100, 0.1f);
  EXPECT_NEAR(Place(words).height, 50, 0.1f);
  EXPECT_LT(words->Lines().scale, 1);
  EXPECT_LE(words->Lines().size.y, 50.1f);

  // With room to spare, the part that grows takes it, as before.
  Frame(column)->SetSizeDelta({200, 400});
  RunFrame();
  EXPECT_EQ(words->Lines().scale, 1);
  EXPECT_NEAR(Place(well).height + Place(words).height, 400, 0.1f);
  EXPECT_GT(Place(well).height, 100);
}

TEST_F(Layouts, AGridTakesAsManyColumnsAsFit) {
  const auto grid = Add<GridLayout>(canvas, {250, 0});
  grid->SetCellSize({100, 40});
  grid->SetSpacing(10);
  grid->SetAlignX(Align::Center);
  Add(grid);
  const auto second = Add(grid);
  const auto third = Add(grid);
  // Two columns need 210 of the 250 and three would need 320; the 40 left over are split into 20
  // on each side.
  RunFrame();

  EXPECT_THAT(Place(second), IsRect(130, 0, 100, 40));
  EXPECT_THAT(Place(third), IsRect(20, 50, 100, 40));
  EXPECT_EQ(Frame(grid)->Size().y, 90);
}

TEST_F(Layouts, AnInactivePanelCanBeFilledAndMeasuredAtOnce) {
  const auto panel = Add<VerticalLayout>(canvas);
  panel->GetGameObject()->SetActive(false);
  Frame(panel)->SetLayout({.maxWidth = 200});
  const auto label = AddText(panel, "Enough words to need a second line");
  // No frame is run; the rebuild starts at the label and must also size the inactive panel above
  // it.
  Layout::Rebuild(Frame(label));

  EXPECT_EQ(Frame(panel)->Size().x, 200);
  EXPECT_GE(Frame(panel)->Size().y, 2 * label->GetStyle().size);
}

/// The rectangles of an element and of all below it, on the screen.
std::vector<Rect> Rects(Ref<RectTransform> element) {
  std::vector<Rect> rects{element->BoundsIn(nullptr)};
  for (const Ref<Transform>& child : element->Children()) {
    // An inactive child has no place on the screen; leaving it out makes switching one off show up
    // as a shorter list.
    if (child->GetGameObject()->ActiveSelf())
      std::ranges::copy(Rects(child.As<RectTransform>()), std::back_inserter(rects));
  }
  return rects;
}

/// A layout is redone only where its elements say that something has changed, so each kind of change must say so:
/// after the next frame, the screen must look as if it had been laid out anew as a whole.
TEST_F(Layouts, EachChangeIsLaidOutAsAFullLayoutWouldLayItOut) {
  struct Screen {
    Ref<VerticalLayout> column;
    Ref<HorizontalLayout> row;
    Ref<TextLabel> label;
    Ref<Image> box;
    Ref<Image> blank;
    Ref<GridLayout> grid;
    Ref<Image> panel;
    Ref<Image> loose;
  };
  struct Case {
    const char* change;
    void (*apply)(Screen& screen);
    /// Whether the screen looks different afterwards; a layout puts a child with another pivot back in its place.
    bool showsChange = true;
  };
  // The changes are plain function pointers, so each may use only the screen that it is given.
  const Case cases[] = {
      {"a new text", [](Screen& s) { s.label->SetText("Enough words to need another line or two in here"); }},
      {"a larger type", [](Screen& s) { s.label->SetStyle({.size = 40}); }},
      {"a hint", [](Screen& s) { Frame(s.label)->SetLayout({.minSize = {0, 90}}); }},
      {"a given size", [](Screen& s) { Frame(s.box)->SetSizeDelta({60, 70}); }},
      {"a pivot", [](Screen& s) { Frame(s.box)->SetPivot({0, 0}); }, false},
      {"padding", [](Screen& s) { s.column->SetPadding(12); }},
      {"spacing", [](Screen& s) { s.column->SetSpacing(12); }},
      {"an alignment", [](Screen& s) { s.row->SetAlignY(Align::End); }},
      {"columns", [](Screen& s) { s.grid->SetColumns(1); }},
      {"a cell size", [](Screen& s) { s.grid->SetCellSize({50, 50}); }},
      {"another order", [](Screen& s) { Frame(s.grid)->SetAsFirstSibling(); }},
      {"a child switched off", [](Screen& s) { s.row->GetGameObject()->SetActive(false); }},
      {"a child destroyed", [](Screen& s) { DestroyImmediate(s.box->GetGameObject()); }},
      {"a child added", [](Screen& s) { RectTransform::Create("Added", Frame(s.row))->SetSizeDelta({30, 80}); }},
      {"a child moved in", [](Screen& s) { Frame(s.loose)->SetParent(Frame(s.column)); }},
      {"a layout given to a child", [](Screen& s) { s.blank->GetGameObject()->AddComponent<VerticalLayout>(); }},
      {"a resized parent", [](Screen& s) { Frame(s.panel)->SetSizeDelta({300, 300}); }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.change);
    const Ref<Canvas> fresh = Canvas::CreateOnScreen("Fresh");
    Screen screen;
    screen.column = Add<VerticalLayout>(fresh, {300, 0});
    screen.row = Add<HorizontalLayout>(screen.column);
    screen.label = AddText(screen.row, "Some words");
    screen.box = Add(screen.row, {40, 20});
    // Has a child but no layout, so its size does not follow that child until one of the changes
    // gives it a layout.
    screen.blank = Add(screen.row);
    Add(screen.blank, {30, 30});
    screen.grid = Add<GridLayout>(screen.column);
    for (int i = 0; i < 4; ++i) Add(screen.grid, {30, 30});
    // A column that stretches over a panel, and whose children share its height.
    screen.panel = Add(fresh, {200, 100}, {0, -300});
    const auto stretched = Add<VerticalLayout>(screen.panel);
    Frame(stretched)->Stretch();
    for (int i = 0; i < 2; ++i) Frame(Add(stretched, {50, 0}))->SetLayout({.grow = 1});
    screen.loose = Add(fresh, {20, 20}, {500, 0});
    RunFrame();
    const std::vector<Rect> before = Rects(fresh->GetRectTransform());

    each.apply(screen);
    RunFrame();
    const std::vector<Rect> changed = Rects(fresh->GetRectTransform());
    // The partial layout's result is already saved, so the full rebuild can serve as the measure
    // for it.
    Layout::Rebuild(fresh->GetRectTransform());
    // Without this a change that did nothing would pass, as both layouts would agree.
    if (each.showsChange) EXPECT_NE(changed, before);
    EXPECT_EQ(changed, Rects(fresh->GetRectTransform()));
    DestroyImmediate(fresh->GetGameObject());
  }
}

TEST_F(Layouts, NothingIsRedoneWhileNothingChanges) {
  const auto column = Add<VerticalLayout>(canvas, {200, 0});
  const auto label = AddText(Add<HorizontalLayout>(column), "Some words that wrap in here");
  RunFrame();
  // Drawing may shape text too, so it happens once before the counts are taken.
  canvas->GetDrawList();
  const int passes = Layout::PassCount();
  const int shapings = TextLayout::ShapingCount();

  // The same text, a colour and a position set by hand alter no size, so none may start a pass.
  label->SetText(label->GetText());
  label->color = Color::kRed;
  Frame(label)->SetAnchoredPosition({7, 7});
  RunFrames(3);
  canvas->GetDrawList();
  EXPECT_EQ(Layout::PassCount(), passes);
  EXPECT_EQ(TextLayout::ShapingCount(), shapings);
  // The position set by hand stays, since no pass has put the label back.
  EXPECT_EQ(Frame(label)->AnchoredPosition(), Vec2(7, 7));
}

}  // namespace
}  // namespace pebblor
