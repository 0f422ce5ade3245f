/*
 * Tests drawing without looking at a finished picture: it reads texture pixels, matrices, mesh
 * corners, the sorted queue and the batches that would be drawn. Make puts a component on a new
 * GameObject, so tests do not share a transform. Things that change over time, particles and
 * trails, are moved on with RunFrame and RunSeconds, and their counts are compared with what rate
 * and lifetime predict.
 */
#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/meshes.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/render_queue.h"
#include "engine/graphics/texture.h"
#include "engine/scene/transform.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

template <class T>
Ref<T> Make(Ref<Transform> parent = nullptr) {
  return GameObject::Create("Test", parent)->AddComponent<T>();
}

TEST(Texture, RasterisesSvgWithTheTopRowFirst) {
  const auto texture =
      Texture::FromSvg("Flag", R"(<svg width="4" height="2"><rect width="4" height="1" fill="red"/></svg>)");
  EXPECT_EQ(texture->Width(), 4);
  EXPECT_EQ(texture->GetPixel(3, 0), Color::kRed);
  EXPECT_EQ(texture->GetPixel(3, 1).a, 0);

  const auto copy = New<Texture>(3, 3);
  copy->SetPixels({1, 1, 2, 2}, texture->GetPixels({0, 0, 2, 2}));
  // The 2 by 2 block lands at (1, 1), so this pixel came from (1, 0) in the red top row.
  EXPECT_EQ(copy->GetPixel(2, 1), Color::kRed);
  // Two wide from x = 2 reaches past the width of 3. The next call needs four colours and gets
  // one.
  EXPECT_THROW(copy->GetPixels({2, 2, 2, 1}), Error);
  EXPECT_THROW(copy->SetPixels({0, 0, 2, 2}, {Color::kRed}), Error);
}

TEST(Texture, AMissingOrBrokenPictureIsLoggedAndBecomesAPlaceholder) {
  // Both errors are announced before the textures are loaded, since loading is what logs them.
  ExpectError("nowhere");
  ExpectError("Scribble");
  for (const auto& texture : {Texture::FromFile("art/nowhere.svg"), Texture::FromSvg("Scribble", "not a picture")}) {
    EXPECT_EQ(texture->GetPixel(0, 0), Color::kMagenta);
  }
}

TEST(Camera, ConversionsAgreeWithWhatIsDrawn) {
  const auto camera = Make<Camera>();
  camera->GetTransform()->SetPositionAndRotation({1, 2, -3}, Euler(30, -15, 5));
  // The camera covers part of the screen, so a conversion that forgot the offset or the width
  // would be noticed.
  camera->rect = {0.125f, 0, 0.75f, 1};
  const Vec3 point(0.3f, 0.1f, 0.2f);
  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    const Vec3 onScreen = camera->WorldToScreenPoint(point);
    EXPECT_LT(Distance(camera->ScreenToWorldPoint(onScreen), point), 1e-4f);

    const Ray ray = camera->ScreenPointToRay(Vec2(onScreen));
    // Going along the ray by the distance to the point must end at the point, which also requires
    // a direction of length 1.
    EXPECT_LT(Distance(ray.GetPoint(Distance(ray.origin, point)), point), 1e-3f);

    const Vec4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * Vec4(point, 1);
    // Follows a vertex by hand: dividing by w gives -1 to 1, then 0 to 1, then pixels. On a 1920
    // by 1080 screen the rect starts at 0.125 * 1920 = 240 and is 0.75 * 1920 = 1440 wide.
    const Vec2 drawn = Vec2(240, 0) + (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(1440, 1080);
    EXPECT_LT(Distance(drawn, Vec2(onScreen)), 0.05f);
  }
}

TEST(Meshes, EveryTriangleFacesTheWayItsNormalsPoint) {
  for (const auto& mesh :
       {meshes::Quad(), meshes::Plane(), meshes::RoundedBox({1, 2, 3}, 0.2f), meshes::Sphere(), meshes::Cylinder(1, 2),
        meshes::Cone(1, 2), meshes::Torus(1, 0.4f), meshes::RoundedSlab({2, 0.2f, 1}, 0.2f, 0.05f)}) {
    const Mesh::Indices& indices = mesh->SubMeshes().at(0);
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      const auto corner = [&](int n) { return mesh->Vertices()[indices[i + n]]; };
      const Vec3 facing = Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
      // The cross product shows which side the order of the corners makes the front. The small
      // negative bound lets through triangles without area, whose product is about zero.
      ASSERT_GE(Dot(facing, corner(0).normal), -1e-6f);
      ASSERT_NEAR(Length(corner(0).normal), 1, 1e-3f);
    }
  }
}

