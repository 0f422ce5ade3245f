#include "scenes/run/side_figure.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/transform.h"
#include "runlogic/encounter/pointer_follower.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"
#include "scenes/run/figure_parts.h"
#include "scenes/theme.h"

namespace pebblor {
namespace {

using figure::Part;

/// In front of everything else in the scene.
constexpr float kDistance = 0.6f;
constexpr float kAspect = 16.0f / 9.0f;
/// The moon's places, from the corner, in half heights of the picture. Open, it shows whole, a little clear of the
/// screen's edges: cut by them it looked like a fault rather than a friend.
constexpr Vec3 kHidden{0.45f, -0.45f, 0};
constexpr Vec3 kOpen{-0.33f, 0.33f, 0};
/// It makes room for a wide screen.
constexpr Vec3 kExtended{-0.3f, 0.3f, 0};
/// Small enough to stand whole in the corner beside a screen's panel.
constexpr float kMoonScale = 0.8f;
constexpr float kShiftSpeed = 0.6f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kEyeSize = 0.15f;

Ref<PointerFollower> AddWatchingEye(Part moon, Vec3 position, float worldScale) {
  const figure::Eye eye = figure::AddEye(moon, position, kEyeSize);
  const auto follower = eye.socket->GetGameObject()->AddComponent<PointerFollower>();
  follower->pupil = eye.pupil;
  follower->maxOffset = 0.16f * kEyeSize * worldScale;
  follower->figure = eye.socket->GetGameObject()->AddComponent<Animator>();
  follower->figure->AddState("Watching");
  follower->figure->AddTriggeredState(
      PointerFollower::kBlinkTrigger,
      AnimationClip(0.18f).Stretch(eye.socket, {{0, Vec3(1)}, {0.09f, {1, 0.1f, 1}}, {0.18f, Vec3(1)}}), "Watching");
  return follower;
}

/// The relay answers at once only while the animator is idle or open, so those are the only states that it rests in.
void AddSliding(Ref<AnimatorCallbackRelay> relay, Part moon) {
  constexpr std::string_view kOpening = "Opening";
  constexpr std::string_view kClosing = "Closing";
  const Ref<Animator> animator = relay->animator;
  const Callback<void()> finished = {relay, &AnimatorCallbackRelay::OnAnimationFinished};
  const auto shift = [animator, moon](float) {
    const Vec3 goal = animator->GetBool(PointerFollowerPair::kExtendedParameter) ? kExtended : kOpen;
    moon->SetLocalPosition(MoveTowards(moon->LocalPosition(), goal, kShiftSpeed * Time::DeltaTime()));
  };

  animator->AddState(AnimatorCallbackRelay::kIdleState);
  animator->AddState(kOpening, AnimationClip(kSlideSeconds)
                                   .Position(moon, {{0, kHidden}, {kSlideSeconds, kOpen, Ease::OutBack}})
                                   .AtEnd(finished));
  animator->AddState(PointerFollowerPair::kOpenState, AnimationClip(1).Loop().Track(Unowned(shift)));
  animator->AddState(
      kClosing, AnimationClip(kSlideSeconds).Position(moon, {{0, kOpen}, {kSlideSeconds, kHidden}}).AtEnd(finished));
  animator->AddTransition(AnimatorCallbackRelay::kIdleState, kOpening,
                          When::Bool(PointerFollowerPair::kOpenParameter, true));
  animator->AddTransition(kOpening, PointerFollowerPair::kOpenState, When::ClipEnded());
  animator->AddTransition(PointerFollowerPair::kOpenState, kClosing,
                          When::Bool(PointerFollowerPair::kOpenParameter, false));
  animator->AddTransition(kClosing, AnimatorCallbackRelay::kIdleState, When::ClipEnded());
}

}  // namespace

Ref<PointerFollowerPair> BuildSideFigure(Ref<Camera> camera) {
  const float halfHeight = kDistance * std::tan(camera->fieldOfView / 2 * kDegToRad);
  const Ref<GameObject> corner = GameObject::Create("Side figure", camera->GetTransform());
  corner->GetTransform()->SetLocalPosition({kAspect * halfHeight, -halfHeight, kDistance});
  corner->GetTransform()->SetLocalScale(Vec3(halfHeight));

  const Part moon = figure::Joint(corner->GetTransform(), kHidden);
  moon->SetLocalScale(Vec3(kMoonScale));
  figure::Blob(moon, {0, 0, 0.1f}, {0.7f, 0.7f, 0.2f}, theme::kCream);
  figure::Blob(moon, {0.1f, 0.24f, 0.04f}, {0.1f, 0.08f, 0.02f}, theme::kSand);
  figure::Blob(moon, {-0.24f, -0.06f, 0.03f}, {0.07f, 0.08f, 0.02f}, theme::kSand);
  figure::AddSmile(moon, {-0.05f, 0, 0.005f}, 0.1f);

  const auto pair = corner->AddComponent<PointerFollowerPair>();
  pair->first = AddWatchingEye(moon, {-0.14f, 0.1f, 0}, halfHeight);
  pair->second = AddWatchingEye(moon, {0.05f, 0.1f, -0.01f}, halfHeight);
  pair->relay = corner->AddComponent<AnimatorCallbackRelay>();
  pair->relay->animator = corner->AddComponent<Animator>();
  AddSliding(pair->relay, moon);
  for (Ref<Renderer> part : corner->GetComponentsInChildren<Renderer>()) part->castsShadows = false;
  return pair;
}

}  // namespace pebblor
