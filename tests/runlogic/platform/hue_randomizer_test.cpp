/*
 * Gives two renderers one unlit material, repaints the first through HueRandomizer and compares
 * its colour in HSV with the one it started from. The twin renderer and the shared material are
 * read at the end of each case, so a change that leaked out of the planet's own material would
 * show there.
 */
#include "runlogic/platform/hue_randomizer.h"
#include "engine/core/color.h"
#include "engine/core/list.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/meshes.h"
#include "engine/scene/game_object.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

TEST(HueRandomizer, ChangesOnlyTheHueOfTheRenderersOwnMaterialAndMakesItOpaque) {
  struct Case {
    Color before;
    bool keepsHue;
  };
  const Case cases[] = {
      {{0.8f, 0.2f, 0.2f, 0.5f}, false},
      {{2, 1, 1, 0.3f}, false},  // A bright colour keeps its brightness beyond 1.
      {{0.4f, 0.4f, 0.4f, 0}, true},
  };
  for (const Case& each : cases) {
    const Ref<Material> shared = Material::Unlit(each.before);
    const auto copy = [&](std::string name) {
      return MeshRenderer::Create(std::move(name), nullptr, meshes::Sphere(), shared);
    };
    const Ref<MeshRenderer> planet = copy("Planet");
    const Ref<MeshRenderer> twin = copy("Twin");
    const auto randomizer = planet->GetGameObject()->AddComponent<HueRandomizer>();
    randomizer->targetRenderer = planet;

    const Hsv old = each.before.ToHsv();
    List<float> hues;
    for (int call = 0; call < 4; ++call) {
      randomizer->RandomizeHue();
      const Color after = planet->GetMaterial()->MainColor();
      const Hsv now = after.ToHsv();
      EXPECT_NEAR(now.saturation, old.saturation, 1e-4f);
      EXPECT_NEAR(now.value, old.value, 1e-4f);
      EXPECT_EQ(after.a, 1);
      hues.Add(now.hue);
    }
    // A grey has no saturation, so it looks the same at every hue and only its alpha can change.
    // Setting alpha back to 0 must therefore give the starting colour again.
    if (each.keepsHue) {
      EXPECT_EQ(planet->GetMaterial()->MainColor().WithAlpha(0), each.before);
    } else {
      // Compares the first and last hue only, so equal neighbours in between do not fail the test.
      EXPECT_NE(hues.First(), hues.Last());
    }
    EXPECT_EQ(twin->SharedMaterial()->MainColor(), each.before);
    EXPECT_EQ(shared->MainColor(), each.before);
  }
}

}  // namespace
}  // namespace pebblor
