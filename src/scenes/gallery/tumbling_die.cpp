/*
 * Builds a small die with a face, hovering beside a tiny planet and a name label, and animates it.
 * BuildTumblingDie puts everything under one stage object and returns that, so callers can hide or
 * move the whole scene at once. Only the die's body carries Tumble, so eyes and glyphs ride along
 * with it while planet and label keep still.
 */
#include "scenes/gallery/tumbling_die.h"

#include "engine/core/time.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/meshes.h"
#include "engine/scene/transform.h"
#include "scenes/art/glyphs.h"
#include "scenes/widgets/displays.h"
#include "scenes/world/tiny_planet.h"

namespace pebblor {
namespace {

// The die's features are given as fractions of this edge, so they scale with it; the planet has
// its own size.
constexpr float kEdge = 0.115f;
constexpr float kPlanetSize = 0.22f;
constexpr Vec3 kPlanetOffset{-0.07f, -0.22f, 0.2f};

/// Floats in place, rocking gently, and turns a somersault now and then.
class Tumble final : public Component {
 public:
  // Sets the local position outright each frame, so the die is placed by moving its parent.
  void Update() override {
    constexpr float kPeriod = 4;
    constexpr float kSomersault = 0.95f;
    constexpr float kHopHeight = 0.02f;
    constexpr Vec3 kRestingAngles{-20, 12, -8};
    elapsed += Time::UnscaledDeltaTime();
    // Runs from 0 to 1 in the first 0.95 of every 4 seconds and then stays at 1. A full 360
    // degrees looks like 0, so the restart does not show.
    const float share = Clamp01(Repeat(elapsed, kPeriod) / kSomersault);
    const float sway = std::sin(elapsed * 2 * kPi / kPeriod);
    const Quat turn = AngleAxis(SmoothStep(0, 360, share), Normalized(Vec3(1, 0.6f, 0.4f)));
    // The hop is a parabola that is 0 at both ends and 1 at share 0.5, which gives 0.02 of height;
    // the sway adds up to 0.005 either way.
    GetTransform()->SetLocalPosition(kUp * kHopHeight * (4 * share * (1 - share) + sway / 4));
    GetTransform()->SetLocalRotation(turn * Euler(kRestingAngles + Vec3(0, 0, 4 * sway)));
  }

 private:
  float elapsed = 0;
};

/// The sun stands high, and would leave the die's face dull without this.
Ref<Material> Glowing(Color color) {
  const Ref<Material> material = Material::Lit(color);
  material->SetColor(property::kEmission, color * Color(0.24f, 0.22f, 0.15f));
  return material;
}

void AddBall(Ref<Transform> parent, Color color, Vec3 position, Vec3 radii) {
  MeshRenderer::Create("Ball", parent, meshes::Sphere(1), Glowing(color), position)
      ->GetTransform()
      ->SetLocalScale(radii);
}

// The face lies at -0.5 on z. White, pupil and glint reach out to -0.55, -0.565 and -0.57, so each
// shows in front of the last.
void AddEyes(Ref<Transform> body) {
  for (float side : {-1.0f, 1.0f}) {
    AddBall(body, Color::kWhite, kEdge * Vec3(0.19f * side, 0.06f, -0.48f), kEdge * Vec3(0.16f, 0.19f, 0.07f));
    AddBall(body, theme::kInk, kEdge * Vec3(0.17f * side, 0.05f, -0.52f), kEdge * Vec3(0.095f, 0.12f, 0.045f));
    // The shift of -0.03 is not mirrored by side, so both glints lie towards the same light.
    AddBall(body, Color::kWhite, kEdge * Vec3(0.17f * side - 0.03f, 0.1f, -0.555f), kEdge * Vec3(0.03f, 0.03f, 0.015f));
    AddBall(body, Color::Hex(0xF59A8C), kEdge * Vec3(0.28f * side, -0.2f, -0.495f),
            kEdge * Vec3(0.075f, 0.045f, 0.015f));
  }
  AddBall(body, theme::kInk, kEdge * Vec3(0, -0.2f, -0.495f), kEdge * Vec3(0.06f, 0.04f, 0.015f));
}

void AddFace(Ref<Transform> body, Vec3 normal, Glyph glyph) {
  const Ref<Material> material = Material::Unlit(Color::kWhite);
  material->SetTexture(property::kMainTexture, ColoredGlyphSprite(glyph)->texture);
  // At 0.503 instead of 0.5 the picture floats just clear of the die's side and does not flicker
  // against it.
  const auto face =
      MeshRenderer::Create("Face", body, meshes::Quad(Vec2(kEdge * 0.62f)), material, normal * kEdge * 0.503f);
  // For the top and bottom the normal runs along kUp, which then cannot serve as the up direction.
  face->GetTransform()->SetLocalRotation(LookRotation(-normal, normal.y == 0 ? kUp : kForward));
}

}  // namespace

Ref<GameObject> BuildTumblingDie(Vec3 position) {
  const Ref<Transform> stage = GameObject::Create("Tumbling die")->GetTransform();
  stage->SetPosition(position);
  const Ref<Transform> orbit = GameObject::Create("Orbit", stage)->GetTransform();
  orbit->SetLocalPosition(kPlanetOffset);
  orbit->SetLocalScale(Vec3(kPlanetSize));
  BuildTinyPlanet(orbit);
  ui::WorldText(stage, kEdge * 0.2f, "Pip <icon=heart>").Frame()->SetLocalPosition(kEdge * Vec3(1.15f, 0.5f, 0));

  const auto body =
      MeshRenderer::Create("Die", stage, meshes::RoundedBox(Vec3(kEdge), kEdge * 0.2f), Glowing(theme::kCream));
  // The eyes take the side opposite kForward, the one that gets no glyph below.
  AddEyes(body->GetTransform());
  AddFace(body->GetTransform(), kUp, Glyph::Spark);
  AddFace(body->GetTransform(), kRight, Glyph::Ember);
  AddFace(body->GetTransform(), kLeft, Glyph::Dew);
  AddFace(body->GetTransform(), kDown, Glyph::Moss);
  AddFace(body->GetTransform(), kForward, Glyph::Coin);
  body->GetGameObject()->AddComponent<Tumble>();
  return stage->GetGameObject();
}

}  // namespace pebblor
