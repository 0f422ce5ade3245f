/*
 * Puts together the scenery behind the title: a sun, a tiny planet at the origin, looping pebbles
 * around it and three tinted planets in the distance. The main builder pairs a mascot with the
 * perch of the same index, and BuildFloatingPebble turns the two into a model with its own endless
 * animation. The far planets share one builder, and the one built last is handed back to the
 * caller.
 */
#include "scenes/menus/title_backdrop.h"

#include "engine/animation/animator.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/meshes.h"
#include "engine/graphics/sprite.h"
#include "runlogic/platform/hue_randomizer.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/world/stage_set.h"
#include "scenes/world/tiny_planet.h"

namespace pebblor {
namespace {

constexpr float kPebbleSize = 0.24f;
constexpr float kBobHeight = 0.05f;
constexpr float kSwayDegrees = 7;

/// Where a mascot floats, how it is turned, and how many seconds it takes to bob.
struct Perch {
  Vec3 position;
  Vec3 angles;
  float period;
};

// The size comes from kMascots: a mascot more without a perch here still compiles and gets a
// period of 0, while a perch too many does not compile.
constexpr Perch kPerches[std::size(kMascots)] = {
    {{-0.86f, 0.30f, -0.35f}, {-14, -30, 16}, 3.1f}, {{-0.50f, 0.68f, -0.25f}, {-14, -22, 9}, 3.7f},
    {{0.00f, 0.84f, -0.20f}, {-16, 18, 0}, 3.3f},    {{0.50f, 0.70f, -0.25f}, {-14, 26, -10}, 4.1f},
    {{0.88f, 0.36f, -0.35f}, {-12, 36, -17}, 4.7f},
};

void BuildFloatingPebble(const DieLook& look, const Perch& perch) {
  const Ref<GameObject> object = GameObject::Create("Pebble");
  const Ref<Transform> body = object->GetTransform();
  body->SetLocalScale(Vec3(kPebbleSize));
  MeshRenderer::Create("Stone", body, meshes::RoundedBox(kOne, 0.17f), Material::Lit(Color::Hex(look.color)));
  const Ref<Material> crest = Material::Lit(Color::Hex(look.accent));
  crest->SetFloat(property::kGlow, CrestGlow(look.crest));
  MeshRenderer::Create("Crest", body, ModelCrest(look.crest), crest);
  const Ref<Material> visage = Material::Unlit(Color::kWhite);
  visage->SetTexture(property::kMainTexture, DrawVisage(look)->texture);
  MeshRenderer::Create("Visage", body, meshes::Quad({0.84f, 0.92f}), visage, {0, 0, -0.51f});

  const auto [position, angles, period] = perch;
  // Adds to yaw and roll but leaves the pitch alone. The first perch turns from (-14, -30, 16) to
  // (-14, -23, 23) in 1.55 seconds, and back in as many.
  const Vec3 swayed = angles + Vec3(0, kSwayDegrees, kSwayDegrees);
  object->AddComponent<Animator>()->AddState(
      "Float", AnimationClip(period)
                   .Position(body, {{0, position}, {period / 2, position + kUp * kBobHeight}, {period, position}})
                   .Rotation(body, {{0, angles}, {period / 2, swayed}, {period, angles}})
                   .Loop());
}

Ref<HueRandomizer> BuildFarPlanet(Vec3 position, float size, Color ground) {
  const Ref<HueRandomizer> planet = BuildTinyPlanet(nullptr);
  planet->GetTransform()->SetPosition(position);
  planet->GetTransform()->SetLocalScale(Vec3(size));
  planet->targetRenderer->GetMaterial()->SetMainColor(ground);
  return planet;
}

}  // namespace

Ref<HueRandomizer> BuildTitleBackdrop() {
  BuildSun();
  BuildTinyPlanet(nullptr);
  for (std::size_t i = 0; i < std::size(kMascots); ++i) BuildFloatingPebble(kMascots[i], kPerches[i]);
  BuildFarPlanet({-6.0f, -2.2f, 7}, 0.6f, Color::Hex(0xE8A070));
  BuildFarPlanet({-7.6f, 3.9f, 11}, 0.6f, Color::Hex(0x7FB6E8));
  // Built last because its result is the return value; at z 6 it stands nearer than the others at
  // 7 and 11.
  return BuildFarPlanet({3.7f, -2.0f, 6}, 0.6f, Color::Hex(0xC79BE0));
}

}  // namespace pebblor
