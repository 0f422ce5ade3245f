#include "runlogic/input/arc_preview.h"
#include "engine/core/math.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/meshes.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

Ref<Prefab> Ball() {
  return MakePrefab("Ball", [](Ref<Transform> parent) {
    return MeshRenderer::Create("Ball", parent, meshes::Sphere(), Material::Unlit(Color::kWhite));
  });
}

/// An arc with the default shape, between two points 4 apart.
Ref<ArcPreview> ArcOfFour() {
  const auto arc = GameObject::Create("Arc")->AddComponent<ArcPreview>();
  arc->dotPrefab = Ball();
  arc->markerPrefab = Ball();
  arc->SetPoints({1, 0, 2}, {1, 0, 6});
  return arc;
}

List<Ref<Renderer>> ActiveDots(Ref<ArcPreview> arc) {
  return arc->dots.Where([](Ref<Renderer> dot) { return dot->GetGameObject()->ActiveSelf(); });
}

float Alpha(Ref<Renderer> part) { return part->GetMaterial()->MainColor().a; }

TEST(ArcPreview, DotsRunAlongACircleThroughBothPointsAndFadeBeforeTheEnd) {
  const Ref<ArcPreview> arc = ArcOfFour();
  // With a rise of 0.5 over a chord of 4 the circle's radius is 4.25, and a spacing of 0.5 is 6.74 degrees of it.
  constexpr float kRadius = 4.25f;
  const Vec3 centre{0, 0.5f - kRadius, 2};
  const float neighbourDistance = 2 * kRadius * std::sin(6.74068f * kDegToRad / 2);
  int fadedOut = 0;
  // The dots move on by one spacing a second, so these moments see every offset along the arc.
  for (int moment = 0; moment < 8; ++moment, RunSeconds(0.125f)) {
    const List<Ref<Renderer>> dots = ActiveDots(arc);
    ASSERT_EQ(dots.Count(), 9);
    for (int i = 0; i < dots.Count(); ++i) {
      const Vec3 at = dots[i]->GetTransform()->LocalPosition();
      EXPECT_NEAR(Distance(at, centre), kRadius, 1e-4f) << i;
      if (i > 0) EXPECT_NEAR(Distance(at, dots[i - 1]->GetTransform()->LocalPosition()), neighbourDistance, 1e-4f);
      if (at.z > 1 && at.z < 3) EXPECT_EQ(Alpha(dots[i]), 1) << i;
      if (at.z < 4 - arc->endGap) continue;
      EXPECT_EQ(Alpha(dots[i]), 0) << i;
      ++fadedOut;
    }
  }
  EXPECT_GT(fadedOut, 0);

  // The arc stands at its start and looks at its end, where the marker sits.
  EXPECT_NEAR(Distance(arc->GetTransform()->Position(), Vec3(1, 0, 2)), 0, 1e-5f);
  EXPECT_NEAR(Distance(arc->marker->GetTransform()->Position(), Vec3(1, 0, 6)), 0, 1e-4f);
  EXPECT_EQ(arc->marker->GetMaterial()->MainColor(), Color(1, 0, 0, 1));
}

TEST(ArcPreview, AShorterArcKeepsItsSurplusDotsAndARefusalTurnsItGrey) {
  const Ref<ArcPreview> arc = ArcOfFour();
  const List<Ref<Renderer>> pool = arc->dots;
  arc->valid = false;
  arc->SetPoints({0, 0, 0}, {0, 0, 1});

  EXPECT_EQ(arc->dots, pool);
  EXPECT_EQ(ActiveDots(arc).Count(), 4);
  EXPECT_EQ(arc->marker->GetMaterial()->MainColor(), Color(0.5f, 0.5f, 0.5f, 1));
  for (const auto& dot : ActiveDots(arc)) {
    const Color color = dot->GetMaterial()->MainColor();
    EXPECT_EQ(Color(color.r, color.g, color.b, 1), Color(0.5f, 0.5f, 0.5f, 1));
  }
}

}  // namespace
}  // namespace pebblor
