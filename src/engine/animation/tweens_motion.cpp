// The tweens whose way is not a straight line: turns, jumps, paths, shakes and punches.

#include "engine/animation/tweens.h"
#include "engine/animation/value_tween.h"
#include "engine/core/random.h"
#include "engine/core/reset.h"
#include "engine/scene/transform.h"

namespace pebblor {
namespace {

/// Shakes have a generator of their own, so that mere looks never change what the game draws.
Resettable<RandomGenerator> jitter;

// An accessor pair of Transform, so that the same helpers can drive a world or a local value.
template <class T>
struct Property {
  T (Transform::*get)() const;
  void (Transform::*set)(T);
};

constexpr Property<Vec3> kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Property<Vec3> kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property<Quat> kRotation{&Transform::Rotation, &Transform::SetRotation};
constexpr Property<Quat> kLocalRotation{&Transform::LocalRotation, &Transform::SetLocalRotation};

// Binds both accessors to the transform and hands them, with the shape, to a ValueTween, which
// reads the start once and then writes shape(start, progress). The transform becomes the target,
// which is how Tweens::Kill finds the tween.
template <class T, class Shape>
Ref<Tween> Drive(Ref<Transform> transform, Property<T> property, float duration, Ease ease, Shape shape) {
  const Callback<T()> get(transform, property.get);
  const Callback<void(T)> set(transform, property.set);
  return Tweens::Launch(New<ValueTween<T>>(get, set, Unowned(shape), duration, ease))->SetTarget(transform);
}

// Works on angles, not quaternions, in the two absolute modes. From a yaw of 350 to one of 10,
// Shortest adds 20 while Beyond360 goes back by 340. The result depends on start and progress
// alone, so no error builds up over frames.
Quat TurnedBy(RotateMode mode, Quat start, Vec3 degrees, float progress) {
  // Multiplying on the right turns about the object's own axes. The angles are scaled before they
  // become a rotation, so 720 degrees at progress 0.25 is a half turn.
  if (mode == RotateMode::LocalAxisAdd) return start * Euler(degrees * progress);
  const Vec3 from = EulerAngles(start);
  const Vec3 shortest(DeltaAngle(from.x, degrees.x), DeltaAngle(from.y, degrees.y), DeltaAngle(from.z, degrees.z));
  return Euler(from + (mode == RotateMode::Shortest ? shortest : degrees - from) * progress);
}

// The shape captures by copy, since it runs long after this call has returned.
Ref<Tween> Turn(Ref<Transform> transform, Property<Quat> property, Vec3 degrees, float duration, RotateMode mode) {
  return Drive(transform, property, duration, Ease::Default,
               [=](Quat start, float progress) { return TurnedBy(mode, start, degrees, progress); });
}

Ref<Tween> TurnTo(Ref<Transform> transform, Property<Quat> property, Quat to, float duration) {
  // Unclamped, so that a progress beyond 1 carries the turn past its end.
  return Drive(transform, property, duration, Ease::Default,
               [to](Quat start, float progress) { return SlerpUnclamped(start, to, progress); });
}

Ref<Tween> Hop(Ref<Transform> transform, Property<Vec3> property, Vec3 to, float power, int jumps, float duration) {
  return Drive(transform, property, duration, Ease::Linear, [=](Vec3 start, float progress) {
    // From 1 on the object sits exactly at its goal, free of rounding, and never runs beyond it.
    if (progress >= 1) return to;
    // Phase runs from 0 to 1 in each jump. With 2 jumps, progress 0.25 gives 0.5, the top of the
    // first arc, and progress 0.5 gives 0, the landing between them.
    const float phase = Repeat(Clamp01(progress) * static_cast<float>(std::max(jumps, 1)), 1);
    // The parabola 4 * phase * (1 - phase) is 0 at both ends and 1 in the middle, so power is the
    // height of the peak.
    return Lerp(start, to, progress) + kUp * (4 * power * phase * (1 - phase));
  });
}

/// A Catmull-Rom curve that is travelled at an even speed.
class Spline {
 public:
  // Measures the curve piece by piece as straight chords. Three points at a resolution of 10 make
  // 2 legs, 20 pieces and 21 distances, counting the leading 0.
  Spline(Vec3 start, const List<Vec3>& waypoints, int resolution) : points{start}, resolution(std::max(resolution, 1)) {
    points.AddRange(waypoints);
    // A first waypoint where the object already stands would add a leg of no length and distort
    // the curve's start. Two points are the least that make a leg, so they stay even if they
    // coincide.
    if (points.Count() > 2 && Approximately(points[0], points[1])) points.RemoveAt(0);
    // The plain name would be the parameter, which has not been raised to at least 1.
    for (int piece = 1; piece <= (points.Count() - 1) * this->resolution; ++piece) {
      const auto end = static_cast<float>(piece);
      distances.Add(distances.Last() + Distance(AtPiece(end - 1), AtPiece(end)));
    }
  }

