/*
 * Sets up a tunnel renderer, changes its look and runs frames so that the change reaches the mesh,
 * the shared material and the renderer's enabled state, where the tests read it back. Look() is
 * compared as well, since it tells whether a preset still holds and which values were kept.
 */
#include "runlogic/presentation/planet/planet_renderer.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/texture.h"
#include "scenes/world/travel_tunnel.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

class Tunnel : public testing::Test {
 protected:
  // The members are built before this body runs, so the tunnel already exists when the textures
  // are registered, but it has not yet lived through a frame.
  Tunnel() {
    RegisterTunnelTextures();
    RunFrame();
  }

  Vec4 Layer(int index) const { return renderer->SharedMaterial()->GetVector(PlanetShaderIds::kLayerVectors[index]); }

  const Ref<PlanetRenderer> tunnel = PlanetRenderer::Create(kZero);
  // Taken from `tunnel`, so it must stay declared after it.
  const Ref<MeshRenderer> renderer = tunnel->GetComponent<MeshRenderer>();
};

TEST_F(Tunnel, EveryPresetFindsItsPicturesAndShapesTheMesh) {
  for (int number = 1; number <= 14; ++number) {
    const PlanetPresetValues& preset = *FindPlanetPreset(static_cast<PlanetPreset>(number));
    tunnel->SetPreset(static_cast<PlanetPreset>(number));
    RunFrame();
    for (int i = 0; i < preset.layerCount; ++i) {
      EXPECT_EQ(renderer->SharedMaterial()->GetTexture(PlanetShaderIds::kLayerTextures[i])->name, preset.textures[i]);
    }
    // With 16 segments, submesh 0 has 96 entries and submesh 2 has 48.
    EXPECT_EQ(std::ssize(renderer->mesh->SubMeshes()[0]), preset.segments * 6);
    EXPECT_EQ(std::ssize(renderer->mesh->SubMeshes()[2]), preset.segments * 3);
  }
}

TEST_F(Tunnel, AnEditEndsThePresetButAFadeDoesNot) {
  // Neither call ends the preset: 16 segments leave Aurora in place, and a fade of 0 merely
  // disables the renderer.
  tunnel->SetFade(0);
  tunnel->SetSegments(16);
  RunFrame();
  EXPECT_EQ(tunnel->Look().preset, PlanetPreset::Aurora);
  EXPECT_FALSE(renderer->IsEnabled());

  // Two segments are raised to three, and a sharpness of 0.75 reaches the shader as 2 in w.
  tunnel->SetSegments(2);
  tunnel->SetLayerSharpness(1, 0.75f);
  RunFrame();
  EXPECT_EQ(tunnel->Look().preset, PlanetPreset::Custom);
  EXPECT_EQ(tunnel->Look().segments, 3);
  EXPECT_NEAR(Layer(1).w, 2, 1e-3f);

  // Too few segments, asked for at the least, still end a preset.
  tunnel->SetPreset(PlanetPreset::Aurora);
  tunnel->SetSegments(2);
  EXPECT_EQ(tunnel->Look().preset, PlanetPreset::Custom);
  EXPECT_EQ(tunnel->Look().segments, 3);
}

TEST_F(Tunnel, CurvedModeBringsItsOwnSectionsAndShader) {
  tunnel->SetCurvedMode(true);
  RunFrame();
  EXPECT_EQ(tunnel->Look().sections, 200);
  EXPECT_EQ(renderer->SharedMaterial()->shader, "tunnel_curved_overlay");
  tunnel->SetCurvedMode(false);
  RunFrame();
  EXPECT_EQ(tunnel->Look().sections, 1);
}

TEST_F(Tunnel, GoesOnScrollingAfterItWasSwitchedOff) {
  tunnel->SetEnabled(false);
  tunnel->SetEnabled(true);
  // Read after switching back on, so the difference covers just the 60 frames that follow.
  const float before = Layer(0).x;
  RunFrames(60);
  EXPECT_NEAR(Layer(0).x - before, tunnel->Look().layers[0].speedX * 0.05f, 1e-3f);
}

}  // namespace
}  // namespace pebblor
