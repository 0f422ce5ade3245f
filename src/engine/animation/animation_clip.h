#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace pebblor {

class CanvasGroup;
class GameObject;
class RectTransform;
class Transform;

/// A value at a time of a clip, and the ease by which it is reached from the key before.
template <class T>
struct AnimationKey {
  float time = 0;
  T value{};
  Ease ease = Ease::InOutSine;
};

/// By rising time. The first and last values hold before and after.
template <class T>
using AnimationKeys = std::vector<AnimationKey<T>>;

/// Tracks and events for an Animator, bound to the very objects that they drive. Times are in seconds, and poses local.
///
///     AnimationClip(0.3f)
///         .Scale(card, {{0, 0}, {0.3f, 1, Ease::OutBack}})
///         .AtEnd({panel, &Panel::OnOpened})
class AnimationClip {
 public:
  struct TimedEvent {
    float time = 0;
    Callback<void()> callback;
  };

  AnimationClip() = default;
  explicit AnimationClip(float length) : length(length) {}

  AnimationClip& Loop();
  AnimationClip& Position(Ref<Transform> transform, AnimationKeys<Vec3> keys);
  /// Euler angles, blended as numbers, so that a track can make several turns.
  AnimationClip& Rotation(Ref<Transform> transform, AnimationKeys<Vec3> keys);
  AnimationClip& Scale(Ref<Transform> transform, AnimationKeys<float> keys);
  /// A scale for each axis.
  AnimationClip& Stretch(Ref<Transform> transform, AnimationKeys<Vec3> keys);
  AnimationClip& AnchoredPosition(Ref<RectTransform> rect, AnimationKeys<Vec2> keys);
  AnimationClip& Alpha(Ref<CanvasGroup> group, AnimationKeys<float> keys);
  /// Each key holds until the next.
  AnimationClip& Active(Ref<GameObject> object, AnimationKeys<bool> keys);
  AnimationClip& Float(Callback<void(float)> set, AnimationKeys<float> keys);
  AnimationClip& Tint(Callback<void(Color)> set, AnimationKeys<Color> keys);
  /// A track that works out its own values from the clip's time.
  AnimationClip& Track(Callback<void(float)> sample);

  /// Events at the same time fire in the order added.
  AnimationClip& At(float time, Callback<void()> callback);
  AnimationClip& AtEnd(Callback<void()> callback) { return At(length, std::move(callback)); }

  float Length() const { return length; }
  bool IsLooping() const { return looping; }
  const std::vector<TimedEvent>& Events() const { return events; }
  /// Poses every track's object. Destroyed ones are passed over.
  void Sample(float time) const;

 private:
  float length = 0;
  bool looping = false;
  std::vector<Callback<void(float)>> tracks;
  std::vector<TimedEvent> events;
};

}  // namespace pebblor