  // Turns progress into a distance and looks up the piece that holds it. With distances 0, 2 and
  // 6, progress 0.5 wants 3, which lies a quarter into the second piece, so AtPiece gets 1.25.
  Vec3 At(float progress) const {
    const float wanted = Clamp01(progress) * distances.Last();
    const int next = distances.FindIndex([wanted](float distance) { return distance > wanted; });
    // Nothing is longer than wanted at the end of the curve, or when it has no length. Otherwise
    // next is at least 1, as the first distance is 0, and its two distances differ, so InverseLerp
    // has a real span.
    if (next < 0) return points.Last();
    return AtPiece(static_cast<float>(next - 1) + InverseLerp(distances[next - 1], distances[next], wanted));
  }

 private:
  Vec3 AtPiece(float piece) const {
    const float legs = piece / static_cast<float>(resolution);
    const int leg = FloorToInt(legs);
    const float t = legs - static_cast<float>(leg);
    // Beyond either end the nearest point stands in for the neighbour. At the end of the last leg,
    // leg is the last index and t is 0, which gives the last point itself.
    const auto point = [&](int offset) { return points[Clamp(leg + offset, 0, points.Count() - 1)]; };
    const Vec3 a = point(-1), b = point(0), c = point(1), d = point(2);
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
  }

  List<Vec3> points;
  int resolution;
  /// From the start to the end of each piece.
  List<float> distances{0.0f};
};

class PathTween final : public Tween {
 public:
  PathTween(Ref<Transform> transform, List<Vec3> waypoints, float duration, int resolution)
      : Tween(duration, Ease::Default), transform(transform), waypoints(std::move(waypoints)), resolution(resolution) {}

 private:
  // The start is wherever the object is when the tween begins, so the spline cannot be built
  // earlier. Apply relies on it being there.
  void Begin() override { spline.emplace(transform->Position(), waypoints, resolution); }
  void Apply(float progress, Callbacks) override { transform->SetPosition(spline->At(progress)); }
  void Release() override { transform = nullptr; }

  Ref<Transform> transform;
  List<Vec3> waypoints;
  int resolution;
  std::optional<Spline> spline;
};

/// Swings a transform through offsets that begin and end at zero. Swings that overlap share one resting value and add
/// up; whatever something else sets in between becomes the new resting value.
class SwingTween final : public Tween {
 public:
  enum class Channel { Position, Rotation, Scale };

  SwingTween(Ref<Transform> transform, Channel channel, List<Vec3> offsets, float duration)
      : Tween(duration, Ease::Linear), transform(transform), channel(channel), offsets(std::move(offsets)) {}

