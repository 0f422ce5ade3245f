#pragma once

#include "engine/animation/tween.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

namespace pebblor {

class AudioSource;
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class SpriteRenderer;
class Transform;

enum class RotateMode {
  /// To the given angles, each the short way round.
  Shortest,
  /// To the given angles as they are, so possibly by several turns.
  Beyond360,
  /// By the given angles, about the object's own axes.
  LocalAxisAdd,
};

struct ShakeOptions {
  float duration = 0.5f;
  /// A distance, an angle or a scale, by what is shaken.
  float strength = 1;
  /// Jolts a second.
  int vibrato = 10;
  /// By how many degrees a jolt may stray from straight back.
  float randomness = 90;
  bool fadeOut = true;
};

struct PunchOptions {
  float duration = 0.3f;
  /// Swings a second; there are at least two.
  int vibrato = 10;
  /// How far it swings back past the start, from 0 to 1.
  float elasticity = 1;
};

/// Makes tweens and runs them. Each has the object that it changes as its target. Durations are in seconds.
class Tweens {
 public:
  static Ref<Sequence> NewSequence();
  static Ref<Tween> DelayedCall(float delay, Callback<void()> callback);

  static Ref<Tween> Move(Ref<Transform> transform, Vec3 to, float duration);
  static Ref<Tween> LocalMove(Ref<Transform> transform, Vec3 to, float duration);
  static Ref<Tween> Rotate(Ref<Transform> transform, Vec3 degrees, float duration,
                           RotateMode mode = RotateMode::Shortest);
  static Ref<Tween> LocalRotate(Ref<Transform> transform, Vec3 degrees, float duration,
                                RotateMode mode = RotateMode::Shortest);
  static Ref<Tween> Rotate(Ref<Transform> transform, Quat to, float duration);
  static Ref<Tween> LocalRotate(Ref<Transform> transform, Quat to, float duration);
  static Ref<Tween> Scale(Ref<Transform> transform, Vec3 to, float duration);
  static Ref<Tween> Scale(Ref<Transform> transform, float to, float duration);
  /// Arcs that rise by power above the straight way, or dip below it for a negative power. Linear unless set.
  static Ref<Tween> Jump(Ref<Transform> transform, Vec3 to, float power, int jumps, float duration);
  static Ref<Tween> LocalJump(Ref<Transform> transform, Vec3 to, float power, int jumps, float duration);
  /// A Catmull-Rom curve from where the object is through the world points, measured in so many pieces per leg.
  static Ref<Tween> Path(Ref<Transform> transform, const List<Vec3>& waypoints, float duration, int resolution = 10);

  /// Shakes and punches ride on top of whatever else moves the object, and leave nothing behind at their end.
  static Ref<Tween> ShakePosition(Ref<Transform> transform, const ShakeOptions& options);
  static Ref<Tween> ShakeRotation(Ref<Transform> transform, const ShakeOptions& options);
  static Ref<Tween> PunchRotation(Ref<Transform> transform, Vec3 degrees, const PunchOptions& options = {});
  static Ref<Tween> PunchScale(Ref<Transform> transform, Vec3 punch, const PunchOptions& options = {});

  static Ref<Tween> Resize(Ref<RectTransform> rect, Vec2 sizeDelta, float duration);
  static Ref<Tween> Fade(Ref<CanvasGroup> group, float alpha, float duration);
  static Ref<Tween> Fade(Ref<Graphic> graphic, float alpha, float duration);
  static Ref<Tween> Fade(Ref<SpriteRenderer> renderer, float alpha, float duration);
  static Ref<Tween> Tint(Ref<Graphic> graphic, Color to, float duration);
  static Ref<Tween> Tint(Ref<SpriteRenderer> renderer, Color to, float duration);
  static Ref<Tween> Fill(Ref<Image> image, float amount, float duration);
  static Ref<Tween> Volume(Ref<AudioSource> source, float to, float duration);

  /// Any value, through a getter that is asked once, at the start, and a setter. These have no target unless one is
  /// set.
  static Ref<Tween> Float(Callback<float()> get, Callback<void(float)> set, float to, float duration);
  static Ref<Tween> Float(float from, float to, float duration, Callback<void(float)> set);
  static Ref<Tween> Vector(Callback<Vec3()> get, Callback<void(Vec3)> set, Vec3 to, float duration);
  static Ref<Tween> Tint(Callback<Color()> get, Callback<void(Color)> set, Color to, float duration);

  /// Kills the target's tweens, but for those within a sequence, and gives their number.
  static int Kill(Ref<Object> target, bool complete = false);
  static void KillAll();
  static bool IsTweening(Ref<Object> target);
  static int PlayingCount();

  /// Advances every playing tween by the frame's time.
  static void Update();

  /// Starts a tween of another kind, such as a ValueTween with a shape of its own.
  static Ref<Tween> Launch(Ref<Tween> tween);
};

}  // namespace pebblor
