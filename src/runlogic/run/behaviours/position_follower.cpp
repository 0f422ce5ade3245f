/*
 * Steers a panel around a circle by chasing a goal point that itself runs along the circle.
 * SetOrigin and SetTarget only move the centre, and Update closes the gap frame by frame.
 */
#include "runlogic/run/behaviours/position_follower.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/transform.h"

namespace pebblor {
namespace {

/// The share of the remaining way that it covers in a second.
constexpr float kFollowRate = 2.0f;
constexpr float kQuarterTurn = 90.0f;

}  // namespace

void PositionFollower::SetOrigin(Vec2 newOrigin) {
  origin = newOrigin;
  SetTarget(target, false);
}

void PositionFollower::SetTarget(Vec3 position, bool apply) {
  target = position;
  // With target (10, 5, 0) and origin (4, 1) the centre is (6, 4, 0).
  offset = {target.x - origin.x, target.y - origin.y, target.z};
  if (apply) GetTransform()->SetLocalPosition(offset);
}

void PositionFollower::Update() {
  elapsed += Time::DeltaTime();
  // At speed 2 one full circle takes about 3.14 seconds.
  const Vec3 goal = offset + Vec3{std::cos(speed * elapsed), std::sin(speed * elapsed), 0} * radius;
  const Ref<Transform> transform = GetTransform();
  const Vec3 current = transform->LocalPosition();
  // A goal straight below gives 90 - 90 = 0 degrees, and one straight to the left gives 0 - 90 =
  // -90.
  const float heading = std::atan2(current.y - goal.y, current.x - goal.x) * kRadToDeg - kQuarterTurn;
  transform->SetLocalEulerAngles({0, 0, heading});
  // A frame of 0.02 seconds covers 4 percent of the gap. The cap stops frames longer than half a
  // second from overshooting.
  transform->SetLocalPosition(current + (goal - current) * std::min(Time::DeltaTime() * kFollowRate, 1.0f));
}

}  // namespace pebblor