 private:
  /// What the swings on one channel of one transform share.
  struct Ledger : Object {
    WeakRef<Transform> transform;
    Channel channel = Channel::Position;
    // The value without any swing. A rotation fills it as x, y, z, w; a position or scale leaves
    // the last number at 0.
    Vec4 rest{0};
    // What the transform read back after the latest write, kept to notice changes from elsewhere.
    Vec4 written{0};
    // These pointers own nothing, so a swing that adds itself in Begin has to take itself off in
    // Release.
    List<const SwingTween*> swings;
  };

  static inline Resettable<List<WeakRef<Ledger>>> ledgers;

  void Begin() override {
    // Clears out dead and idle ledgers first, so that the search below can follow every entry and
    // a new swing never inherits an outdated rest.
    ledgers->RemoveIf([](const WeakRef<Ledger>& other) { return !other || other->swings.IsEmpty(); });
    ledger =
        ledgers->Find([&](const auto& other) { return other->transform == transform && other->channel == channel; });
    if (!ledger) {
      ledger = New<Ledger>();
      ledger->transform = transform;
      ledger->channel = channel;
      // Only the first swing reads the resting value from the transform; for later ones it already
      // holds the offsets of others.
      ledger->rest = ledger->written = Read();
      ledgers->Add(ledger);
    }
    ledger->swings.Add(this);
  }

  void Apply(float progress, Callbacks) override {
    const float place = Clamp01(progress) * static_cast<float>(offsets.Count() - 1);
    // Stops one short of the last offset, so that progress 1 reads the end of the last leg and not
    // past the list. With 6 offsets, place 5 gives leg 4 at its full length.
    const int from = std::min(FloorToInt(place), offsets.Count() - 2);
    Show(Lerp(offsets[from], offsets[from + 1], EvaluateEase(Ease::InOutSine, place - static_cast<float>(from))));
  }

  void Release() override {
    // Has to come before the removal, as Show sums the swings in the ledger: this one then counts
    // as zero while the others keep their offsets. A swing that ran to its end is at zero already.
    if (ledger && transform && offset != kZero) Show(kZero);
    if (ledger) ledger->swings.Remove(this);
    ledger = nullptr;
    transform = nullptr;
  }

  void Show(Vec3 newOffset) {
    offset = newOffset;
    // If rest is 5 and the swings wrote 7, a value of 6 found here was set by something else, so 6
    // becomes the rest.
    if (Read() != ledger->written) ledger->rest = Read();
    Vec3 total = kZero;
    for (const SwingTween* swing : ledger->swings) total += swing->offset;
    Write(ledger->rest, total);
    // Read back, not computed, so that rounding in the transform does not pass for an outside
    // change.
    ledger->written = Read();
  }

  Vec4 Read() const {
    if (channel == Channel::Position) return {transform->LocalPosition(), 0};
    if (channel == Channel::Scale) return {transform->LocalScale(), 0};
    const Quat rotation = transform->LocalRotation();
    return {rotation.x, rotation.y, rotation.z, rotation.w};
  }

  void Write(Vec4 rest, Vec3 total) const {
    if (channel == Channel::Position) return transform->SetLocalPosition(Vec3(rest) + total);
    if (channel == Channel::Scale) return transform->SetLocalScale(Vec3(rest) + total);
    // The swing is applied on the right, about the resting axes. This constructor takes w first,
    // unlike the order in Read.
    transform->SetLocalRotation(Quat(rest.w, rest.x, rest.y, rest.z) * Euler(total));
  }

