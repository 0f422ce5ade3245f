/*
 * Reads the canvas's draw list and checks the shapes, vertices, texture coordinates and alpha that
 * an Image gives under fills, borders and groups.
 */
#include "engine/ui/image.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/interface_fixture.h"

namespace pebblor {
namespace {

/// A sprite stretched over 200 by 100 units in the screen's bottom left corner.
class Images : public Interface {
 protected:
  Images() { image->sprite = New<Sprite>(New<Texture>(40, 40)); }

  DrawBatch Painted() const { return canvas->GetDrawList().Batches().at(0); }

  // Positions count from the middle of a 1920 by 1080 screen, so the centre is at (100, 50).
  const Ref<Image> image = Add(canvas, {200, 100}, {-860, -490});
};

TEST_F(Images, AFillCropsThePictureRatherThanSqueezingIt) {
  image->SetFillAmount(0.25f);
  EXPECT_THAT(Painted().shapes.at(0), IsRect(0, 0, 50, 100));
  image->fillMethod = FillMethod::Vertical;
  EXPECT_THAT(Painted().shapes.at(0), IsRect(0, 0, 200, 25));
  // The picture keeps its scale: at the cut, y = 25, v is 0.75, where a squeezed one would reach
  // 0.
  for (const DrawVertex& vertex : Painted().vertices) EXPECT_FLOAT_EQ(vertex.uv.y, 1 - vertex.position.y / 100);
  image->fillMethod = FillMethod::Radial;
  EXPECT_THAT(Painted().shapes.at(0), IsRect(100, 50, 100, 50));
}

TEST_F(Images, SlicedCornersKeepTheirSize) {
  image->sprite->border = {.left = 10, .bottom = 4, .right = 10, .top = 10};
  const DrawVertex innerCorner = Painted().vertices.at(2);
  EXPECT_EQ(innerCorner.position, Vec2(10, 4));
  // 10 of 40 pixels from the left gives 0.25, and 4 of 40 from the bottom gives 1 - 0.1 = 0.9.
  EXPECT_TRUE(Approximately(innerCorner.uv, Vec2(0.25f, 0.9f)));
}

TEST_F(Images, NestedGroupsMultiplyTheirAlpha) {
  canvas->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  image->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  EXPECT_EQ(Painted().vertices.at(0).color.a, 0.25f);
}

}  // namespace
}  // namespace pebblor