TEST(Renderer, ItsOwnMaterialLeavesTheSharedOneAlone) {
  const auto shared = Material::Lit(Color::kRed);
  const auto renderer = MeshRenderer::Create("Ball", nullptr, meshes::Sphere(), shared);
  renderer->GetMaterial()->SetMainColor(Color::kBlue);
  // The second call must give the same material as the first; a fresh copy of the shared one would
  // be red again.
  EXPECT_EQ(renderer->GetMaterial()->MainColor(), Color::kBlue);
  EXPECT_EQ(shared->MainColor(), Color::kRed);
}

TEST(RenderQueue, BlendedThingsGoFromFarToNearUnlessOrderedAndHiddenOnesStayOut) {
  const auto camera = Make<Camera>();
  // Only bit 0 is set, so the pane moved to layer 5 stays out.
  camera->cullingMask = 1;
  const auto pane = [](float z) {
    return MeshRenderer::Create("Pane", nullptr, meshes::Quad(), Material::Unlit(Color::kRed), {0, 0, z});
  };
  pane(9)->sortingOrder = 1;
  pane(2);
  pane(5);
  pane(3)->SetEnabled(false);
  pane(4)->GetGameObject()->layer = 5;
  // 5 comes before 2 because it is farther away. 9 is the farthest but has the higher sorting
  // order, so it is drawn last.
  EXPECT_THAT(RenderQueue::Collect(*camera).transparent.Map([](const RenderItem& item) { return item.depth; }),
              testing::ElementsAre(5, 2, 9));
}

TEST(DrawList, MergesBatchesOnlyWhereThatKeepsThePicture) {
  const DrawState panel;
  const DrawState text{.mode = DrawMode::Glyph};
  DrawList list;
  const auto add = [&](const DrawState& state, float x) {
    const DrawVertex corners[] = {{{x, 0}}, {{x, 9}}, {{x + 9, 9}}, {{x + 9, 0}}};
    list.AddQuads(state, corners);
  };
  // The pairs are 9 wide and 10 apart, so no panel touches an earlier text. The 100 panels can
  // therefore be drawn together before the 100 texts, in two batches.
  for (float x = 0; x < 1000; x += 10) {
    add(panel, x);
    add(text, x);
  }
  EXPECT_EQ(list.Batches().size(), 2u);
  // The clip begins at x = 50 while the quad ends at 9, so nothing of it is left to draw.
  add({.clip = Rect{50, 0, 5, 5}}, 0);
  EXPECT_EQ(list.Batches().size(), 2u) << "clipped away";
  // This panel spans 5 to 14 and overlaps the texts at 0 and 10. Joining the first batch would put
  // it underneath them, so it needs one of its own.
  add(panel, 5);
  EXPECT_EQ(list.Batches().size(), 3u) << "it covers a text";
}

TEST(ParticleSystem, PlaysWithItsChildrenUntilTheLastParticleHasDied) {
  // Compared again at the end: particles must not draw from the shared generator, or adding an
  // effect would change the game's own random numbers.
  const RandomGenerator luck = Random::State();
  const auto parent = Make<ParticleSystem>();
  const auto child = Make<ParticleSystem>(parent->GetTransform());
  parent->settings = {.loop = true, .rate = 30, .lifetime = 0.5f};
  child->settings = {.burst = 8, .lifetime = 5};
  parent->Play();
  // Set after Play but before the first frame, and still in time for the burst.
  child->SetStartColor(Color::kRed);
  RunSeconds(2);
  // 30 a second, each living 0.5 seconds, settle at 15.
  EXPECT_NEAR(parent->ParticleCount(), 15, 1);
  ASSERT_EQ(child->ParticleCount(), 8);
  EXPECT_EQ(child->Particles()[0].color, Color::kRed);

  parent->Stop();
  EXPECT_TRUE(parent->IsPlaying());
  // Longer than the lifetime of 0.5, so the last particle made before Stop is gone. The child's
  // burst lives 5 seconds and is still there for Clear to remove.
  RunSeconds(0.6f);
  EXPECT_FALSE(parent->IsPlaying());
  parent->Clear();
  EXPECT_FALSE(child->IsPlaying());
  EXPECT_EQ(Random::State(), luck);
}

TEST(TrailRenderer, FollowsItsObjectAndFadesAtRest) {
  const auto trail = Make<TrailRenderer>();
  for (int step = 0; step < 10; ++step) {
    trail->GetTransform()->Translate(kRight);
    RunFrame();
  }
  // One position for each step of one unit. At rest the old ones expire until a single one is
  // left.
  EXPECT_EQ(trail->PositionCount(), 10);
  RunSeconds(1);
  EXPECT_EQ(trail->PositionCount(), 1);
}

}  // namespace
}  // namespace pebblor