  Ref<Transform> transform;
  Channel channel;
  List<Vec3> offsets;
  Vec3 offset = kZero;
  Ref<Ledger> ledger;
};

// Ten a second for 0.5 seconds make 5. The minimum of 2 leaves at least one offset between the two
// zeros, and the cap bounds the list.
int SwingCount(int vibrato, float duration) {
  constexpr int kMostSwings = 1000;
  return Clamp(FloorToInt(static_cast<float>(vibrato) * duration), 2, kMostSwings);
}

Ref<Tween> Shake(Ref<Transform> transform, SwingTween::Channel channel, const ShakeOptions& options) {
  const int count = SwingCount(options.vibrato, options.duration);
  List<Vec3> offsets{kZero};
  Vec3 direction = jitter->OnUnitSphere();
  for (int i = 0; i < count - 1; ++i) {
    // With 5 swings the factors are 1, 0.8, 0.6 and 0.4, and the closing zero completes the fade.
    const float fade = options.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
    offsets.Add(direction * options.strength * fade);
    // The cross product is square to the last jolt, so the angle below is exactly how far the next
    // one strays from straight back.
    const Vec3 axis = Cross(direction, jitter->OnUnitSphere());
    direction = AngleAxis(jitter->Range(0.0f, options.randomness), axis) * -direction;
  }
  offsets.Add(kZero);
  return Tweens::Launch(New<SwingTween>(transform, channel, offsets, options.duration))->SetTarget(transform);
}

Ref<Tween> Punch(Ref<Transform> transform, SwingTween::Channel channel, Vec3 punch, const PunchOptions& options) {
  const int count = SwingCount(options.vibrato, options.duration);
  List<Vec3> offsets{kZero};
  for (int i = 0; i < count - 1; ++i) {
    const float fade = 1 - static_cast<float>(i) / static_cast<float>(count);
    // Even swings go out along the punch, odd ones back by the elastic share. Three swings at
    // elasticity 0.5 give 1, then -1/3, then the closing zero.
    offsets.Add(punch * fade * (i % 2 == 0 ? 1 : -Clamp01(options.elasticity)));
  }
  offsets.Add(kZero);
  return Tweens::Launch(New<SwingTween>(transform, channel, offsets, options.duration))->SetTarget(transform);
}

}  // namespace

Ref<Tween> Tweens::Rotate(Ref<Transform> transform, Vec3 degrees, float duration, RotateMode mode) {
  return Turn(transform, kRotation, degrees, duration, mode);
}

Ref<Tween> Tweens::LocalRotate(Ref<Transform> transform, Vec3 degrees, float duration, RotateMode mode) {
  return Turn(transform, kLocalRotation, degrees, duration, mode);
}

Ref<Tween> Tweens::Rotate(Ref<Transform> transform, Quat to, float duration) {
  return TurnTo(transform, kRotation, to, duration);
}

Ref<Tween> Tweens::LocalRotate(Ref<Transform> transform, Quat to, float duration) {
  return TurnTo(transform, kLocalRotation, to, duration);
}

Ref<Tween> Tweens::Jump(Ref<Transform> transform, Vec3 to, float power, int jumps, float duration) {
  return Hop(transform, kPosition, to, power, jumps, duration);
}

// The arc is added to the local position, so up is the parent's up here.
Ref<Tween> Tweens::LocalJump(Ref<Transform> transform, Vec3 to, float power, int jumps, float duration) {
  return Hop(transform, kLocalPosition, to, power, jumps, duration);
}

Ref<Tween> Tweens::Path(Ref<Transform> transform, const List<Vec3>& waypoints, float duration, int resolution) {
  return Launch(New<PathTween>(transform, waypoints, duration, resolution))->SetTarget(transform);
}

Ref<Tween> Tweens::ShakePosition(Ref<Transform> transform, const ShakeOptions& options) {
  return Shake(transform, SwingTween::Channel::Position, options);
}

Ref<Tween> Tweens::ShakeRotation(Ref<Transform> transform, const ShakeOptions& options) {
  return Shake(transform, SwingTween::Channel::Rotation, options);
}

Ref<Tween> Tweens::PunchRotation(Ref<Transform> transform, Vec3 degrees, const PunchOptions& options) {
  return Punch(transform, SwingTween::Channel::Rotation, degrees, options);
}

Ref<Tween> Tweens::PunchScale(Ref<Transform> transform, Vec3 punch, const PunchOptions& options) {
  return Punch(transform, SwingTween::Channel::Scale, punch, options);
}

}  // namespace pebblor
