/*
 * Checks how a list brings an item into view, using six 100-high items behind a 200-high window:
 * scrolling moves the content by the least that shows the whole item, while a jump puts the item
 * at the window's top.
 */
#include "runlogic/ui/framework/widgets/scrolling_list.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "scenes/widgets/widgets.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

constexpr float kItemHeight = 100;
constexpr float kWindowHeight = 200;

TEST(ScrollingList, ScrollsNoFurtherThanItMustToShowAnItem) {
  const auto canvas = RectTransform::Create("Canvas")->GetGameObject()->AddComponent<Canvas>();
  const auto window = ui::Empty(canvas, "Window").Size(300, kWindowHeight).At(ui::Anchor::Center).Masked();
  const auto content = ui::Column(window, "Content").Gap(0).At(ui::Anchor::TopLeft);
  List<Ref<RectTransform>> items;
  for (int i = 0; i < 6; ++i) items.Add(ui::Box(content, theme::kSand).Size(300, kItemHeight).Frame());
  const auto list = window.Add<ScrollingList>();
  list->content = content;
  Layout::Rebuild(canvas->GetTransform().As<RectTransform>());

  // The content's y grows as it moves up, so the window shows [y, y + 200) of it.
  const struct {
    int item;
    float contentY;
  } cases[] = {{1, 0}, {4, 300}, {3, 300}, {2, 200}, {0, 0}};
  // The cases share one list, so each starts where the last ended. From 0, item 4 spans 400 to 500
  // and needs y = 300; item 3 is then already in view.
  for (const auto& [item, contentY] : cases) {
    list->ScrollTo(items[item]);
    EXPECT_FLOAT_EQ(Ref<RectTransform>(content)->AnchoredPosition().y, contentY) << "item " << item;
  }

  // From y = 0 a scroll would stop at 100, with item 2 at the window's foot.
  list->JumpTo(items[2]);
  EXPECT_FLOAT_EQ(Ref<RectTransform>(content)->AnchoredPosition().y, 2 * kItemHeight);
}

}  // namespace
}  // namespace pebblor
