/*
 * Does the engine's arithmetic on numbers, vectors, rotations, matrices and boxes, mostly on top
 * of glm, with angles taken and given in degrees. Several scalar and Vec2 versions widen their
 * input and use the Vec3 one, so that one formula serves them all. Normalized turns a very short
 * vector into exactly kZero, and the rotation builders test for that to catch input without a
 * direction. Nothing is kept between calls; SmoothDamp's velocity lives with the caller.
 */
#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace pebblor {
namespace {

constexpr float kTinyLength = 1e-5f;
constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;

// Casting a float outside int's range is undefined, so such values are pinned to the ends first.
// The largest int has no exact float, hence the test against 2147483648, the first value too
// large.
int SaturateToInt(float whole) {
  constexpr float kFirstTooLarge = 2147483648.0f;
  if (std::isnan(whole)) return 0;
  if (whole >= kFirstTooLarge) return std::numeric_limits<int>::max();
  if (whole <= -kFirstTooLarge) return std::numeric_limits<int>::min();
  return static_cast<int>(whole);
}

Vec3 Widen(Vec2 v) { return {v.x, v.y, 0}; }

Vec3 AnyPerpendicular(Vec3 direction) {
  // Expects a unit vector. Crossing with a nearly parallel axis would give almost nothing, so a
  // direction close to kRight is crossed with kUp instead.
  return Normalized(Cross(direction, std::abs(direction.x) < 0.9f ? kRight : kUp));
}

/// Into [0, 360), where an angle that rounding left just below zero counts as zero.
float PositiveDegrees(double radians) {
  constexpr float kRoundingNoise = 1e-4f;
  const auto degrees = static_cast<float>(radians * kRadToDeg);
  // So -90 becomes 270, while -0.00005 becomes 0 and not almost 360.
  return degrees < -kRoundingNoise ? degrees + kFullTurn : std::max(degrees, 0.0f);
}

}  // namespace

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // The curve is flat at both ends: a t of 0.25 gives about 0.156 of the way, 0.5 exactly half.
  return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2, and 3.5 gives 4.
int RoundToInt(float value) { return SaturateToInt(std::nearbyint(value)); }
int FloorToInt(float value) { return SaturateToInt(std::floor(value)); }
int CeilToInt(float value) { return SaturateToInt(std::ceil(value)); }

float Repeat(float value, float length) {
  // Rounding down makes negative values wrap upwards: -30 with a length of 360 gives 330. The
  // clamp catches rounding errors at either end.
  return length > 0 ? Clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, kFullTurn);
  // Picks the shorter way round: from 350 to 10 gives 20, from 10 to 350 gives -20.
  return turn > kHalfTurn ? turn - kFullTurn : turn;
}

bool Approximately(float a, float b) {
  // The tolerance grows with the numbers, but not below that for 1: around 1000 it is 0.001.
  return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1.0f}) || a == b;
}

bool Approximately(Vec2 a, Vec2 b) { return SqrLength(a - b) < kTinyLength * kTinyLength; }
bool Approximately(Vec3 a, Vec3 b) { return SqrLength(a - b) < kTinyLength * kTinyLength; }

float MoveTowards(float current, float target, float maxStep) {
  return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
  return Vec2(MoveTowards(Widen(current), Widen(target), maxStep));
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
  const float distance = Distance(current, target);
  // The test for 0 keeps a negative maxStep from dividing by a zero distance.
  return distance == 0 || distance <= maxStep ? target : current + (target - current) * (maxStep / distance);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  Vec3 wideVelocity(velocity, 0, 0);
  const Vec3 next = SmoothDamp(Vec3(current, 0, 0), Vec3(target, 0, 0), wideVelocity, smoothTime, deltaTime);
  velocity = wideVelocity.x;
  return next.x;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
  Vec3 wideVelocity = Widen(velocity);
  const Vec3 next = SmoothDamp(Widen(current), Widen(target), wideVelocity, smoothTime, deltaTime);
  velocity = Vec2(wideVelocity);
  return Vec2(next);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
  // The spring's exact solution: offset(t) = (offset + drift * t) * exp(-rate * t).
  const float rate = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-rate * deltaTime);
  const Vec3 offset = current - target;
  // Chosen so that the solution starts out with exactly the given velocity.
  const Vec3 drift = velocity + offset * rate;
  const Vec3 nextOffset = (offset + drift * deltaTime) * decay;
  // The new offset points the other way, so the step passed the target: stop there rather than
  // swing back.
  if (Dot(offset, nextOffset) < 0) {
    velocity = kZero;
    return target;
  }
  // The derivative of the solution at deltaTime, which the next call continues from.
  velocity = drift * decay - nextOffset * rate;
  return target + nextOffset;
}

Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }

Vec2 Normalized(Vec2 v) { return Vec2(Normalized(Widen(v))); }

Vec3 Normalized(Vec3 v) {
  const float length = Length(v);
  return length > kTinyLength ? v / length : kZero;
}

Vec2 ClampLength(Vec2 v, float maxLength) { return Length(v) > maxLength ? Normalized(v) * maxLength : v; }
Vec3 ClampLength(Vec3 v, float maxLength) { return Length(v) > maxLength ? Normalized(v) * maxLength : v; }

