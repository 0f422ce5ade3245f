/*
 * Moves a pupil towards the pointer within a limited distance of its centre, and makes two such
 * followers blink together. Each frame, Update turns the pointer into a world position, derives a
 * capped target from it and eases the pupil there. FindCamera must have found a rig first, or
 * Update does nothing. The pair runs its own endless loop with random pauses, and passes its other
 * animation states to the relay's animator.
 */
#include "runlogic/encounter/pointer_follower.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/scene/transform.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/presentation/camera/camera_rig.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"

namespace pebblor {
namespace {

/// A pointer that is closer than this gives no direction.
constexpr float kLeastDistance = 1e-5f;

}  // namespace

void PointerFollower::FindCamera() { cameraRig = FindObjectOfType<CameraRig>(); }

void PointerFollower::Update() {
  if (!following || !cameraRig) return;
  const Ref<Camera> camera = cameraRig->camera;
  const Vec3 centre = GetTransform()->Position();
  const Vec2 pointer = InputManager::Instance()->ReadVector();
  // The conversion needs a distance from the camera; this one puts the pointer in the follower's
  // own plane.
  const float depth = std::abs(camera->GetTransform()->Position().z - centre.z);
  const Vec3 seen = camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});

  const Vec2 offset{seen.x - centre.x, seen.y - centre.y};
  const float distance = std::hypot(offset.x, offset.y);
  // Avoids dividing by zero when the pointer sits on the centre; the pupil then eases back to the
  // middle.
  direction = distance > kLeastDistance ? offset / distance : Vec2{};
  // With a scale of 10 and a maximum of 0.2, a distance of 1 gives 0.1, while 3 would give 0.3 and
  // is capped at 0.2.
  const float reach = std::min(distance / distanceScale, maxOffset);
  target = centre + Vec3{direction.x * reach, direction.y * reach, 0};

  const Vec3 current = pupil->Position();
  // The cap at 1 keeps a long frame from overshooting: 0.5 seconds at a rate of 4 would otherwise
  // move the pupil twice the remaining way.
  pupil->SetPosition(current + (target - current) * std::min(Time::DeltaTime() * followRate, 1.0f));
}

void PointerFollower::PlayTrigger() {
  if (figure) figure->SetTrigger(kBlinkTrigger);
}

CoroutineHandle PointerFollowerPair::StartLoop() {
  // The loop never ends by itself, so it is tied to the game object.
  return CoroutineScheduler::RunCoroutine(CoroutineScheduler::CancelWith(BlinkLoop(), GetGameObject()));
}

FloatCoroutine PointerFollowerPair::BlinkLoop() {
  while (true) {
    co_yield CoroutineScheduler::WaitForSeconds(Random::Range(minInterval, maxInterval));
    TriggerBoth();
  }
}

void PointerFollowerPair::TriggerBoth() {
  first->PlayTrigger();
  second->PlayTrigger();
}

void PointerFollowerPair::SetAnimationEndCallback(Callback<void()> callback) {
  relay->SetCallback(callback, true, kOpenState);
}

void PointerFollowerPair::SetFirstFlag(bool open) { relay->animator->SetBool(kOpenParameter, open); }

void PointerFollowerPair::SetSecondFlag(bool extended) { relay->animator->SetBool(kExtendedParameter, extended); }

}  // namespace pebblor
