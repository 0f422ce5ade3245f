/*
 * Moves and turns an object either through tweens or through a linear interpolation driven by
 * Update or by a coroutine. Both linear ways go through PlaceAlong, which writes position and
 * rotation together from the shared start values. The flag `arrived` decides whether Update writes
 * the pose, so the methods that start, replace or end a linear move set it.
 */
#include "runlogic/framework/movement/movable_object.h"

#include "engine/animation/tweens.h"
#include "engine/core/time.h"

namespace pebblor {

void MovableObject::Update() {
  if (arrived) return;
  moveElapsed += Time::DeltaTime();
  arrived = PlaceAlong(targetPosition, moveElapsed, moveDuration);
}

Ref<Tween> MovableObject::MoveTo(Vec3 target, float duration, Ease ease, Callback<void()> onComplete) {
  return Tweens::Move(CachedTransform(), target, duration)->SetEase(ease)->OnComplete(onComplete);
}

Ref<Tween> MovableObject::MoveTo(Vec3 target, float duration, const Curve& curve, Callback<void()> onComplete) {
  return Tweens::Move(CachedTransform(), target, duration)->SetEase(curve)->OnComplete(onComplete);
}

Ref<Tween> MovableObject::RotateTo(Quat target, float duration, Ease ease, Callback<void()> onComplete) {
  return Tweens::Rotate(CachedTransform(), target, duration)->SetEase(ease)->OnComplete(onComplete);
}

Ref<Tween> MovableObject::RotateTo(Vec3 degrees, float duration, const Curve& curve, Callback<void()> onComplete) {
  return Tweens::Rotate(CachedTransform(), degrees, duration)->SetEase(curve)->OnComplete(onComplete);
}

// Killing the earlier sequence keeps two glides from writing the same transform. Join runs the
// turn alongside the move, so both begin after the delay.
void MovableObject::GlideTo(Ref<Transform> target, float duration, float delay) {
  if (glide) glide->Kill();
  glide = Tweens::NewSequence()
              ->AppendInterval(delay)
              ->Append(Tweens::Move(CachedTransform(), target->Position(), duration))
              ->Join(Tweens::Rotate(CachedTransform(), target->Rotation(), duration));
}

void MovableObject::SetPosition(Vec3 position, bool local) {
  local ? CachedTransform()->SetLocalPosition(position) : CachedTransform()->SetPosition(position);
  // Otherwise Update would overwrite this position in the next frame.
  arrived = true;
}

void MovableObject::SetRotation(Quat rotation, bool local) {
  local ? CachedTransform()->SetLocalRotation(rotation) : CachedTransform()->SetRotation(rotation);
}

void MovableObject::SetParent(Ref<Transform> target, bool asChild) {
  if (asChild) {
    // The local pose is reset below, so the object lands exactly on its new parent.
    CachedTransform()->SetParent(target, /*keepWorldPose=*/false);
    SetPosition(kZero, /*local=*/true);
    SetRotation(kIdentity, /*local=*/true);
  } else if (target) {
    SetPosition(target->Position(), /*local=*/false);
    SetRotation(target->Rotation(), /*local=*/false);
  }
}

void MovableObject::BeginMove(Vec3 target, float duration, bool alreadyArrived) {
  startPosition = CachedTransform()->Position();
  targetPosition = target;
  moveDuration = duration;
  moveElapsed = 0;
  arrived = alreadyArrived;
}

// Shares the clock and duration with BeginMove: when both are called, the later call's duration
// governs the move and the turn alike.
void MovableObject::BeginRotate(Quat target, float duration) {
  startRotation = CachedTransform()->Rotation();
  targetRotation = target;
  moveDuration = duration;
  moveElapsed = 0;
  arrived = false;
}

FloatCoroutine MovableObject::MoveRoutine(Vec3 target, float duration) {
  // Counting as arrived keeps `Update` from moving the object as well.
  BeginMove(target, duration, /*alreadyArrived=*/true);
  float elapsed = 0;
  // Waits before the first step, so even a duration of 0 takes one frame.
  do {
    co_yield CoroutineScheduler::kWaitForOneFrame;
    elapsed += Time::DeltaTime();
  } while (!PlaceAlong(target, elapsed, duration));
}

bool MovableObject::PlaceAlong(Vec3 target, float elapsed, float duration) {
  // Half a second into a move of 2 seconds gives 0.25. A duration of 0 goes straight to the end
  // without dividing, and clamping makes the final value exactly 1, which the comparison below
  // needs.
  const float t = duration > 0 ? Clamp01(elapsed / duration) : 1;
  CachedTransform()->SetPositionAndRotation(Lerp(startPosition, target, t), Lerp(startRotation, targetRotation, t));
  return t == 1;
}

}  // namespace pebblor