Vec3 Project(Vec3 v, Vec3 onto) {
  const Vec3 direction = Normalized(onto);
  return direction * Dot(v, direction);
}

// Unlike an arccosine, this needs no unit vectors and stays precise near 0 and 180 degrees.
float Angle(Vec3 a, Vec3 b) { return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadToDeg; }

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  if (Normalized(from) == kZero || Normalized(to) == kZero) return Lerp(from, to, t);
  // Direction and length are blended apart: halfway between lengths 2 and 4 the result has length
  // 3.
  return Slerp(kIdentity, FromToRotation(from, to), t) * Normalized(from) * Lerp(Length(from), Length(to), t);
}

Quat Euler(Vec3 degrees) {
  // The rightmost factor acts first: roll about kForward, then pitch about kRight, then yaw about
  // kUp.
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  constexpr double kVertical = 1e-4;
  const glm::dquat turn = glm::normalize(glm::dquat(rotation));
  const glm::dvec3 right = turn * glm::dvec3(kRight);
  const glm::dvec3 up = turn * glm::dvec3(kUp);
  const glm::dvec3 forward = turn * glm::dvec3(kForward);
  const double level = std::hypot(forward.x, forward.z);
  // As level is never negative, pitch stays within 90 degrees of the horizon; looking up by 30
  // reads as 330.
  const float pitch = PositiveDegrees(std::atan2(-forward.y, level));
  // Looking straight up or down, yaw and roll turn about one axis; the yaw takes it all.
  if (level < kVertical) return {pitch, PositiveDegrees(std::atan2(-right.z, right.x)), 0};
  return {pitch, PositiveDegrees(std::atan2(forward.x, forward.z)), PositiveDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 direction = Normalized(axis);
  return direction == kZero ? kIdentity : glm::angleAxis(degrees * kDegToRad, direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return kIdentity;
  const Vec3 x = Normalized(Cross(up, z));
  // An up vector along forward, or of no length, leaves the roll open, so the shortest turn is
  // used.
  if (x == kZero) return FromToRotation(kForward, z);
  return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  const Vec3 axis = Normalized(Cross(from, to));
  if (axis != kZero) return AngleAxis(Angle(from, to), axis);
  // Without an axis the two are parallel or one is zero. Opposite directions need a half turn, and
  // any perpendicular axis will do.
  return Dot(from, to) < 0 ? AngleAxis(kHalfTurn, AnyPerpendicular(from)) : kIdentity;
}

// The conjugate equals the inverse only for unit quaternions.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
Quat Normalized(Quat rotation) { return glm::normalize(rotation); }

float Angle(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  // A quaternion and its negative are the same rotation; dropping the sign of w gives the smaller
  // angle, at most 180.
  return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat Slerp(Quat from, Quat to, float t) { return SlerpUnclamped(from, to, Clamp01(t)); }
Quat SlerpUnclamped(Quat from, Quat to, float t) { return Normalized(glm::slerp(from, to, t)); }

Quat Lerp(Quat from, Quat to, float t) {
  t = Clamp01(t);
  return Normalized(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  return angle <= maxDegrees || angle == 0 ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the rotation's columns applies the scale before the rotation, along the object's own
  // axes.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(position, 1);
  return matrix;
}

Mat4 Inverse(const Mat4& matrix) { return glm::inverse(matrix); }
// The 1 lets the translation act on points, the 0 below keeps it off vectors. There is no division
// by w.
Vec3 MultiplyPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }
Vec3 MultiplyVector(const Mat4& matrix, Vec3 vector) { return Vec3(matrix * Vec4(vector, 0)); }

bool Rect::Overlaps(const Rect& other) const {
  // Strict comparisons: rectangles that merely share an edge do not overlap.
  return other.x < XMax() && x < other.XMax() && other.y < YMax() && y < other.YMax();
}

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 min = glm::max(Min(), other.Min());
  // Raising the upper corner to at least min gives separate rectangles an empty result, not a
  // negative size.
  return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

std::optional<float> Ray::HitPlane(Vec3 normal, Vec3 point) const {
  const float approach = Dot(direction, normal);
  // A ray parallel to the plane counts as a miss, even when it lies within it.
  if (Approximately(approach, 0)) return std::nullopt;
  const float distance = Dot(point - origin, normal) / approach;
  // A negative distance lies behind the origin. The unit is the length of direction.
  return distance >= 0 ? std::optional(distance) : std::nullopt;
}

bool Bounds::Contains(Vec3 point) const { return glm::clamp(point, Min(), Max()) == point; }

void Bounds::Encapsulate(Vec3 point) {
  // Both corners are worked out before center and size change, since those two describe the old
  // box.
  const Vec3 min = glm::min(Min(), point);
  const Vec3 max = glm::max(Max(), point);
  center = (min + max) * 0.5f;
  size = max - min;
}

void Bounds::Encapsulate(const Bounds& other) {
  // Two opposite corners are enough, as a box that holds both holds everything between them.
  Encapsulate(other.Min());
  Encapsulate(other.Max());
}

}  // namespace pebblor
