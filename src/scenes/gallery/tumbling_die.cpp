#include "scenes/gallery/tumbling_die.h"

#include "engine/core/time.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/meshes.h"
#include "engine/scene/transform.h"
#include "scenes/art/glyphs.h"
#include "scenes/theme.h"

namespace pebblor {
namespace {

constexpr float kEdge = 0.115f;
constexpr float kPlanetRadius = 0.115f;

/// Hops on the spot, with a whole turn in each hop and a rest between hops.
class Tumble final : public Component {
 public:
  void Update() override {
    constexpr float kPeriod = 2.6f;
    constexpr float kFlight = 1.1f;
    constexpr float kHeight = 0.055f;
    constexpr Vec3 kRestingAngles{0, -20, 0};
    elapsed += Time::UnscaledDeltaTime();
    const float share = Clamp01(Repeat(elapsed, kPeriod) / kFlight);
    GetTransform()->SetLocalPosition(kUp * (kEdge / 2 + kHeight * 4 * share * (1 - share)));
    GetTransform()->SetLocalRotation(AngleAxis(SmoothStep(0, 360, share), Normalized(Vec3(1, 0.6f, 0.4f))) * Euler(kRestingAngles));
  }

 private:
  float elapsed = 0;
};

void AddBall(Ref<Transform> parent, Color color, Vec3 position, Vec3 radii) {
  MeshRenderer::Create("Ball", parent, meshes::Sphere(1), Material::Lit(color), position)->GetTransform()->SetLocalScale(radii);
}

void AddEyes(Ref<Transform> body) {
  for (float side : {-1.0f, 1.0f}) {
    AddBall(body, Color::kWhite, kEdge * Vec3(0.19f * side, 0.06f, -0.48f), kEdge * Vec3(0.16f, 0.19f, 0.07f));
    AddBall(body, theme::kInk, kEdge * Vec3(0.17f * side, 0.05f, -0.52f), kEdge * Vec3(0.095f, 0.12f, 0.045f));
    AddBall(body, Color::kWhite, kEdge * Vec3(0.17f * side - 0.03f, 0.1f, -0.555f), kEdge * Vec3(0.03f, 0.03f, 0.015f));
    AddBall(body, Color::Hex(0xF59A8C), kEdge * Vec3(0.28f * side, -0.2f, -0.495f), kEdge * Vec3(0.075f, 0.045f, 0.015f));
  }
  AddBall(body, theme::kInk, kEdge * Vec3(0, -0.2f, -0.495f), kEdge * Vec3(0.06f, 0.04f, 0.015f));
}

void AddFace(Ref<Transform> body, Vec3 normal, Glyph glyph) {
  const Ref<Material> material = Material::Lit(Color::kWhite, BlendMode::Alpha);
  material->SetTexture(property::kMainTexture, ColoredGlyphSprite(glyph)->texture);
  const auto face = MeshRenderer::Create("Face", body, meshes::Quad(Vec2(kEdge * 0.62f)), material, normal * kEdge * 0.503f);
  face->GetTransform()->SetLocalRotation(LookRotation(-normal, normal.y == 0 ? kUp : kForward));
}

void AddPlanet(Ref<Transform> stage) {
  struct Mound {
    Vec3 direction;
    float radius;
    Color color;
  };
  constexpr Color kHill = Color::Hex(0x4FA65A);
  constexpr Mound kMounds[] = {{{-0.8f, 0.5f, -0.4f}, 0.03f, kHill},       {{0.85f, 0.45f, -0.2f}, 0.024f, kHill},
                               {{0.3f, 0.1f, -0.9f}, 0.05f, theme::kDew},  {{-0.4f, -0.3f, -0.8f}, 0.026f, kHill},
                               {{-0.3f, 0.45f, -0.8f}, 0.012f, theme::kAsh}, {{0.7f, -0.4f, -0.5f}, 0.018f, theme::kAsh}};
  const Vec3 center = kDown * kPlanetRadius;
  AddBall(stage, Color::Hex(0x7BC96A), center, Vec3(kPlanetRadius));
  for (const Mound& mound : kMounds) {
    const float sunk = mound.color == theme::kDew ? 0.88f : 0.45f;
    AddBall(stage, mound.color, center + Normalized(mound.direction) * (kPlanetRadius - mound.radius * sunk), Vec3(mound.radius));
  }
  const auto ring = MeshRenderer::Create("Ring", stage, meshes::Torus(kPlanetRadius * 1.65f, 0.006f, 96), Material::Lit(theme::kGold), center);
  ring->GetTransform()->SetLocalEulerAngles({0, 0, 14});
}

}  // namespace

Ref<GameObject> BuildTumblingDie(Vec3 position) {
  const Ref<Transform> stage = GameObject::Create("Tumbling die")->GetTransform();
  stage->SetPositionAndRotation(position, Euler(-14, 0, 0));
  AddPlanet(stage);

  const auto body = MeshRenderer::Create("Die", stage, meshes::RoundedBox(Vec3(kEdge), kEdge * 0.2f), Material::Lit(theme::kCream));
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
