#include "scenes/tutorial/guide_prefab.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "runlogic/presentation/effects/effect_helpers.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"
#include "runlogic/presentation/props/animated_prop.h"
#include "scenes/run/figure_parts.h"
#include "scenes/theme.h"

namespace pebblor {
namespace {

using figure::Part;
using namespace theme;

/// The guide waits high above the board, out of sight of the fight's camera.
constexpr Vec3 kStandPlace{0, 30, 0};
/// Where the camera looks from while it rides with the guide: in front of it and a little to its right, so that the
/// guide stands clear of the speech box at the lower left.
constexpr Vec3 kCameraPlace{-0.55f, 0.6f, -3.6f};
constexpr float kSides[] = {-1, 1};
/// The lantern's flame brightens by up to this share of its colour, and is plain for half of each swing.
constexpr float kFlameFlare = 0.3f;
constexpr float kFlameSpeed = 2.5f;
constexpr Color kShell = Color::Hex(0xB7C3F2);
constexpr Color kCloak = Color::Hex(0x5B5FB8);

constexpr float kGreetingSeconds = 1.4f;
constexpr float kFarewellSeconds = 1.6f;
constexpr float kWaveSeconds = 1.2f;
constexpr float kBowSeconds = 1.0f;
constexpr float kBreathSeconds = 2.6f;

/// A round pebble in a short cloak, with a lantern on a stick; its arms are the returned joints.
struct GuideModel {
  Part body;
  Part leftArm;
  Part rightArm;
};

GuideModel BuildModel(Part root) {
  GuideModel model;
  model.body = figure::Joint(root);
  figure::Spike(model.body, {0, 0.28f, 0}, 0.4f, 0.56f, kCloak);
  figure::Blob(model.body, {0, 0.62f, 0}, {0.62f, 0.58f, 0.56f}, kShell);
  figure::AddEyes(model.body, {0.12f, 0.66f, -0.25f}, 0.2f);
  figure::AddSmile(model.body, {0, 0.52f, -0.27f}, 0.12f);
  figure::Spike(model.body, {0, 0.98f, 0}, 0.16f, 0.2f, kGold);
  for (const float side : kSides) {
    const Part arm = figure::Joint(model.body, {0.3f * side, 0.4f, -0.02f});
    figure::Tilted(figure::Blob(arm, {0.08f * side, 0, 0}, {0.2f, 0.1f, 0.12f}, kShell), {0, 0, 20 * side});
    (side < 0 ? model.leftArm : model.rightArm) = arm;
  }
  // The lantern hangs from the left hand.
  figure::Rod(model.leftArm, {0.1f * kSides[0], -0.12f, -0.04f}, 0.015f, 0.26f, kCream);
  const Part flame = figure::Glow(model.leftArm, {0.1f * kSides[0], -0.28f, -0.04f}, Vec3(0.11f), kSpark);
  flame->GetComponent<MeshRenderer>()->GetMaterial()->SetColor(property::kEmission, kSpark * kFlameFlare);
  const auto flicker = flame->GetGameObject()->AddComponent<GlowPulse>();
  flicker->speed = kFlameSpeed;
  flicker->intensity = 1;
  return model;
}

/// Every pose ends at rest, and tells the relay so, which is what the guide's words wait for.
void AddClips(Ref<AnimatorCallbackRelay> relay, const GuideModel& model) {
  const Ref<Animator> animator = relay->animator;
  const Callback<void()> finished{relay, &AnimatorCallbackRelay::OnAnimationFinished};
  const Part body = model.body;
  animator->AddState(
      AnimatorCallbackRelay::kIdleState,
      AnimationClip(kBreathSeconds)
          .Loop()
          .Stretch(body, {{0, Vec3(1)}, {kBreathSeconds / 2, {1.02f, 0.97f, 1.02f}}, {kBreathSeconds, Vec3(1)}}));
  const auto pose = [&](int number, AnimationClip clip) {
    const std::string name = fmt::format("{}{}", AnimatedProp::kPoseStatePrefix, number);
    animator->AddState(name, std::move(clip.AtEnd(finished)));
    animator->AddTransition(name, AnimatorCallbackRelay::kIdleState, When::ClipEnded());
  };
  // Greeting: a hop and a raised hand.
  pose(AnimatedProp::kGreetingPose,
       AnimationClip(kGreetingSeconds)
           .Position(body, {{0, kZero}, {0.3f, kUp * 0.25f, Ease::OutQuad}, {0.6f, kZero, Ease::InQuad}})
           .Rotation(model.rightArm, {{0, kZero}, {0.5f, {0, 0, 70}}, {1.1f, {0, 0, 70}}, {kGreetingSeconds, kZero}}));
  // Farewell: a slow turn away and back, and a hand held up.
  pose(AnimatedProp::kFarewellPose,
       AnimationClip(kFarewellSeconds)
           .Rotation(body, {{0, kZero}, {0.6f, {0, 25, 0}}, {kFarewellSeconds, kZero}})
           .Rotation(model.leftArm, {{0, kZero}, {0.5f, {0, 0, -60}}, {kFarewellSeconds, kZero}}));
  animator->AddTriggeredState(
      AnimatedProp::kCueA,
      AnimationClip(kWaveSeconds)
          .Rotation(model.rightArm,
                    {{0, kZero}, {0.25f, {0, 0, 80}}, {0.5f, {0, 0, 50}}, {0.75f, {0, 0, 80}}, {kWaveSeconds, kZero}})
          .AtEnd(finished),
      AnimatorCallbackRelay::kIdleState);
  animator->AddTriggeredState(
      AnimatedProp::kCueB,
      AnimationClip(kBowSeconds).Rotation(body, {{0, kZero}, {0.4f, {20, 0, 0}}, {kBowSeconds, kZero}}).AtEnd(finished),
      AnimatorCallbackRelay::kIdleState);
}

}  // namespace

Ref<AnimatedProp> BuildGuide(Ref<Transform> parent) {
  const Ref<GameObject> root = GameObject::Create("Guide", parent);
  root->GetTransform()->SetLocalPosition(kStandPlace);
  const auto prop = root->AddComponent<AnimatedProp>();
  const GuideModel model = BuildModel(root->GetTransform());
  prop->relay = root->AddComponent<AnimatorCallbackRelay>();
  prop->relay->animator = root->AddComponent<Animator>();
  AddClips(prop->relay, model);
  prop->cameraMount = figure::Joint(root->GetTransform(), kCameraPlace);
  return prop;
}

}  // namespace pebblor
