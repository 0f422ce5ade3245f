#pragma once

#include "engine/animation/ease.h"
#include "engine/core/callback.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"

namespace pebblor {

class Tween;

/// The base of everything that glides. It moves by tween, by a linear move that it drives itself, or by a coroutine
/// that does the same linear move for a caller who wants to wait for it. Positions are in world space.
class MovableObject : public CachedBehaviour {
 public:
  void Update() override;

  Ref<Tween> MoveTo(Vec3 target, float duration, Ease ease, Callback<void()> onComplete = nullptr);
  Ref<Tween> MoveTo(Vec3 target, float duration, const Curve& curve, Callback<void()> onComplete = nullptr);
  Ref<Tween> RotateTo(Quat target, float duration, Ease ease, Callback<void()> onComplete = nullptr);
  Ref<Tween> RotateTo(Vec3 degrees, float duration, const Curve& curve, Callback<void()> onComplete = nullptr);

  /// Moves and turns onto the target's present pose. An earlier glide stops where it is.
  void GlideTo(Ref<Transform> target, float duration, float delay = 0);

  /// Ends a linear move.
  void SetPosition(Vec3 position, bool local);
  void SetRotation(Quat rotation, bool local);
  /// Takes the target's pose, either as its child or leaving the parent as it is.
  void SetParent(Ref<Transform> target, bool asChild);

  /// Starts a linear move, unless `alreadyArrived` is set. It also turns, as the last `BeginRotate` said.
  void BeginMove(Vec3 target, float duration, bool alreadyArrived);
  void BeginRotate(Quat target, float duration);
  void StopMove() { arrived = true; }
  FloatCoroutine MoveRoutine(Vec3 target, float duration);

  /// True while `Update` has no linear move to drive.
  bool arrived = true;

 private:
  /// Places the object as far along as `elapsed` says, and tells whether that is the end.
  bool PlaceAlong(Vec3 target, float elapsed, float duration);

  Vec3 startPosition = kZero;
  Vec3 targetPosition = kZero;
  Quat startRotation = kIdentity;
  Quat targetRotation = kIdentity;
  float moveElapsed = 0;
  float moveDuration = 0;
  Ref<Tween> glide;
};

}  // namespace pebblor
